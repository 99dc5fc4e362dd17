/*
 * Draws animated pictures one source line at a time through engDraw::Put, each line shifted
 * sideways by a cosine of whole degrees from WaveOffsets. The animated draws read their phase and
 * scroll globals before drawing and advance them by FrameSeconds afterward, so each call draws
 * with the state the previous call left.
 */
#include "engine/effects/wave_blits.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/line_span.h"
#include "engine/frame_pacer.h"
#include "engine/screen.h"
#include "engine/state.h"

GAME_STATE float PutWavePhase = 0.0f;
GAME_STATE int PutWaveSign = 1;
GAME_STATE float TiledScrollX = 0.0f;
GAME_STATE float TiledScrollY = 0.0f;
GAME_STATE float WaveScrollPhase = 0.0f;
GAME_STATE float WaveScrollOffset = 0.0f;
GAME_STATE float WaveTilePhase = 0.0f;
GAME_STATE float WaveTileOffset = 0.0f;

namespace {

// The sideways offset of line index n: a cosine of whole degrees. Lines
// come in order and `div` of them share a degree, so the last is kept.
class WaveOffsets {
 public:
  // The phase is truncated once, so a fractional phase moves the wave only in whole-degree steps.
  WaveOffsets(int div, float phase, int amplitude) : div_(div), phase_(TruncToInt(phase)), amplitude_(amplitude) {}
  int operator()(long long n) {
    const long long angle = (div_ != 0 ? n / div_ : n) + phase_;
    // The cosine is recomputed only when the angle changes; angle_ starts at LLONG_MIN so the
    // first call computes it.
    if (angle != angle_) {
      const double pi = 3.14159265358979323846;
      angle_ = angle;
      offset_ = TruncToInt(std::cos(static_cast<double>(angle) * 2.0 * pi / 360.0) * amplitude_ + 0.0);
    }
    return offset_;
  }

 private:
  int div_, phase_, amplitude_;
  long long angle_ = LLONG_MIN;
  int offset_ = 0;
};

void AdvancePhase(float& phase, float speed) {
  phase += FrameSeconds * speed;
  if (phase >= 360.0f) phase -= 360.0f;
}

// v in [0, size); not a number gives 0.
float Remainder(float v, float size) {
  if (!std::isfinite(v)) return 0.0f;
  float r = std::fmod(v, size);
  if (r < 0.0f) r += size;
  // fmod of a value just below zero, plus size, can round to size itself; that case maps to 0.
  // Example: fmod(-1e-8f, 10) + 10 rounds to 10.0f.
  return r < size ? r : 0.0f;
}

// Keeps a scroll offset in [0, band): one wrap as usual, a remainder after a
// step of more than a band.
void AdvanceScroll(float& offset, float speed, int band) {
  float h = static_cast<float>(band);
  offset -= FrameSeconds * speed;
  // Example: band 16, offset 2, a step of 5: offset -3 becomes 13.
  if (offset < 0.0f) offset += h;
  if (offset >= h) offset -= h;
  if (!(offset >= 0.0f && offset < h)) offset = Remainder(offset, h);
}

void PutRow(long long x, long long y, int object, int sx1, int sx2, int line) {
  // The long long positions go through ClampInt before reaching Put's int parameters.
  engDraw::Put(ClampInt(x), ClampInt(y), object, sx1, line, sx2, line + 1);
}

// Destination rows [first, end) that the view can show, for loops that would
// otherwise run over rows clipped away anyway.
LineSpan VisibleRows(long long first, long long end) {
  long long top = std::max<long long>(ViewRect.top, 0), bottom = std::min<long long>(ViewRect.bottom, ScreenHeight);
  return {ClampInt(std::max(first, top)), ClampInt(std::min(end, bottom))};
}

}  // namespace

