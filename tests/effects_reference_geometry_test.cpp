// The box blur, the displacement, the polar map and the rotated blits on
// wide pictures, where their lane walks run many blocks and part-blocks, on
// every lane path the machine has and the baseline one: each against a plain
// per-pixel version of its definition (the rotations with a division per
// pixel), over random pictures (with transparent pixels), sizes, clips,
// levels, offsets, angles, zooms, colour scales and boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/convert.h"
#include "engine/effects/blur.h"
#include "engine/effects/box_divisor.h"
#include "engine/effects/displace.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/polar_map.h"
#include "engine/effects/rotate.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "platform/cpu_lanes.h"
#include "tests/effects_definitions.h"
#include "tests/effects_fixture.h"

namespace {

// Every visible pixel with an opaque source gets the mean of its box.
void ReferenceBlur(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2) {
  // A box size outside 1 to 45 draws nothing; the divisor test below covers every box up to 45 *
  // 45 pixels.
  if (n < 1 || n > 45) return;
  EffectFrame f;
  // Nothing is drawn unless the frame opens Ready; f then gives the clipped width and height and
  // the matching source and destination rows.
  if (OpenEffectFrame(x, y, object, sx1, sy1, sx2, sy2, f) != FrameOpen::Ready) return;
  // All means are stored before any pixel is written, so no box can read a value this function has
  // already changed.
  std::vector<std::uint16_t> out(static_cast<std::size_t>(f.w) * f.h);
  for (int r = 0; r < f.h; ++r) {
    for (int c = 0; c < f.w; ++c) out[r * f.w + c] = BoxMean(f, n, c, r);
  }
  for (int r = 0; r < f.h; ++r) {
    for (int c = 0; c < f.w; ++c) {
      // A source value of 0 is transparent, and the destination pixel there keeps its old value.
      if (f.SrcRow(r)[c] != 0) f.DstRow(r)[c] = out[r * f.w + c];
    }
  }
}

// Under each opaque pixel the background `red - k` rows lower, when that row
// is inside the visible part (else its own), read before anything changed.
void ReferenceDisplace(int x, int y, float level, int object, int sx1, int sy1, int sx2, int sy2) {
  EffectFrame f;
  if (OpenEffectFrame(x, y, object, sx1, sy1, sx2, sy2, f) != FrameOpen::Ready) return;
  // Level 1 gives k = 0 and level 0 gives k = 31; level 0.6 gives 31 - 18.6 = 12.4, which
  // truncates to 12.
  const long long k = TruncToInt(31.0f - level * 31.0f);
  std::vector<std::uint16_t> before;
  // The visible destination is copied row by row, w pixels each, so lower rows are read as they
  // were before the upper rows were rewritten.
  for (int r = 0; r < f.h; ++r) before.insert(before.end(), f.DstRow(r), f.DstRow(r) + f.w);
  for (int r = 0; r < f.h; ++r) {
    for (int c = 0; c < f.w; ++c) {
      const std::uint16_t p = f.SrcRow(r)[c];
      // d is the five-bit red field less k; for example, p = 0xF800 has red 31, so with k = 12, d
      // is 19.
      const long long d = (p >> 11) - k;
      // With d = 19, row r reads row r + 19 when that row is inside the frame, that is when 19 <
      // f.h - r; otherwise, or when d is negative, it keeps its own background.
      if (p != 0) f.DstRow(r)[c] = before[(r + (d >= 0 && d < f.h - r ? d : 0)) * f.w + c];
    }
  }
}

// Each cell on the back surface gets the texel at its table entry plus the
// offsets, wrapped to the texture, when that texel is in the picture.
void ReferencePolarMap(int x, int y, int du, int dv, int object) {
  const plat::Surface* from = ObjectTable[object].surface;
  // The sizes are widened to long long so that adding offsets as large as INT_MIN or INT_MAX
  // cannot overflow.
  const long long tw = PolarMapTextureWidth, th = PolarMapTextureHeight;
  for (long long i = 0; i < PolarMapRows; ++i) {
    for (long long j = 0; j < PolarMapColumns; ++j) {
      // Only the back surface's bounds are tested here, not the view rectangle.
      if (!InsideSurface(BackSurface, x + j, y + i)) continue;
      const PolarMapEntry e = PolarMapTable[i * PolarMapColumns + j];
      // The double modulo wraps negative sums into 0 .. tw-1: e.u = 5, du = -7 and tw = 4 give -2
      // % 4 = -2, then 2, then 2 % 4 = 2.
      const long long u = ((e.u + static_cast<long long>(du)) % tw + tw) % tw;
      const long long v = ((e.v + static_cast<long long>(dv)) % th + th) % th;
      // A texture larger than the picture leaves its cell unchanged wherever the wrapped texel
      // falls outside the picture.
      if (u < from->width && v < from->height) PixelAt(BackSurface, x + j, y + i) = from->pixels[v * from->pitch + u];
    }
  }
}

// A destination rectangle, an angle in degrees, a source rectangle within the picture, a variant
// and its zooms.
struct Turn {
  int x1, y1, x2, y2, angle;
  int sx1, sy1, sx2, sy2;
  int kind;  // 0 plain, 1 repeated, 2 zoomed, 3 zoomed and repeated, 4 that recoloured with zooms by row
  float zoom;
  float zoomY, zoomXStep, zoomYStep, scale[3];  // kind 4
};

// Kinds 0 to 3 each pick their own engine call; every other kind goes to PutRotateZoomColor.
int EngineTurn(const Turn& t, int o) {
  switch (t.kind) {
    case 0:
      return engDraw::PutRotate(t.x1, t.y1, t.x2, t.y2, t.angle, o, t.sx1, t.sy1, t.sx2, t.sy2);
    case 1:
      return engDraw::PutRotateEx(t.x1, t.y1, t.x2, t.y2, t.angle, o, t.sx1, t.sy1, t.sx2, t.sy2);
    case 2:
      return engDraw::PutRotateZoom(t.x1, t.y1, t.x2, t.y2, t.angle, t.zoom, o, t.sx1, t.sy1, t.sx2, t.sy2);
    case 3:
      return engDraw::PutRotateZoomEx(t.x1, t.y1, t.x2, t.y2, t.angle, t.zoom, o, t.sx1, t.sy1, t.sx2, t.sy2);
    default:
      return engDraw::PutRotateZoomColor(t.x1, t.y1, t.x2, t.y2, t.angle, t.zoom, t.zoomXStep, t.zoomY, t.zoomYStep,
                                         t.scale[0], t.scale[1], t.scale[2], o, t.sx1, t.sy1, t.sx2, t.sy2);
  }
}

// The source pixel of an axis: n = U / 360 less the centring, divided by the
// zoom, repeated or cut at the picture.
bool Axis(long long n, int size, const Turn& t, float zoom, int& out) {
  // Zoomed kinds divide by the zoom and truncate; n = 7 with zoom 2 gives 3.5, then 3.
  long long v = t.kind >= 2 ? TruncToInt(static_cast<float>(n) / zoom) : n;
  // Repeating kinds fold v into 0 .. size-1 through its absolute value: with size 5, v = -3 gives
  // 3 and v = 7 gives 2.
  if (t.kind == 1 || t.kind >= 3) v = std::llabs(v) % size;
  out = static_cast<int>(v);
  return v >= 0 && v < size;
}

void ReferenceTurn(const Turn& t, int object) {
  const int w = t.x2 - t.x1, h = t.y2 - t.y1, sw = t.sx2 - t.sx1, sh = t.sy2 - t.sy1;
  const plat::Surface* from = ObjectTable[object].surface;
  // This folds any angle into 0 .. 359; -450 gives -90, then 270.
  const int angle = ((t.angle % 360) + 360) % 360;
  // The cosine is read 90 entries further on, so the table is indexed up to 449; the coordinates
  // carry a factor of 360 that the lookup divides out.
  const long long c = SineTable[angle + 90], s = SineTable[angle];
  // Only kind 2 centres a zoomed size; with sw = 40 and zoom 0.5, zw is 20.
  const int zw = t.kind == 2 ? TruncToInt(sw * t.zoom) : sw, zh = t.kind == 2 ? TruncToInt(sh * t.zoom) : sh;
  // ox and oy centre the (zoomed) source in the destination; hw and hh are the centre of the turn.
  const int ox = (w - zw) >> 1, oy = (h - zh) >> 1, hw = w >> 1, hh = h >> 1;
  float zoomX = t.zoom, zoomY = t.kind == 4 ? t.zoomY : t.zoom;
  // Both zooms advance after each row; the steps stay 0 unless kind 4 sets them, since Turn is
  // zero-initialised.
  for (int j = 0; j < h; ++j, zoomX += t.zoomXStep, zoomY += t.zoomYStep) {
    for (int i = 0; i < w; ++i) {
      const long long px = t.x1 + i, py = t.y1 + j;
      if (px < ViewRect.left || px >= ViewRect.right || py < ViewRect.top || py >= ViewRect.bottom) continue;
      if (!InsideSurface(BackSurface, px, py)) continue;
      // The source point comes from turning (i - hw, j - hh) about the centre; both products keep
      // the factor of 360.
      const long long u360 = 360LL * hw + (i - hw) * c - (j - hh) * s;
      const long long v360 = 360LL * hh + (i - hw) * s + (j - hh) * c;
      int u, v;
      // Integer division by 360 truncates toward zero before the centring offset is taken off, and
      // a failed axis leaves the pixel unchanged.
      if (!Axis(u360 / 360 - ox, sw, t, zoomX, u) || !Axis(v360 / 360 - oy, sh, t, zoomY, v)) continue;
      const std::uint16_t p = from->pixels[(t.sy1 + v) * from->pitch + t.sx1 + u];
      if (p == 0) continue;
      std::uint32_t out = p;
      if (t.kind == 4) {
        // Each five-bit channel is scaled and truncated, then placed at bit 11, 6 or 0; the ORed
        // result is cut to 16 bits when it is stored.
        const int shifts[3] = {11, 6, 0};
        out = 0;
        for (int ch = 0; ch < 3; ++ch) {
          out |= static_cast<std::uint32_t>(TruncToInt(static_cast<float>(Five(p, ch)) * t.scale[ch])) << shifts[ch];
        }
      }
      PixelAt(BackSurface, px, py) = static_cast<std::uint16_t>(out);
    }
  }
}

using GeometryReferenceTest = RandomEffectsTest;

}  // namespace

