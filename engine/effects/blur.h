// A box blur of a picture rectangle onto the back surface: each opaque source
// pixel (not 0) is drawn as the mean of the n x n source pixels from it,
// clipped to the view rectangle. 1 when drawn or nothing is visible, 0 when a
// surface cannot be locked.
#pragma once

namespace engDraw {
// 1 <= n <= 45 (others draw nothing).
int PutBlur(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2);
}  // namespace engDraw
