// One-line captions (white 12-pixel Gothic on navy) and the frame-rate overlay.
#pragma once
#include <cstdint>

extern float FpsValue;
extern float FpsMax;
extern float FpsMin;
extern int FpsFrameCount;
extern std::uint32_t FpsWindowEnd;
extern int FpsWindowStarted;  // 0 until the first window has been timed

namespace engDraw {
void DrawCaption(int x, int y, const char* text);
}
// Formats into 256 bytes (a longer result is cut) and draws it as a caption.
void DrawCaptionFormat(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Frames per second over two-second windows, at the top-left corner; once a frame.
void DrawFpsCounter();
