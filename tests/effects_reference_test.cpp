// The blends and the rotated blits against plain per-pixel versions written
// from their definitions, over random pictures (with transparent pixels in
// varying amounts), sizes, places, view rectangles and arguments, including
// extreme ones: every pixel of the back surface must agree. The blends run
// on the wide walks (where this processor has them) and on the narrow ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/convert.h"
#include "engine/effects/blend_effects.h"
#include "engine/effects/blur.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/rotate.h"
#include "engine/effects/weight_blends.h"
#include "engine/effects/weight_tables.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "platform/cpu_lanes.h"
#include "tests/effects_definitions.h"
#include "tests/effects_fixture.h"

namespace {

// --- RGB565 channels, written out ------------------------------------------

int Red(std::uint16_t p) { return p >> 11; }
// Green keeps all six bits, 0 to 63, while red and blue have five, 0 to 31.
int Green6(std::uint16_t p) { return (p >> 5) & 63; }
int Blue(std::uint16_t p) { return p & 31; }
int Green5(std::uint16_t p) { return Green6(p) >> 1; }
// Channel 0 is red, 1 is green and 2 is blue, each at its full width. The same order indexes
// kFullMax, FromFull and the per-channel arrays below.
int Full(std::uint16_t p, int ch) { return ch == 0 ? Red(p) : ch == 1 ? Green6(p) : Blue(p); }
const int kFullMax[3] = {31, 63, 31};

// Packs the three full-width channels back into RGB565. Callers must keep v[1] within 0 to 63 and
// the others within 0 to 31, because a larger value would spill into the neighbouring field.
std::uint16_t FromFull(const int v[3]) { return static_cast<std::uint16_t>(v[0] << 11 | v[1] << 5 | v[2]); }

int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// Ramp steps at index idx: one every `every` past `start`.
int Steps(int idx, int start, int every) { return every < 1 || idx <= start ? 0 : (idx - start) / every; }

// The arguments one trial draws.
struct Draw {
  // The three float weights or scales, one per channel. Single-weight blends read only f[0].
  float f[3];
  // Integer levels per channel. Blends clamp them to 0..31, or use only bit 0 of each.
  int level[3];
  // vertical picks whether ramps step by row or by column. start and every shape the ramp through
  // Steps, and n is the blur box size.
  int vertical, start, every, n;
};

// New destination pixel for opaque source s over d at visible (c, r) of f.
using Reference = std::function<std::uint16_t(const EffectFrame& f, const Draw& a, int c, int r, std::uint16_t s,
                                              std::uint16_t d)>;
using Operation = std::function<int(const Draw& a, int x, int y, int object, int sx1, int sy1, int sx2, int sy2)>;

// Scales each channel of s by source[ch], adds d's channel times dest[ch] when readsDest is set,
// then truncates and clamps to the channel's range. For example, red 20 at weight 0.5 over red 10
// at weight 0.5 gives 10 + 5 = 15. NaN and infinite weights pass through TruncToInt before the
// clamp.
std::uint16_t Weighted(const float source[3], const float dest[3], bool readsDest, std::uint16_t s, std::uint16_t d) {
  int v[3];
  for (int ch = 0; ch < 3; ++ch) {
    float mix = static_cast<float>(Full(s, ch)) * source[ch];
    if (readsDest) mix = mix + static_cast<float>(Full(d, ch)) * dest[ch];
    v[ch] = Clamp(TruncToInt(mix), 0, kFullMax[ch]);
  }
  return FromFull(v);
}

std::uint16_t Alpha(const Draw& a, std::uint16_t s, std::uint16_t d) {
  // The destination takes the complement of each source weight. So weight 1 keeps only the source
  // and weight 0 keeps only the destination.
  const float dest[3] = {1.0f - a.f[0], 1.0f - a.f[1], 1.0f - a.f[2]};
  return Weighted(a.f, dest, true, s, d);
}

// Each ramp step removes one 32nd from the destination weight, down to 0, and hands that share to
// the source. At weight 0.5 with 4 steps, the destination share falls to 0.5 - 0.125 = 0.375 and
// the source rises to 0.625.
std::uint16_t AlphaRamp(const Draw& a, int c, int r, std::uint16_t s, std::uint16_t d) {
  int steps = Steps(a.vertical ? r : c, a.start, a.every);
  float source[3], dest[3];
  for (int ch = 0; ch < 3; ++ch) {
    float f = 1.0f - a.f[ch];
    if (steps > 0) f = std::max(f - static_cast<float>(steps) * 0.03125f, 0.0f);
    source[ch] = 1.0f - f;
    dest[ch] = f;
  }
  return Weighted(source, dest, true, s, d);
}

// Level 31 gives k = 0, so the source is kept whole and the destination is reduced by 31. Level 0
// gives k = 31, which does the reverse. Ramp steps lower k towards 0, shifting the mix towards the
// source.
std::uint16_t Crossfade(const int level[3], int steps, std::uint16_t s, std::uint16_t d) {
  int v[3];
  for (int ch = 0; ch < 3; ++ch) {
    int k = 31 - Clamp(level[ch], 0, 31);
    if (steps > 0) k = std::max(k - steps, 0);
    v[ch] = std::max(Five(s, ch) - k, 0) + std::max(Five(d, ch) - (31 - k), 0);
  }
  return FromFive(v);
}

// Subtracts k from each source channel, floored at 0, adds the destination's channel and caps the
// sum at 31.
std::uint16_t Add(int k, std::uint16_t s, std::uint16_t d) {
  int v[3];
  for (int ch = 0; ch < 3; ++ch) v[ch] = std::min(std::max(Five(s, ch) - k, 0) + Five(d, ch), 31);
  return FromFive(v);
}

// Only the source is read. Each channel drops by 31 minus its clamped level, so level 31 leaves
// the source as it is and level 0 empties it.
std::uint16_t SubLevel(const int level[3], std::uint16_t s) {
  int v[3];
  for (int ch = 0; ch < 3; ++ch) v[ch] = std::max(Five(s, ch) - (31 - Clamp(level[ch], 0, 31)), 0);
  return FromFive(v);
}

// Averages the source pixel with the destination pixels of its four neighbours inside the frame
// whose source pixel is transparent. Because those neighbours are transparent, the walk never
// rewrites them, so its row order cannot change what is read here. With no such neighbour the
// source is returned unchanged.
std::uint16_t Smooth(const EffectFrame& f, int c, int r, std::uint16_t s) {
  int sum[3] = {Five(s, 0), Five(s, 1), Five(s, 2)}, count = 1;
  const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
  for (int i = 0; i < 4; ++i) {
    int cc = c + dc[i], rr = r + dr[i];
    if (cc < 0 || cc >= f.w || rr < 0 || rr >= f.h || f.SrcRow(rr)[cc] != 0) continue;
    for (int ch = 0; ch < 3; ++ch) sum[ch] += Five(f.DstRow(rr)[cc], ch);
    ++count;
  }
  // Returns s untouched here instead of passing it through the channel split and repack.
  if (count == 1) return s;
  const int v[3] = {sum[0] / count, sum[1] / count, sum[2] / count};
  return FromFive(v);
}

// One blend under test: the engine call, and the per-pixel reference that ReferenceWalk applies to
// each opaque source pixel. The name is used for lookup by Blend and for messages.
struct BlendCase {
  const char* name;
  Operation op;
  Reference reference;
};

// clang-format off
const BlendCase kBlends[] = {
    {"PutHalf", [](const Draw&, int x, int y, int o, int a, int b, int c, int d) { return engDraw::PutHalf(x, y, o, a, b, c, d); },
     [](const EffectFrame&, const Draw&, int, int, std::uint16_t s, std::uint16_t d) {
       int v[3];
       // Each channel is halved before adding, so the low bit of both is dropped. For example, red
       // 31 over red 31 gives 15 + 15 = 30.
       for (int ch = 0; ch < 3; ++ch) v[ch] = (Full(s, ch) >> 1) + (Full(d, ch) >> 1);
       return FromFull(v);
     }},
    {"PutAlpha", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutAlpha(x, y, a.f[0], o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int, int, std::uint16_t s, std::uint16_t d) {
       // PutAlpha takes one weight, so the reference copies f[0] into all three channels before
       // blending.
       Draw same = a;
       same.f[1] = same.f[2] = a.f[0];
       return Alpha(same, s, d);
     }},
    {"PutAlphaRgb", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutAlphaRgb(x, y, a.f[0], a.f[1], a.f[2], o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int, int, std::uint16_t s, std::uint16_t d) { return Alpha(a, s, d); }},
    {"PutAlphaRamp", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) {
       // The ramp's start is passed narrowed to 16 bits. The values drawn here, 0 to 40, fit, so
       // the reference sees the same start.
       return engDraw::PutAlphaRamp(x, y, a.f[0], a.f[1], a.f[2], a.vertical, static_cast<std::uint16_t>(a.start), a.every, o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int c, int r, std::uint16_t s, std::uint16_t d) { return AlphaRamp(a, c, r, s, d); }},
    {"PutCrossfade", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutCrossfade(x, y, a.level[0], o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int, int, std::uint16_t s, std::uint16_t d) {
       // The single level is spread across all three channels and no ramp steps apply.
       const int level[3] = {a.level[0], a.level[0], a.level[0]};
       return Crossfade(level, 0, s, d);
     }},
    {"PutCrossfadeEx", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutCrossfadeEx(x, y, a.level[0], a.level[1], a.level[2], o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int, int, std::uint16_t s, std::uint16_t d) { return Crossfade(a.level, 0, s, d); }},
    {"PutCrossfadeRamp", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) {
       return engDraw::PutCrossfadeRamp(x, y, a.level[0], a.level[1], a.level[2], a.vertical, static_cast<std::uint16_t>(a.start), a.every, o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int c, int r, std::uint16_t s, std::uint16_t d) {
       // The ramp index is the visible row or column, counted from the frame's top-left corner
       // rather than from the surface's.
       return Crossfade(a.level, Steps(a.vertical ? r : c, a.start, a.every), s, d);
     }},
    {"PutAdd", [](const Draw&, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutAdd(x, y, o, p, q, r, t); },
     [](const EffectFrame&, const Draw&, int, int, std::uint16_t s, std::uint16_t d) { return Add(0, s, d); }},
    {"PutAddLevel", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutAddLevel(x, y, a.f[0], o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int, int, std::uint16_t s, std::uint16_t d) {
       // The weight becomes a subtracted amount. Weight 1 gives 0, weight 0.5 gives trunc(15.5) =
       // 15, and anything at or below 0 gives 31, after the clamp.
       return Add(Clamp(TruncToInt(31.0f - a.f[0] * 31.0f), 0, 31), s, d);
     }},
    {"PutSub", [](const Draw&, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutSub(x, y, o, p, q, r, t); },
     [](const EffectFrame&, const Draw&, int, int, std::uint16_t s, std::uint16_t d) {
       int v[3];
       // Every destination channel is reduced by the source's red channel alone, floored at 0.
       for (int ch = 0; ch < 3; ++ch) v[ch] = std::max(Five(d, ch) - Red(s), 0);
       return FromFive(v);
     }},
    {"PutSubLevel", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutSubLevel(x, y, a.level[0], o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int, int, std::uint16_t s, std::uint16_t) {
       const int level[3] = {a.level[0], a.level[0], a.level[0]};
       return SubLevel(level, s);
     }},
    {"PutSubEx", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutSubEx(x, y, a.level[0], a.level[1], a.level[2], o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int, int, std::uint16_t s, std::uint16_t) { return SubLevel(a.level, s); }},
    {"PutChannels", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutChannels(x, y, a.level[0] & 1, a.level[1] & 1, a.level[2] & 1, o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int, int, std::uint16_t s, std::uint16_t) {
       // Bit 0 of each level decides whether that channel of the source is kept. Levels drawn
       // outside 0..31 still count only by their low bit.
       const int v[3] = {a.level[0] & 1 ? Red(s) : 0, a.level[1] & 1 ? Green6(s) : 0, a.level[2] & 1 ? Blue(s) : 0};
       return FromFull(v);
     }},
    {"PutBright", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutBright(x, y, a.f[0], o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int, int, std::uint16_t s, std::uint16_t d) {
       // Brightness applies one weight to every channel and ignores the destination.
       const float same[3] = {a.f[0], a.f[0], a.f[0]};
       return Weighted(same, same, false, s, d);
     }},
    {"PutColorScale", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutColorScale(x, y, a.f[0], a.f[1], a.f[2], o, p, q, r, t); },
     [](const EffectFrame&, const Draw& a, int, int, std::uint16_t s, std::uint16_t d) { return Weighted(a.f, a.f, false, s, d); }},
    {"PutGreyscale", [](const Draw&, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutGreyscale(x, y, o, p, q, r, t); },
     [](const EffectFrame&, const Draw&, int, int, std::uint16_t s, std::uint16_t) {
       // The mean of red, the top five bits of green, and blue. For example, 31, 63 and 31 give
       // (31 + 31 + 31) / 3 = 31.
       int g = (Red(s) + Green5(s) + Blue(s)) / 3;
       const int v[3] = {g, g, g};
       return FromFive(v);
     }},
    {"PutSmooth", [](const Draw&, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutSmooth(x, y, o, p, q, r, t); },
     [](const EffectFrame& f, const Draw&, int c, int r, std::uint16_t s, std::uint16_t) { return Smooth(f, c, r, s); }},
    {"PutBlur", [](const Draw& a, int x, int y, int o, int p, int q, int r, int t) { return engDraw::PutBlur(x, y, a.n, o, p, q, r, t); },
     [](const EffectFrame& f, const Draw& a, int c, int r, std::uint16_t, std::uint16_t) { return BoxMean(f, a.n, c, r); }},
};
// clang-format on

