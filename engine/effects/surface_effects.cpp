/*
 * Changes a rectangle of the back surface in place with four-neighbour blurs, a blur that drifts
 * the picture up one row per call, 2x and 4x zooms, a circular mosaic and additive noise. Each
 * public call returns 0 when a needed surface cannot be locked and 1 otherwise, including when the
 * rectangle is off the surface. The rising blurs and the noise walk NoiseTable using positions and
 * run counters kept in the GAME_STATE globals. Their patterns therefore continue from one call to
 * the next instead of restarting. The zooms build their picture in object 0's surface and put it
 * back with PutOpaque.
 */
#include "engine/effects/surface_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/blits.h"
#include "engine/effects/effect_frame.h"
#include "engine/object_table.h"
#include "engine/pixel_tables.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/state.h"

// Counts pixels since the rising blur last copied one straight; RisingBlurPos is its NoiseTable
// index. The fading variant keeps its own pair, and each noise call keeps its own position.
GAME_STATE int RisingBlurRun = 0;
GAME_STATE int RisingBlurPos = 0;
GAME_STATE int RisingBlurFadeRun = 0;
GAME_STATE int RisingBlurFadePos = 0;
GAME_STATE int NoisePos = 0;
GAME_STATE int ChannelNoisePos = 0;

namespace {

// A rectangle of the back surface cut to it (and to `limitBottom` rows).
struct Area {
  int x, y, w, h;
};

// Negative widths and heights count as 0, and an empty cut returns all zeros. For example, x -5
// with w 20 gives left 0 and w 15.
Area BackArea(long long x, long long y, long long w, long long h, int limitBottom) {
  long long left = std::max(x, 0LL), top = std::max(y, 0LL);
  long long right = std::min(x + std::max(w, 0LL), static_cast<long long>(BackSurface->width));
  long long bottom = std::min(y + std::max(h, 0LL), static_cast<long long>(limitBottom));
  if (right <= left || bottom <= top) return {0, 0, 0, 0};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

// There is no bounds check here; callers keep coordinates on the surface.
std::uint16_t& Back(long long x, long long y) { return PixelAt(BackSurface, x, y); }

// The next NoiseTable index: past the end it restarts at random among the first 1000.
int NextNoise(int pos) {
  ++pos;
  // A negative position restarts the same way as one past the end.
  return pos >= kNoiseEntries || pos < 0 ? Rand() % 1000 : pos;
}

// An index out of range reads entry 0.
int NoiseAt(int pos) { return NoiseTable[pos >= 0 && pos < kNoiseEntries ? pos : 0]; }

// The four neighbours' 5-bit average, each faded channel one lower.
std::uint16_t NeighbourAverage(long long x, long long y, const bool fade[3]) {
  const std::uint8_t* n[4] = {ComponentTable[Back(x - 1, y)], ComponentTable[Back(x + 1, y)],
                              ComponentTable[Back(x, y - 1)], ComponentTable[Back(x, y + 1)]};
  unsigned out[3];
  for (int ch = 0; ch < 3; ++ch) {
    // Channels are averaged with a shift, so components 31, 31, 0, 0 give 15, or 14 when faded. A
    // channel already at 0 is not faded further.
    unsigned v = (n[0][ch] + n[1][ch] + n[2][ch] + n[3][ch]) >> 2;
    out[ch] = fade[ch] && v > 0 ? v - 1 : v;
  }
  return Pack5(out[0], out[1], out[2]);
}

int Blur(const bool fade[3], int x, int y, int w, int h) {
  if (!Lockable(BackSurface)) return 0;
  Area a = BackArea(x, y, w, h, BackSurface->height);
  // The area's outer ring is only read, never written. Pixels change in place, left to right and
  // top down, so each one averages left and upper neighbours that were already blurred.
  for (int r = a.y + 1; r < a.y + a.h - 1; ++r) {
    for (int c = a.x + 1; c < a.x + a.w - 1; ++c) Back(c, r) = NeighbourAverage(c, r, fade);
  }
  return 1;
}

int Rising(const bool fade[3], int& run, int& pos, int x, int y, int w, int h) {
  if (!Lockable(BackSurface)) return 0;
  // The row below the rectangle is read, so it must be on the surface too.
  Area a = BackArea(x, y, w, h, BackSurface->height - 1);
  // Rows go top down, and each is written from the row below, which is not yet changed; this moves
  // the picture up one row per call.
  for (int r = a.y + 1; r < a.y + a.h - 1; ++r) {
    for (int c = a.x + 1; c < a.x + a.w - 1; ++c) {
      ++run;
      // While run stays below the current noise entry, pixels take the average around the pixel
      // below. On reaching the entry, one pixel is copied straight, the run restarts and the next
      // entry sets the next stretch. This carries across rows and calls.
      if (run < NoiseAt(pos)) {
        Back(c, r) = NeighbourAverage(c, r + 1, fade);
      } else {
        Back(c, r) = Back(c, r + 1);
        run = 0;
        pos = NextNoise(pos);
      }
    }
  }
  return 1;
}

int Zoom(int factor, int x, int y, int w, int h, bool dotted) {
  plat::Surface* buffer = engDraw::ObjectSurface(0);
  if (!Lockable(buffer)) return 0;
  if (!Lockable(BackSurface)) return 0;
  Area a = BackArea(x, y, w, h, BackSurface->height);
  // The zoomed picture must fit the buffer.
  a.w = std::min(a.w, buffer->width / factor);
  a.h = std::min(a.h, buffer->height / factor);
  if (a.w <= 0 || a.h <= 0) return 1;
  // Dotted zooms write only the top-left factor / 2 square of each factor-sized block; the rest of
  // the buffer keeps what it held.
  const int written = dotted ? factor / 2 : factor;
  for (int r = 0; r < a.h; ++r) {
    for (int k = 0; k < a.w; ++k) {
      std::uint16_t p = Back(a.x + k, a.y + r);
      for (int j = 0; j < written; ++j) {
        for (int i = 0; i < written; ++i) PixelAt(buffer, factor * k + i, factor * r + j) = p;
      }
    }
  }
  // The zoom is anchored at the area's top-left, so a 10 by 10 area at factor 2 is put back as 20
  // by 20 from the same corner.
  engDraw::PutOpaque(a.x, a.y, 0, 0, 0, factor * a.w, factor * a.h);
  return 1;
}

int Noise(const bool channels[3], int shift, int& pos, int x, int y, int w, int h) {
  if (!Lockable(BackSurface)) return 0;
  // A shift of 5 already saturates every hit channel; below 0 means none.
  shift = ClampRange(shift, 0, 5);
  Area a = BackArea(x, y, w, h, BackSurface->height);
  for (int r = 0; r < a.h; ++r) {
    for (int k = 0; k < a.w; ++k) {
      // Each pixel takes the next noise entry shifted left by shift, adds it to each chosen
      // channel and holds the result at 31.
      unsigned n = static_cast<unsigned>(NoiseAt(pos)) << shift;
      pos = NextNoise(pos);
      std::uint16_t& p = Back(a.x + k, a.y + r);
      const std::uint8_t* c = ComponentTable[p];
      unsigned out[3];
      for (int ch = 0; ch < 3; ++ch) out[ch] = channels[ch] ? std::min(c[ch] + n, 31u) : c[ch];
      p = Pack5(out[0], out[1], out[2]);
    }
  }
  return 1;
}

const bool kNoFade[3] = {false, false, false};
const bool kAllChannels[3] = {true, true, true};

}  // namespace

namespace engDraw {

// The plain and fading rising blurs keep separate run and position state, so using one does not
// shift the other's pattern.
int RisingBlur(int x, int y, int w, int h) { return Rising(kNoFade, RisingBlurRun, RisingBlurPos, x, y, w, h); }

int RisingBlurFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int w, int h) {
  const bool fade[3] = {fadeRed != 0, fadeGreen != 0, fadeBlue != 0};
  return Rising(fade, RisingBlurFadeRun, RisingBlurFadePos, x, y, w, h);
}

int BlurRect(int x, int y, int w, int h) { return Blur(kNoFade, x, y, w, h); }

int BlurRectFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int w, int h) {
  const bool fade[3] = {fadeRed != 0, fadeGreen != 0, fadeBlue != 0};
  return Blur(fade, x, y, w, h);
}

