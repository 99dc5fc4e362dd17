// Software effects that read a picture and write the back surface: smear,
// displacement lens and glow rays. 1 when done or nothing is visible, 0 when
// a surface cannot be locked.
#pragma once
#include <cstdint>

extern int GlowNoiseIndex;

namespace engDraw {
// kind 0 right, 1 left, 2 down, 3 up: column or row n repeats over the rest
// (kinds 1 and 3 on out to the surface's edge).
int PutSmear(int x, int y, int kind, std::uint16_t n, int object, int sx1, int sy1, int sx2, int sy2);
// Under each opaque pixel the background from up to 31 rows lower (red x level).
int PutDisplace(int x, int y, float level, int object, int sx1, int sy1, int sx2, int sy2);
// rays: 0x40 up, 0x20 up-left, 0x80 up-right, 0x02 down, 0x01 down-left,
// 0x04 down-right, 0x08 left, 0x10 right.
int PutGlow(int x, int y, int shiftRed, int shiftGreen, int shiftBlue, int rays, int drawSelf, int object, int sx1,
            int sy1, int sx2, int sy2);
}  // namespace engDraw