// For every divisor d from 1 to 2025 and every sum up to 31 * d (the most that d five-bit values
// can add to), the divisor must give the exact quotient.
TEST(BoxDivisorTest, ExactForEveryBoxAndSum) {
  for (unsigned d = 1; d <= 45 * 45; ++d) {
    const BoxDivisor divide(d);
    for (unsigned x = 0; x <= 31 * d; ++x) {
      if (divide(x) != x / d) FAIL() << x << " / " << d << " gives " << divide(x);
    }
  }
}

TEST_F(GeometryReferenceTest, BlurOfWidePicturesMatchesItsDefinitionOnEveryPath) {
  for (int trial = 0; trial < 120; ++trial) {
    const int w = Uniform(1, 260), h = Uniform(1, 70);
    const int slot = RandomPicture(w, h);
    RandomView();
    // Every box size, the large ones included (their divisors round up).
    const int n = trial < 45 ? trial + 1 : Uniform(1, 45);
    const int sx1 = Uniform(0, w - 1), sy1 = Uniform(0, h - 1);
    // The source end may run up to two pixels past the picture.
    const int sx2 = sx1 + Uniform(1, w + 2), sy2 = sy1 + Uniform(1, h + 2);
    // The positions reach past the edges of both the view and the back surface.
    const int x = Uniform(-60, 400), y = Uniform(-60, 580);
    ComparePaths(
        "blur trial " + std::to_string(trial) + " n " + std::to_string(n), {LanePlace::kBlur},
        [&] { engDraw::PutBlur(x, y, n, slot, sx1, sy1, sx2, sy2); },
        [&] { ReferenceBlur(x, y, n, slot, sx1, sy1, sx2, sy2); });
    if (HasFatalFailure()) return;
    // Each trial's slot is released so that slots do not pile up over the trials.
    engDraw::ReleaseObject(slot);
  }
}

