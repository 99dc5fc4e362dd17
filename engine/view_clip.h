// The view clip of every Put variant: right and bottom are cut from the
// unclipped position first, then left and top.
#pragma once
#include "engine/screen.h"

struct ViewClip {
  long long x, y, sx1, sy1, sx2, sy2;
  // Clipped away, or to nothing: no copy is asked for.
  bool Empty() const { return sx2 <= sx1 || sy2 <= sy1; }
};

inline ViewClip ClipToView(long long x, long long y, long long sx1, long long sy1, long long sx2, long long sy2) {
  if (x + (sx2 - sx1) > ViewRect.right) sx2 -= x + (sx2 - sx1) - ViewRect.right;
  if (y + (sy2 - sy1) > ViewRect.bottom) sy2 -= y + (sy2 - sy1) - ViewRect.bottom;
  if (x < ViewRect.left) {
    sx1 += ViewRect.left - x;
    x = ViewRect.left;
  }
  if (y < ViewRect.top) {
    sy1 += ViewRect.top - y;
    y = ViewRect.top;
  }
  return {x, y, sx1, sy1, sx2, sy2};
}