// The reference walk: row by row, column by column, opaque sources only. A
// box outside 1 to 45 draws nothing.
int ReferenceWalk(const BlendCase& c, const Draw& a, int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  // A box size outside 1 to 45 draws nothing and still reports 1.
  if (std::string(c.name) == "PutBlur" && (a.n < 1 || a.n > 45)) return 1;
  EffectFrame f;
  const FrameOpen open = OpenEffectFrame(x, y, object, sx1, sy1, sx2, sy2, f);
  // An invisible draw counts as success (1), while any other failure to open the frame returns 0.
  // The engine must return the same value.
  if (open != FrameOpen::Ready) return open == FrameOpen::Invisible ? 1 : 0;
  for (int r = 0; r < f.h; ++r) {
    for (int k = 0; k < f.w; ++k) {
      std::uint16_t s = f.SrcRow(r)[k];
      // A source pixel of 0 is transparent and leaves the destination as it was.
      if (s != 0) f.DstRow(r)[k] = c.reference(f, a, k, r, s, f.DstRow(r)[k]);
    }
  }
  return 1;
}

// --- the rotated blits, per pixel with a division each ---------------------

struct RotateDraw {
  // Destination rectangle corners and the angle in degrees. The angle may be any int, including
  // negatives and values past 360.
  int x1, y1, x2, y2, angle;
  int sx1, sy1, sx2, sy2;
  // repeat wraps the source instead of clipping it, and zoomed divides the mapped coordinates by
  // the zoom. centreZoomed also sizes and centres the source by that zoom, and recolour scales the
  // channels of each drawn pixel.
  bool repeat, zoomed, centreZoomed, recolour;
  // The steps are added to the zooms after each destination row, including rows above the view.
  float zoomX, zoomXStep, zoomY, zoomYStep;
  float scale[3];
};

