/*
 * Draws one-line captions and a frames-per-second overlay. Text is formatted into a 256-byte
 * buffer, cut with CutCp932, and drawn with a fixed font and colours. The counter's state lives in
 * GAME_STATE globals updated once per call.
 */
#include "engine/caption.h"

#include <cstdarg>
#include <cstdio>

#include "engine/state.h"
#include "engine/text.h"
#include "platform/clock.h"

GAME_STATE float FpsValue = 0.0f;
GAME_STATE float FpsMax = 0.0f;
GAME_STATE float FpsMin = 999.9f;
GAME_STATE int FpsFrameCount = 0;
GAME_STATE std::uint32_t FpsWindowEnd = 0;
GAME_STATE int FpsWindowStarted = 0;

namespace {

constexpr int kCaptionBytes = 256;
constexpr std::uint32_t kFpsWindowMs = 2000;

void DrawCaptionText(int x, int y, char* text) {
  // Cuts the text to at most 255 bytes before it is drawn.
  plat::CutCp932(text, kCaptionBytes - 1);
  engDraw::DrawCaption(x, y, text);
}

}  // namespace

namespace engDraw {

void DrawCaption(int x, int y, const char* text) {
  // The font is selected and released around each caption so that it does not stay selected.
  SelectFontKind(kFontGothic, 12, 0, 0, 0, 0);
  SetTextColors(0xFFFFFF, 0x800000, 0);
  TextOutAt(x, y, text);
  ReleaseFont();
}

}  // namespace engDraw

void DrawCaptionFormat(int x, int y, const char* format, ...) {
  char text[kCaptionBytes] = "";
  if (format) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
  }
  DrawCaptionText(x, y, text);
}

void DrawFpsCounter() {
  std::uint32_t now = plat::TimeGetTime();
  // Signed difference: the millisecond clock wraps after 49 days.
  if (!FpsWindowStarted || static_cast<std::int32_t>(now - FpsWindowEnd) >= 0) {
    // The frames counted over the 2000 ms window, halved, give frames per second; the very first
    // call reports 0.
    FpsValue = FpsFrameCount / 2.0f;
    if (FpsValue > FpsMax) FpsMax = FpsValue;
    // Zero readings are kept out of the minimum.
    if (FpsValue > 0.0f && FpsValue < FpsMin) FpsMin = FpsValue;
    FpsWindowEnd = now + kFpsWindowMs;
    FpsWindowStarted = 1;
    FpsFrameCount = 0;
  }
  // The count is capped at 999.
  if (FpsFrameCount < 999) ++FpsFrameCount;
  DrawCaptionFormat(0, 0, "%3.1f fps ( max %3.1f / min %3.1f )", FpsValue, FpsMax, FpsMin);
}
