// A rippled copy of a picture rectangle onto the back surface: every step-th
// source pixel, transparent ones too, plotted at a rippled, scaled and slanted
// place inside the view rectangle. 1 when drawn or nothing is visible, 0 when
// a surface cannot be locked.
#pragma once

namespace engDraw {
int PutWarp(int x, int y, int amplitude, int frequency, int step, float scale, float shear, int object, int sx1,
            int sy1, int sx2, int sy2);
}  // namespace engDraw