// With zoom, n is divided and truncated. With repeat, the absolute value is wrapped, so -3 in a
// size of 5 maps to 3. Otherwise anything outside 0..size-1 is skipped.
bool MapAxis(long long n, int size, const RotateDraw& m, float zoom, int& out) {
  long long v = m.zoomed ? TruncToInt(static_cast<float>(n) / zoom) : n;
  if (m.repeat) {
    out = static_cast<int>(std::llabs(v) % size);
    return true;
  }
  if (v < 0 || v >= size) return false;
  out = static_cast<int>(v);
  return true;
}

int ReferenceRotate(const RotateDraw& a, int object) {
  // The extents are worked out in long long, because INT_MAX minus INT_MIN overflows an int. The
  // huge cases below rely on this.
  const long long x1 = a.x1, y1 = a.y1, w = a.x2 - x1, h = a.y2 - y1;
  const int sw = a.sx2 - a.sx1, sh = a.sy2 - a.sy1;
  // The columns and rows drawn are the rectangle clipped to the view, counted from its top-left
  // corner. Empty clips draw nothing but still return 1.
  const long long iBeg = std::max(ViewRect.left - x1, 0LL), iEnd = std::min(ViewRect.right - x1, w);
  const long long jBeg = std::max(ViewRect.top - y1, 0LL), jEnd = std::min(ViewRect.bottom - y1, h);
  if (iEnd < iBeg || jEnd < jBeg) return 1;
  plat::Surface* from = ObjectTable[object].surface;
  // An empty source rectangle, or one reaching past the picture, draws nothing and returns 1.
  if (sw <= 0 || sh <= 0 || a.sx1 < 0 || a.sy1 < 0 || a.sx2 > from->width || a.sy2 > from->height) return 1;
  // Brings the angle into 0..359, so -30 becomes ((-30 % 360) + 360) % 360 = 330.
  int angle = ((a.angle % 360) + 360) % 360;
  // The entry 90 degrees on from the angle serves as the cosine.
  const long long c = SineTable[angle + 90], s = SineTable[angle];
  // Only the centred zoom changes the source size used for centring, to trunc(size times zoom).
  const long long zw = a.centreZoomed ? TruncToInt(sw * a.zoomX) : sw;
  const long long zh = a.centreZoomed ? TruncToInt(sh * a.zoomY) : sh;
  // ox and oy centre the (possibly zoomed) source in the rectangle. hw and hh are the rotation
  // centre.
  const long long ox = (w - zw) >> 1, oy = (h - zh) >> 1, hw = w >> 1, hh = h >> 1;
  float zoomX = a.zoomX, zoomY = a.zoomY;
  // Rows start at 0 rather than at jBeg, so that rows above the view still step the zooms. Only
  // rows from jBeg on are drawn.
  for (long long j = 0; j < jEnd; ++j) {
    for (long long i = iBeg; j >= jBeg && i < iEnd; ++i) {
      if (!InsideSurface(BackSurface, x1 + i, y1 + j)) continue;
      // Each pixel's offset from the centre is rotated with the table values. The sums are divided
      // by 360 below before the centring offset is taken off.
      long long u360 = 360LL * hw + (i - hw) * c - (j - hh) * s;
      long long v360 = 360LL * hh + (i - hw) * s + (j - hh) * c;
      int u, v;
      if (!MapAxis(u360 / 360 - ox, sw, a, zoomX, u) || !MapAxis(v360 / 360 - oy, sh, a, zoomY, v)) continue;
      std::uint16_t p = PixelAt(from, a.sx1 + u, a.sy1 + v);
      // The source pixel is tested for transparency before recolouring, so a pixel that recolours
      // to 0 is still written.
      if (p == 0) continue;
      if (a.recolour) {
        std::uint32_t out = 0;
        const int shifts[3] = {11, 6, 0};
        for (int ch = 0; ch < 3; ++ch) {
          // Each channel is scaled and truncated, then the results are ORed in at shifts 11, 6 and
          // 0.
          out |= static_cast<std::uint32_t>(TruncToInt(static_cast<float>(Five(p, ch)) * a.scale[ch])) << shifts[ch];
        }
        p = static_cast<std::uint16_t>(out);
      }
      PixelAt(BackSurface, x1 + i, y1 + j) = p;
    }
    zoomX += a.zoomXStep;
    zoomY += a.zoomYStep;
  }
  return 1;
}

