// The source lines of a line-by-line blit that lie inside its picture: lines
// outside would be refused one by one, so a wild rectangle costs nothing.
#pragma once
#include <algorithm>

#include "engine/object_table.h"

struct LineSpan {
  int first, end;  // [first, end), empty when first >= end
};

inline LineSpan PictureLines(int object, int sy1, int sy2) {
  const plat::Surface* s = engDraw::ObjectSurface(object);
  if (!s) return {0, 0};
  return {std::max(sy1, 0), std::min(sy2, s->height)};
}

// Whether [sy1, sy2) is non-empty and lies wholly inside the picture.
inline bool LinesInside(int object, int sy1, int sy2) {
  const plat::Surface* s = engDraw::ObjectSurface(object);
  return s && sy1 >= 0 && sy1 < sy2 && sy2 <= s->height;
}
