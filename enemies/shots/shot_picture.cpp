#include "enemies/shots/shot_picture.h"

#include "engine/blits.h"
#include "engine/convert.h"

void DrawShotCell(const ShotPicture& picture, float x, float y, int& frame) {
  const int cell = picture.cells > 1 ? frame : 0;
  const int left = picture.left + picture.width * cell;
  engDraw::Put(TruncToInt(x), TruncToInt(y), *picture.handle, left, picture.top, left + picture.width,
               picture.top + picture.height);
  if (picture.cells <= 1) return;
  frame += 1;
  if (frame >= picture.cells) frame = 0;
}