// Recolour takes precedence over the other flags. Without zoom, repeat picks the Ex form, and with
// zoom, repeat picks the ZoomEx form. zoomY and the steps reach only the colour form.
int EngineRotate(const RotateDraw& a, int o) {
  if (a.recolour) {
    return engDraw::PutRotateZoomColor(a.x1, a.y1, a.x2, a.y2, a.angle, a.zoomX, a.zoomXStep, a.zoomY, a.zoomYStep,
                                       a.scale[0], a.scale[1], a.scale[2], o, a.sx1, a.sy1, a.sx2, a.sy2);
  }
  if (!a.zoomed) {
    return (a.repeat ? engDraw::PutRotateEx : engDraw::PutRotate)(a.x1, a.y1, a.x2, a.y2, a.angle, o, a.sx1, a.sy1,
                                                                  a.sx2, a.sy2);
  }
  return (a.repeat ? engDraw::PutRotateZoomEx : engDraw::PutRotateZoom)(a.x1, a.y1, a.x2, a.y2, a.angle, a.zoomX, o,
                                                                        a.sx1, a.sy1, a.sx2, a.sy2);
}

// --- random draws -----------------------------------------------------------

class ReferenceTest : public RandomEffectsTest {
 protected:
  // before_ is the back surface before the reference runs, and want_ is the surface after it. Each
  // path is compared against want_.
  std::vector<std::uint16_t> before_, want_;

