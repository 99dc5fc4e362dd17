// Software blends of a picture rectangle onto the back surface, worked on the
// 5-bit channels. A source pixel of 0 is transparent; results are clipped to
// the view rectangle. Each returns 1 when drawn or nothing is visible, 0 when
// a surface cannot be locked. Levels are 0 to 31 (clamped), channel results
// are clamped to their channel.
#pragma once
#include <cstdint>

namespace engDraw {
int PutHalf(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
int PutCrossfade(int x, int y, int level, int object, int sx1, int sy1, int sx2, int sy2);
int PutCrossfadeEx(int x, int y, int levelRed, int levelGreen, int levelBlue, int object, int sx1, int sy1, int sx2,
                   int sy2);
// The picture grows more opaque one step every `every` rows (vertical) or
// columns past `start`.
int PutCrossfadeRamp(int x, int y, int levelRed, int levelGreen, int levelBlue, int vertical, std::uint16_t start,
                     int every, int object, int sx1, int sy1, int sx2, int sy2);
int PutAdd(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
int PutAddLevel(int x, int y, float level, int object, int sx1, int sy1, int sx2, int sy2);
// Subtracts the source's red from every destination channel.
int PutSub(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
int PutSmooth(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
int PutChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, int object, int sx1, int sy1, int sx2, int sy2);
int PutSubLevel(int x, int y, int level, int object, int sx1, int sy1, int sx2, int sy2);
int PutSubEx(int x, int y, int levelRed, int levelGreen, int levelBlue, int object, int sx1, int sy1, int sx2, int sy2);
int PutGreyscale(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
}  // namespace engDraw
