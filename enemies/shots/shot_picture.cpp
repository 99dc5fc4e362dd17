/*
 * Blits one cell of a shot picture and steps a strip's frame after drawing it.
 */
#include "enemies/shots/shot_picture.h"

#include "engine/blits.h"
#include "engine/convert.h"

void PutShotCell(const ShotPicture& picture, int cell, int x, int y) {
  // Cells lie side by side: cell 3 of a 40 px picture spans source x 120 to 160.
  const int left = picture.left + picture.width * cell;
  engDraw::Put(x, y, *picture.handle, left, picture.top, left + picture.width, picture.top + picture.height);
}

void DrawShotCell(const ShotPicture& picture, float x, float y, int& frame) {
  PutShotCell(picture, picture.cells > 1 ? frame : 0, TruncToInt(x), TruncToInt(y));
  if (picture.cells <= 1) return;
  frame += 1;
  if (frame >= picture.cells) frame = 0;
}
