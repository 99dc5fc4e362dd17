// A smear of a picture rectangle onto the back surface: one of its columns or
// rows repeated over the rest. 1 when done or nothing is visible, 0 when a
// surface cannot be locked.
#pragma once
#include <cstdint>

namespace engDraw {
// kind 0 right, 1 left, 2 down, 3 up: column or row n repeats over the rest
// (kinds 1 and 3 on out to the surface's edge).
int PutSmear(int x, int y, int kind, std::uint16_t n, int object, int sx1, int sy1, int sx2, int sy2);
}  // namespace engDraw