  // In 30% of draws an extreme weight is used, including huge values, infinities and NaN.
  // Otherwise the weight is spread a little past 0 and 1.
  float Weight() {
    static const float kOdd[] = {0.0f, 1.0f, 0.5f, 0.3f, -0.25f, 1.75f, 2.0f, 31.0f, -1e30f, 1e30f,
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
    if (Chance(30)) return kOdd[Uniform(0, static_cast<int>(std::size(kOdd)) - 1)];
    return std::uniform_real_distribution<float>(-0.2f, 1.2f)(rng_);
  }

  Draw RandomDraw() {
    Draw a{};
    for (float& f : a.f) f = Weight();
    // In 15% of draws a level lies outside 0..31, to exercise the clamps.
    for (int& l : a.level) l = Chance(15) ? Uniform(-40, 70) : Uniform(0, 31);
    a.vertical = Uniform(0, 1);
    a.start = Uniform(0, 40);
    // every reaches -1 and 0, so ramps that never step are covered.
    a.every = Uniform(-1, 6);
    // In 10% of draws the blur box lies outside 1 to 45, the range ReferenceWalk treats as drawing
    // nothing.
    a.n = Chance(10) ? Uniform(-2, 60) : Uniform(1, 12);
    return a;
  }

  // Picks the whole 440 by 600 view, an inset view, or a view reaching past the surface on every
  // side.
  void RandomView() {
    if (Chance(60)) {
      engDraw::SetViewRect(0, 0, 440, 600);
    } else if (Chance(50)) {
      engDraw::SetViewRect(Uniform(0, 100), Uniform(0, 100), Uniform(300, 440), Uniform(400, 600));
    } else {
      engDraw::SetViewRect(-100, -100, 1000, 1000);
    }
  }

  // Runs `reference` and then `draw` on each path the walks at `places`
  // have, from the same back surface: the results and every pixel must agree.
  template <class F, class G>
  void Compare(const std::string& what, LanePlaces places, F draw, G reference) {
    // The pitch counts pixels, so the buffers hold pitch times height elements, and a flat index i
    // is pixel (i mod pitch, i / pitch).
    const std::size_t size = static_cast<std::size_t>(BackSurface->pitch) * BackSurface->height;
    before_.assign(BackSurface->pixels, BackSurface->pixels + size);
    // The reference runs once. Each path then starts from the saved surface, so no path sees
    // another's output.
    const int want = reference();
    want_.assign(BackSurface->pixels, BackSurface->pixels + size);
    ForEachPath(places, [&](const char* path, bool) {
      std::copy(before_.begin(), before_.end(), BackSurface->pixels);
      ASSERT_EQ(draw(), want) << what << " (" << path << ")";
      auto differ = std::mismatch(want_.begin(), want_.end(), BackSurface->pixels);
      // Only the first differing pixel is reported, with both values in hex.
      if (differ.first == want_.end()) return;
      const long i = differ.first - want_.begin();
      FAIL() << what << " (" << path << "): pixel " << i % BackSurface->pitch << "," << i / BackSurface->pitch
             << " is 0x" << std::hex << *differ.second << ", its definition gives 0x" << *differ.first;
    });
  }
};

}  // namespace