namespace engDraw {

void PutWave(int x, int y, int amplitude, int div, float phaseSpeed, int object, int sx1, int sy1, int sx2, int sy2,
             int alternate) {
  LineSpan lines = PictureLines(object, sy1, sy2);
  // Lines outside the picture are not drawn, but each still flips the sign.
  const int startSign = PutWaveSign;
  // Even distances from sy1 keep startSign and odd ones flip it. Example: startSign 1, line sy1 +
  // 3 is drawn with -1.
  auto signOf = [startSign](long long count) { return (count & 1) ? -startSign : startSign; };
  WaveOffsets wave(div, PutWavePhase, amplitude);
  for (long long i = lines.first; i < lines.end; ++i) {
    long long offset = wave(i);
    if (alternate) offset *= signOf(i - sy1);
    PutRow(x + offset, y + i - sy1, object, sx1, sx2, static_cast<int>(i));
  }
  // The next call starts from the sign after sy2 - sy1 lines, so an odd count alternates the
  // starting sign from call to call.
  if (alternate && sy2 > sy1) PutWaveSign = signOf(static_cast<long long>(sy2) - sy1);
  AdvancePhase(PutWavePhase, phaseSpeed);
}

void PutTiledScroll(float speedX, float speedY, int object, int sx1, int sy1, int sx2, int sy2) {
  long long w = static_cast<long long>(sx2) - sx1, h = static_cast<long long>(sy2) - sy1;
  if (w < 1 || h < 1 || !ObjectSurface(object)) return;
  // The offsets stay in [-tile, 0], so tiling starts at or above and left of the screen's corner,
  // and the loops draw two extra tiles per axis. Example: ScreenHeight 480, h 100, offsetY -50:
  // six rows cover -50 to 550.
  int offsetX = TruncToInt(TiledScrollX), offsetY = TruncToInt(TiledScrollY);
  long long rows = ScreenHeight / h + 1, columns = ScreenWidth / w + 1;
  for (long long r = 0; r <= rows; ++r) {
    for (long long k = 0; k <= columns; ++k)
      Put(ClampInt(w * k + offsetX), ClampInt(h * r + offsetY), object, sx1, sy1, sx2, sy2);
  }
  TiledScrollX += FrameSeconds * speedX;
  TiledScrollY += FrameSeconds * speedY;
  // One tile back per wrap as usual; a remainder for a step of more than a tile.
  const float tile[2] = {static_cast<float>(w), static_cast<float>(h)};
  float* offsets[2] = {&TiledScrollX, &TiledScrollY};
  for (int axis = 0; axis < 2; ++axis) {
    float& o = *offsets[axis];
    if (o < -tile[axis]) o += tile[axis];
    if (o > 0.0f) o -= tile[axis];
    if (!(o >= -tile[axis] && o <= 0.0f)) o = Remainder(o, tile[axis]) - tile[axis];
  }
}

void PutWaveScroll(int x, int y, int amplitude, int div, float phaseSpeed, float scrollSpeed, int object, int sx1,
                   int sy1, int sx2, int sy2) {
  long long h = static_cast<long long>(sy2) - sy1;
  if (h < 1 || !LinesInside(object, sy1, sy2)) return;
  int shift = TruncToInt(WaveScrollOffset);
  WaveOffsets wave(div, WaveScrollPhase, amplitude);
  for (long long i = sy1; i < sy2; ++i) {
    long long s = i + shift;
    if (s >= sy2) s -= h;
    long long offset = wave(i);
    if (s >= sy1 && s < sy2) PutRow(x + offset, y + i, object, sx1, sx2, static_cast<int>(s));
  }
  AdvancePhase(WaveScrollPhase, phaseSpeed);
  AdvanceScroll(WaveScrollOffset, scrollSpeed, static_cast<int>(h));
}

void PutWaveTile(int y1, int y2, int amplitude, int div, float phaseSpeed, float scrollSpeed, int object, int sx1,
                 int sy1, int sx2, int sy2) {
  long long w = static_cast<long long>(sx2) - sx1, h = static_cast<long long>(sy2) - sy1;
  if (w < 1 || h < 1 || !LinesInside(object, sy1, sy2)) return;
  int shift = TruncToInt(WaveTileOffset);
  LineSpan rows = VisibleRows(y1, y2);
  long long tiles = ScreenWidth / w + 1;
  WaveOffsets wave(div, WaveTilePhase, amplitude);
  for (long long row = rows.first; row < rows.end; ++row) {
    long long j = row - y1;
    // Example: h 8, shift 5, j 10: band 2 + 5 = 7, so the row shows source line sy1 + 7.
    long long band = j % h + shift;
    if (band > h - 1) band -= h;
    if (band < 0 || band >= h) continue;
    long long offset = wave(j);
    for (long long k = 0; k <= tiles; ++k) {
      // Starting amplitude pixels to the left leaves no gap at the left edge when the wave moves
      // the tiles right by up to amplitude.
      PutRow(w * k + offset - amplitude, row, object, sx1, sx2, static_cast<int>(sy1 + band));
    }
  }
  AdvancePhase(WaveTilePhase, phaseSpeed);
  AdvanceScroll(WaveTileOffset, scrollSpeed, static_cast<int>(h));
}

void PutRepeatLines(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2) {
  if (n < 1) return;
  LineSpan lines = PictureLines(object, sy1, sy2);
  // The first line at or after lines.first whose distance from sy1 is a multiple of n; the double
  // modulo keeps the remainder non-negative. Example: sy1 0, n 4, lines.first 5: first = 5 + 3 =
  // 8.
  long long first = lines.first + ((static_cast<long long>(sy1) - lines.first) % n + n) % n;
  for (long long s = first; s < lines.end; s += n) {
    // Each chosen line fills the n destination rows from its own position, cut to the visible
    // rows.
    LineSpan rows = VisibleRows(y + (s - sy1), y + (s - sy1) + n);
    for (long long row = rows.first; row < rows.end; ++row) PutRow(x, row, object, sx1, sx2, static_cast<int>(s));
  }
}

}  // namespace engDraw