int ZoomRect2x(int x, int y, int w, int h, int dotted) { return Zoom(2, x, y, w, h, dotted != 0); }

int ZoomRect4x(int x, int y, int w, int h, int dotted) { return Zoom(4, x, y, w, h, dotted != 0); }

int CircleMosaic(int cx, int cy, int radius, int cell) {
  if (!Lockable(BackSurface)) return 0;
  if (cell < 1 || radius < 0) return 1;
  // The display's edges, and the surface's should the display be larger.
  const long long width = std::min(ScreenWidth, BackSurface->width);
  const long long height = std::min(ScreenHeight, BackSurface->height);
  long long left = -static_cast<long long>(radius), top = left, right = radius, bottom = radius;
  // Bounds are offsets from the centre. Where the circle passes the left or top edge, the cell
  // grid starts at that edge: with cx 3, radius 10 and cell 4, cells begin at columns 0, 4, 8 and
  // so on.
  if (cx - static_cast<long long>(radius) < 0) left = -static_cast<long long>(cx);
  if (cy - static_cast<long long>(radius) < 0) top = -static_cast<long long>(cy);
  if (cx + static_cast<long long>(radius) >= width) right = width - cx;
  if (cy + static_cast<long long>(radius) >= height) bottom = height - cy;
  for (long long dy = top; dy < bottom; dy += cell) {
    for (long long dx = left; dx < right; dx += cell) {
      long long px = cx + dx, py = cy + dy;
      if (!InsideSurface(BackSurface, px, py)) continue;
      // Each cell takes the colour of its top-left pixel and paints it over the cell's pixels
      // whose truncated distance from the centre is below radius.
      std::uint16_t colour = Back(px, py);
      for (long long j = 0; j < cell && py + j < height; ++j) {
        for (long long i = dx; i < dx + cell && cx + i < width; ++i) {
          double d = std::sqrt(static_cast<double>(i * i + (dy + j) * (dy + j)));
          if (static_cast<long long>(d) < radius) Back(cx + i, py + j) = colour;
        }
      }
    }
  }
  return 1;
}

int NoiseRect(int shift, int x, int y, int w, int h) { return Noise(kAllChannels, shift, NoisePos, x, y, w, h); }

int ChannelNoiseRect(int noiseRed, int noiseGreen, int noiseBlue, int shift, int x, int y, int w, int h) {
  const bool channels[3] = {noiseRed != 0, noiseGreen != 0, noiseBlue != 0};
  return Noise(channels, shift, ChannelNoisePos, x, y, w, h);
}

}  // namespace engDraw