TEST_F(GeometryReferenceTest, DisplacementMatchesItsDefinitionOnEveryPath) {
  // The levels include values outside 0 to 1, huge values and NaN, and the engine and the
  // reference get the same one.
  static const float kLevels[] = {0.0f, 1.0f, 0.6f, -1.0f, 2.0f, -1e9f, 1e9f, std::numeric_limits<float>::quiet_NaN()};
  for (int trial = 0; trial < 150; ++trial) {
    const int w = Uniform(1, 260), h = Uniform(1, 90);
    const int slot = RandomPicture(w, h);
    RandomView();
    const float level = Chance(30) ? kLevels[Uniform(0, 7)] : std::uniform_real_distribution<float>(-0.2f, 1.2f)(rng_);
    const int sx1 = Uniform(0, w - 1), sy1 = Uniform(0, h - 1);
    const int sx2 = sx1 + Uniform(1, w + 2), sy2 = sy1 + Uniform(1, h + 2);
    const int x = Uniform(-60, 400), y = Uniform(-60, 580);
    ComparePaths(
        "displacement trial " + std::to_string(trial), {LanePlace::kDisplace},
        [&] { engDraw::PutDisplace(x, y, level, slot, sx1, sy1, sx2, sy2); },
        [&] { ReferenceDisplace(x, y, level, slot, sx1, sy1, sx2, sy2); });
    if (HasFatalFailure()) return;
    engDraw::ReleaseObject(slot);
  }
}

