// Glow rays from a picture rectangle onto the back surface: every opaque pixel
// sends its light, less noise, out along the chosen rays, one less at each
// step. 1 when done or nothing is visible, 0 when a surface cannot be locked.
#pragma once

// The next noise entry an opaque pixel takes (one shared run through NoiseTable).
extern int GlowNoiseIndex;

namespace engDraw {
// rays: 0x40 up, 0x20 up-left, 0x80 up-right, 0x02 down, 0x01 down-left,
// 0x04 down-right, 0x08 left, 0x10 right.
int PutGlow(int x, int y, int shiftRed, int shiftGreen, int shiftBlue, int rays, int drawSelf, int object, int sx1,
            int sy1, int sx2, int sy2);
}  // namespace engDraw
