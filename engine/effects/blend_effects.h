// Software blends of a picture rectangle onto the back surface, pixel by
// pixel. A source pixel of 0 is transparent (except for the warp); results
// are clipped to the view rectangle. Each returns 1 when drawn or nothing is
// visible, 0 when a surface cannot be locked. Levels are 0 to 31 (clamped),
// channel results are clamped to their channel.
#pragma once
#include <cstdint>

namespace engDraw {
int PutHalf(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
int PutAlpha(int x, int y, float alpha, int object, int sx1, int sy1, int sx2, int sy2);
int PutAlphaRgb(int x, int y, float alphaRed, float alphaGreen, float alphaBlue, int object, int sx1, int sy1, int sx2,
                int sy2);
int PutCrossfade(int x, int y, int level, int object, int sx1, int sy1, int sx2, int sy2);
int PutCrossfadeEx(int x, int y, int levelRed, int levelGreen, int levelBlue, int object, int sx1, int sy1, int sx2,
                   int sy2);
// The picture grows more opaque one step every `every` rows (vertical) or
// columns past `start`.
int PutAlphaRamp(int x, int y, float alphaRed, float alphaGreen, float alphaBlue, int vertical, std::uint16_t start,
                 int every, int object, int sx1, int sy1, int sx2, int sy2);
int PutCrossfadeRamp(int x, int y, int levelRed, int levelGreen, int levelBlue, int vertical, std::uint16_t start,
                     int every, int object, int sx1, int sy1, int sx2, int sy2);
int PutAdd(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
int PutAddLevel(int x, int y, float level, int object, int sx1, int sy1, int sx2, int sy2);
// Subtracts the source's red from every destination channel.
int PutSub(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
int PutSmooth(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
int PutChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, int object, int sx1, int sy1, int sx2, int sy2);
int PutBright(int x, int y, float factor, int object, int sx1, int sy1, int sx2, int sy2);
int PutColorScale(int x, int y, float factorRed, float factorGreen, float factorBlue, int object, int sx1, int sy1,
                  int sx2, int sy2);
int PutSubLevel(int x, int y, int level, int object, int sx1, int sy1, int sx2, int sy2);
int PutSubEx(int x, int y, int levelRed, int levelGreen, int levelBlue, int object, int sx1, int sy1, int sx2, int sy2);
// Box blur of n x n source pixels, 1 <= n <= 45 (others draw nothing).
int PutBlur(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2);
int PutGreyscale(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
// Every step-th source pixel plotted at a rippled, scaled and slanted place.
int PutWarp(int x, int y, int amplitude, int frequency, int step, float scale, float shear, int object, int sx1,
            int sy1, int sx2, int sy2);
}  // namespace engDraw
