// The blends that weigh each channel in float: alpha, its ramp, brightness
// and colour scale. Per channel, source x its weight (+ destination x its
// weight), truncated and clamped to the channel. A source pixel of 0 is
// transparent; results are clipped to the view rectangle. Each returns 1 when
// drawn or nothing is visible, 0 when a surface cannot be locked.
#pragma once
#include <cstdint>

namespace engDraw {
int PutAlpha(int x, int y, float alpha, int object, int sx1, int sy1, int sx2, int sy2);
int PutAlphaRgb(int x, int y, float alphaRed, float alphaGreen, float alphaBlue, int object, int sx1, int sy1, int sx2,
                int sy2);
// The picture grows more opaque one step every `every` rows (vertical) or
// columns past `start`.
int PutAlphaRamp(int x, int y, float alphaRed, float alphaGreen, float alphaBlue, int vertical, std::uint16_t start,
                 int every, int object, int sx1, int sy1, int sx2, int sy2);
int PutBright(int x, int y, float factor, int object, int sx1, int sy1, int sx2, int sy2);
int PutColorScale(int x, int y, float factorRed, float factorGreen, float factorBlue, int object, int sx1, int sy1,
                  int sx2, int sy2);
}  // namespace engDraw