// The name must be one of kBlends, since the result of find_if is dereferenced without a check.
const BlendCase& Blend(const std::string& name) {
  return *std::find_if(std::begin(kBlends), std::end(kBlends), [&name](const BlendCase& c) { return name == c.name; });
}

// The blends have no AVX2 path, the blur has: each runs on the avx2 path too.
TEST_F(ReferenceTest, BlendsMatchTheirDefinitionsOnEveryPath) {
  for (const BlendCase& c : kBlends) {
    for (int trial = 0; trial < 200; ++trial) {
      // In 20% of trials the pictures are narrow (1 to 9 wide), which exercises short rows on the
      // wide walks.
      int w = Chance(20) ? Uniform(1, 9) : Uniform(1, 70), h = Uniform(1, 40);
      int slot = RandomPicture(w, h);
      RandomView();
      Draw a = RandomDraw();
      // Mostly inside the picture; sometimes a rectangle reaching past it.
      int sx1 = Chance(80) ? Uniform(0, w - 1) : Uniform(-5, w + 5);
      int sy1 = Chance(80) ? Uniform(0, h - 1) : Uniform(-5, h + 5);
      // The extra width and height can be 0, giving empty rectangles, or can reach up to 3 pixels
      // past the picture.
      int sx2 = sx1 + Uniform(0, w + 3), sy2 = sy1 + Uniform(0, h + 3);
      int x = Chance(70) ? Uniform(0, 380) : Uniform(-80, 450);
      int y = Chance(70) ? Uniform(0, 560) : Uniform(-80, 620);
      std::string what = std::string(c.name) + " trial " + std::to_string(trial);
      Compare(
          what, {LanePlace::kBlends, LanePlace::kWeightBlends, LanePlace::kBlur},
          [&] { return c.op(a, x, y, slot, sx1, sy1, sx2, sy2); },
          [&] { return ReferenceWalk(c, a, x, y, slot, sx1, sy1, sx2, sy2); });
      // Stops at the first fatal failure, so one fault is not reported thousands of times.
      if (HasFatalFailure()) return;
      // Each trial frees its picture slot before the next one creates a new picture.
      engDraw::ReleaseObject(slot);
    }
  }
}