TEST_F(GeometryReferenceTest, PolarMapMatchesItsDefinitionOnEveryPath) {
  // These extremes reach the reference's long long wrapping.
  static const int kOffsets[] = {0, -1, 1, INT_MIN, INT_MAX, 32767, -32768};
  for (int trial = 0; trial < 120; ++trial) {
    // Pictures smaller and larger than the texture, one texel on a side included.
    const int tw = Chance(10) ? 1 : Uniform(1, 300), th = Chance(10) ? 1 : Uniform(1, 300);
    const int pw = Chance(50) ? tw : Uniform(1, 320), ph = Chance(50) ? th : Uniform(1, 320);
    const int slot = RandomPicture(pw, ph);
    // Zero columns or rows give an empty table.
    const int columns = Uniform(0, 300), rows = Uniform(0, 200);
    // The table is rebuilt on each trial before drawing, since the engine and the reference both
    // read the same global table.
    engDraw::MakePolarMap(tw, th, columns, rows, Chance(30) ? -1 : Uniform(-20, columns + 20),
                          Chance(30) ? -1 : Uniform(-20, rows + 20), Uniform(-1, 12), Uniform(0, 5), Uniform(0, 6),
                          Uniform(0, 6));
    const int du = Chance(20) ? kOffsets[Uniform(0, 6)] : Uniform(-1000, 1000);
    const int dv = Chance(20) ? kOffsets[Uniform(0, 6)] : Uniform(-1000, 1000);
    const int x = Uniform(-320, 440), y = Uniform(-220, 600);
    ComparePaths(
        "polar map trial " + std::to_string(trial), {LanePlace::kPolarMap},
        [&] { engDraw::PutPolarMap(x, y, du, dv, slot); }, [&] { ReferencePolarMap(x, y, du, dv, slot); });
    if (HasFatalFailure()) return;
    engDraw::ReleaseObject(slot);
  }
}

TEST_F(GeometryReferenceTest, RotationsOfWideRectanglesMatchTheirDefinitionOnEveryPath) {
  // The zooms include negative values, zero and NaN.
  static const float kZooms[] = {1.0f, 0.5f, 1.5f, 3.0f, 0.3f, -1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()};
  for (int trial = 0; trial < 400; ++trial) {
    const int pw = Uniform(1, 120), ph = Uniform(1, 120);
    const int slot = RandomPicture(pw, ph);
    RandomView();
    Turn t{};
    t.sx1 = Uniform(0, pw - 1), t.sy1 = Uniform(0, ph - 1);
    // Here the source stays inside the picture, because ReferenceTurn indexes the picture's pixels
    // without a bounds test.
    t.sx2 = t.sx1 + Uniform(1, pw - t.sx1), t.sy2 = t.sy1 + Uniform(1, ph - t.sy1);
    t.x1 = Uniform(-150, 400), t.y1 = Uniform(-150, 560);
    t.x2 = t.x1 + Uniform(1, 300), t.y2 = t.y1 + Uniform(1, 200);
    // In 15 percent of trials the angle is a multiple of 90, from -360 to 360.
    t.angle = Chance(15) ? 90 * Uniform(-4, 4) : Uniform(-720, 720);
    t.kind = Uniform(0, 4);
    auto zoom = [&] {
      return Chance(20) ? kZooms[Uniform(0, 7)] : std::uniform_real_distribution<float>(0.2f, 3.0f)(rng_);
    };
    t.zoom = zoom();
    if (t.kind == 4) {
      t.zoomY = zoom();
      // Half the time a step is 0, so the zoom stays the same on every row.
      t.zoomXStep = Chance(50) ? 0.0f : std::uniform_real_distribution<float>(-0.05f, 0.05f)(rng_);
      t.zoomYStep = Chance(50) ? 0.0f : std::uniform_real_distribution<float>(-0.05f, 0.05f)(rng_);
      for (float& f : t.scale) f = std::uniform_real_distribution<float>(-0.5f, 2.5f)(rng_);
    }
    ComparePaths(
        "rotation trial " + std::to_string(trial) + " kind " + std::to_string(t.kind),
        {LanePlace::kRotationRuns, LanePlace::kRotationTables}, [&] { EngineTurn(t, slot); },
        [&] { ReferenceTurn(t, slot); });
    if (HasFatalFailure()) return;
    engDraw::ReleaseObject(slot);
  }
}