// Alpha that has drawn enough pixels takes tables of the float results where
// the wide walk runs, small pictures too: weights across 0 to 1, their edges
// and beyond, each drawn large, many times more, large again (with the tables;
// the ramps keep their column levels for that) and then small, with the ramps
// and the scales beside them; on the plain path and the wide one (these
// blends have no AVX2 path).
TEST_F(ReferenceTest, LargeAndRepeatedDrawsMatchTheirDefinitionsOnEveryPath) {
  // Weights at and near 0 and 1, a denormal-sized one, values outside 0..1, and NaN.
  const float kEdges[] = {0.0f, 1.0f, 0.5f, 0.3f, 0.9f, 0.1f, 1e-30f, 0.999999f, -0.25f, 1.75f,
                          std::numeric_limits<float>::quiet_NaN()};
  const char* kNames[] = {"PutAlpha", "PutAlphaRgb", "PutAlphaRamp", "PutColorScale", "PutCrossfadeRamp"};
  for (int trial = 0; trial < 75; ++trial) {
    Draw a = RandomDraw();
    for (float& f : a.f) {
      f = Chance(40) ? kEdges[Uniform(0, static_cast<int>(std::size(kEdges)) - 1)]
                     : std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
    }
    // The five names are taken in turn, so each is tried 15 times over the 75 trials.
    const BlendCase& c = Blend(kNames[trial % std::size(kNames)]);
    const int largeW = Uniform(180, 300), largeH = Uniform(100, 200);
    for (int pass = 0; pass < 3; ++pass) {
      const bool large = pass < 2;
      // Passes 0 and 1 use the same large size, and pass 2 uses a small picture.
      const int w = large ? largeW : Uniform(1, 60), h = large ? largeH : Uniform(1, 30);
      int slot = RandomPicture(w, h);
      engDraw::SetViewRect(0, 0, 440, 600);
      // The place keeps at most 20 columns and rows off the view, so with the large sizes at least
      // half the picture stays visible.
      const int x = Uniform(-20, 440 - w + 20), y = Uniform(-20, 600 - h + 20);
      // At least half of the picture is visible each time.
      for (long drawn = 0; pass == 1 && drawn < kSumTablesAfter; drawn += w * h / 2) c.op(a, x, y, slot, 0, 0, w, h);
      std::string what = std::string(c.name) + " pass " + std::to_string(pass) + " trial " + std::to_string(trial);
      Compare(
          what, {LanePlace::kWeightBlends, LanePlace::kBlends}, [&] { return c.op(a, x, y, slot, 0, 0, w, h); },
          [&] { return ReferenceWalk(c, a, x, y, slot, 0, 0, w, h); });
      if (HasFatalFailure()) return;
      engDraw::ReleaseObject(slot);
    }
  }
}

TEST_F(ReferenceTest, RotationsMatchTheirDefinitionOnEveryPath) {
  for (int trial = 0; trial < 1500; ++trial) {
    int pw = Uniform(1, 50), ph = Uniform(1, 50);
    int slot = RandomPicture(pw, ph);
    RandomView();
    RotateDraw a{};
    a.sx1 = Chance(90) ? Uniform(0, pw - 1) : Uniform(-2, pw);
    a.sy1 = Chance(90) ? Uniform(0, ph - 1) : Uniform(-2, ph);
    // A width of -1 or 0 is drawn now and then, as is a width up to 2 past the picture's edge.
    a.sx2 = a.sx1 + Uniform(Chance(5) ? -1 : 1, pw - std::max(a.sx1, 0) + (Chance(5) ? 2 : 0));
    a.sy2 = a.sy1 + Uniform(Chance(5) ? -1 : 1, ph - std::max(a.sy1, 0) + (Chance(5) ? 2 : 0));
    a.x1 = Chance(70) ? Uniform(0, 380) : Uniform(-90, 450);
    a.y1 = Chance(70) ? Uniform(0, 540) : Uniform(-90, 620);
    // The destination can be up to 2 pixels inverted, or empty.
    a.x2 = a.x1 + Uniform(Chance(3) ? -2 : 0, 90);
    a.y2 = a.y1 + Uniform(Chance(3) ? -2 : 0, 90);
    // In 20% of trials the angle is a multiple of 90 between -720 and 720.
    a.angle = Chance(20) ? 90 * Uniform(-8, 8) : Uniform(-1000, 1000);
    // Kind 0 is plain, 1 repeats, 2 zooms about the centre, 3 zooms and repeats, and 4 recolours
    // with repeat, separate X and Y zooms, and zoom steps.
    const int kind = Uniform(0, 4);
    a.repeat = kind == 1 || kind >= 3;
    a.zoomed = kind >= 2;
    a.centreZoomed = kind == 2;
    a.recolour = kind == 4;
    static const float kZooms[] = {1.0f, 0.5f, 2.0f, 1.5f, 0.01f, 100.0f, 0.0f, -1.0f, -0.7f,
                                   std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    auto zoom = [&] {
      return Chance(25) ? kZooms[Uniform(0, static_cast<int>(std::size(kZooms)) - 1)]
                        : std::uniform_real_distribution<float>(0.2f, 3.0f)(rng_);
    };
    a.zoomX = a.zoomed ? zoom() : 1.0f;
    // Only kind 4 draws its own Y zoom. The other kinds share the X zoom, matching the single zoom
    // their engine calls take.
    a.zoomY = kind == 4 ? zoom() : a.zoomX;
    if (kind == 4) {
      a.zoomXStep = Chance(50) ? 0.0f : std::uniform_real_distribution<float>(-0.05f, 0.05f)(rng_);
      a.zoomYStep = Chance(50) ? 0.0f : std::uniform_real_distribution<float>(-0.05f, 0.05f)(rng_);
      // In 20% of trials a scale uses Weight's extreme values. Otherwise scales run from 0 to 2.5,
      // past 1.
      for (float& s : a.scale) s = Chance(20) ? Weight() : std::uniform_real_distribution<float>(0.0f, 2.5f)(rng_);
    }
    std::string what = "rotation trial " + std::to_string(trial) + " kind " + std::to_string(kind);
    Compare(
        what, {LanePlace::kRotationRuns, LanePlace::kRotationTables}, [&] { return EngineRotate(a, slot); },
        [&] { return ReferenceRotate(a, slot); });
    if (HasFatalFailure()) return;
    engDraw::ReleaseObject(slot);
  }
}

// Rectangles far wider or taller than the view put U and V near 2^37 (2^41
// from one end of int to the other), and zooms far from 1 make long tables;
// a rectangle that starts far above the view steps its zooms for each row
// it hides. On every lane path each visible pixel still comes from where its
// definition says.
TEST_F(ReferenceTest, RotationsOfHugeRectanglesMatchTheirDefinitionOnEveryPath) {
  struct Huge {
    int x1, y1, x2, y2, angle, kind;  // kind as in RotationsMatchTheirDefinitionOnEveryPath
    float zoom;
  };
  static const Huge kCases[] = {
      {-200000000, 40, 200000000, 420, 30, 0, 1.0f},     {-200000000, 40, 200000000, 420, 211, 1, 1.0f},
      {-150000000, -20, 150000000, 500, 333, 2, 9000.0f}, {-150000000, -20, 150000000, 500, 125, 3, 0.001f},
      {-3, -900000, 300, 900000, 287, 4, 7.5f},         {10, -900000, 430, 900000, 58, 2, 0.75f},
      {INT_MIN, 40, INT_MAX, 420, 30, 0, 1.0f},         {INT_MIN + 1, -20, INT_MAX - 1, 500, 211, 1, 1.0f},
      {INT_MIN, 10, INT_MAX, 590, 301, 3, 0.001f},      {INT_MIN, 10, 300, 590, 17, 2, 3.0f},
      {-3, -(1 << 26), 300, 600, 58, 4, 2.5f},
  };
  // One 37 by 23 picture serves every case. Its source rectangle, 2,1 to 37,22, is 35 by 21.
  const int slot = RandomPicture(37, 23);
  engDraw::SetViewRect(0, 0, 440, 600);
  for (const Huge& h : kCases) {
    RotateDraw a{};
    a.x1 = h.x1, a.y1 = h.y1, a.x2 = h.x2, a.y2 = h.y2, a.angle = h.angle;
    a.sx1 = 2, a.sy1 = 1, a.sx2 = 37, a.sy2 = 22;
    a.repeat = h.kind == 1 || h.kind >= 3;
    a.zoomed = h.kind >= 2;
    a.centreZoomed = h.kind == 2;
    a.recolour = h.kind == 4;
    a.zoomX = a.zoomY = h.zoom;
    // Only the recolouring kind steps its zooms, so a rectangle starting far above the view
    // accumulates many steps before its first visible row.
    a.zoomXStep = a.recolour ? 0.01f : 0.0f;
    a.zoomYStep = a.recolour ? -0.003f : 0.0f;
    a.scale[0] = 0.5f, a.scale[1] = 1.0f, a.scale[2] = 1.7f;
    // ComparePaths checks the pixels only; the return values are not compared.
    ComparePaths(
        "huge rotation kind " + std::to_string(h.kind), {LanePlace::kRotationRuns, LanePlace::kRotationTables},
        [&] { EngineRotate(a, slot); }, [&] { ReferenceRotate(a, slot); });
    if (HasFatalFailure()) return;
  }
}
