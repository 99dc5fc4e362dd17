#include "engine/effects/blend_effects.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/convert.h"
#include "engine/effects/blend_walk.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/keyed_walk.h"
#include "engine/effects/wide_walk.h"
#include "engine/pixel_tables.h"
#include "platform/cpu_lanes.h"

namespace {

// --- 5-bit components -------------------------------------------------------

int Level(int level) { return ClampRange(level, 0, 31); }

// The 5-bit channels where they stand in a pixel: red at bits 11 to 15,
// green's upper five at 6 to 10, blue at 0 to 4.
constexpr unsigned kFiveBits[3] = {0xF800, 0x07C0, 0x001F};
constexpr int kFivePlace[3] = {11, 6, 0};

// Per channel max(s - k, 0) + max(d - (31 - k), 0), worked where the channel
// stands (no sum leaves it), with k and 31 - k there per column (or the same
// for every column).
struct CrossfadeKernel {
  const std::uint16_t* k[3];
  const std::uint16_t* rest[3];
  bool perColumn;
  Lanes operator()(Lanes s, Lanes d, int c) const {
    const int at = perColumn ? c : 0;
    Lanes out = Splat(0);
    for (int ch = 0; ch < 3; ++ch) {
      const Lanes bits = Splat(kFiveBits[ch]);
      out |= SubSaturated(s & bits, LoadLanes(k[ch] + at)) + SubSaturated(d & bits, LoadLanes(rest[ch] + at));
    }
    return out;
  }
};

// k lowered by ramp steps (beyond 31 steps every k is down to 0).
struct CrossfadeRule {
  int k[3];
  Ramp ramp;
  // k and 31 - k where each channel stands, the same for every column of the
  // row, as many as the wide lanes load (whole cache lines: see Fill).
  alignas(64) std::uint16_t row[6 * kWideLanes];

  // Levels along the columns, kept for the next call with the same levels,
  // ramp and width.
  const std::uint16_t* ColumnLevels(int w, std::size_t stride) const {
    static std::vector<std::uint16_t> buffer;
    static std::uint16_t* levels = nullptr;
    static int last[6] = {-1};
    const int key[6] = {k[0], k[1], k[2], ramp.start, ramp.every, w};
    if (std::equal(key, key + 6, last)) return levels;
    static std::vector<int> columnSteps;
    ColumnSteps(ramp, static_cast<int>(stride), columnSteps);
    // From a 64-byte boundary on, so that every wide load stays in one cache line.
    buffer.assign(6 * stride + kWideLanes, 0);
    levels = buffer.data() + (64 - reinterpret_cast<std::uintptr_t>(buffer.data()) % 64) % 64 / sizeof(std::uint16_t);
    Fill(levels, stride, columnSteps.data());
    std::copy(key, key + 6, last);
    return levels;
  }
  // The six rows of `stride` levels from `levels` on, by the steps of each column.
  void Fill(std::uint16_t* levels, std::size_t stride, const int* steps) const {
    for (std::size_t c = 0; c < stride; ++c) {
      const int n = std::min(steps[c], 32);
      for (int ch = 0; ch < 3; ++ch) {
        const unsigned kk = static_cast<unsigned>(std::max(k[ch] - n, 0));
        levels[ch * stride + c] = static_cast<std::uint16_t>(kk << kFivePlace[ch]);
        levels[(3 + ch) * stride + c] = static_cast<std::uint16_t>((31 - kk) << kFivePlace[ch]);
      }
    }
  }

  CrossfadeKernel Row(const EffectFrame& f, int r) {
    const bool perColumn = ramp.on && !ramp.vertical;
    // Rows of whole wide lanes: with the levels from a 64-byte boundary, no load splits a cache line.
    const std::size_t stride =
        static_cast<std::size_t>(perColumn ? (f.w + kWideLanes - 1) / kWideLanes : 1) * kWideLanes;
    const std::uint16_t* l = nullptr;
    if (perColumn) {
      l = ColumnLevels(f.w, stride);
    } else {
      if (ramp.NewRow(r)) {
        const std::vector<int> steps(stride, ramp.Steps(0, r));
        Fill(row, stride, steps.data());
      }
      l = row;
    }
    return CrossfadeKernel{
        {l, l + stride, l + 2 * stride}, {l + 3 * stride, l + 4 * stride, l + 5 * stride}, perColumn};
  }
};

CrossfadeRule Crossfade(int red, int green, int blue) {
  return CrossfadeRule{{31 - Level(red), 31 - Level(green), 31 - Level(blue)}, NoRamp(), {}};
}

// Per channel min(max(s - k, 0) + d, 31).
struct AddRule : SameEveryRow<AddRule> {
  unsigned kTop;
  explicit AddRule(int k) : kTop(static_cast<unsigned>(k) << 11) {}
  Lanes operator()(Lanes s, Lanes d, int) const {
    const Top5 sc = SplitTop(s), dc = SplitTop(d);
    Lanes out[3];
    for (int ch = 0; ch < 3; ++ch) out[ch] = AddSaturated(SubSaturated(sc.c[ch], Splat(kTop)), dc.c[ch]);
    return JoinTop(out[0], out[1], out[2]);
  }
};

// The source's red taken from every destination channel.
struct SubRule : SameEveryRow<SubRule> {
  Lanes operator()(Lanes s, Lanes d, int) const {
    const Top5 dc = SplitTop(d);
    const Lanes red = SplitTop(s).c[0];
    return JoinTop(SubSaturated(dc.c[0], red), SubSaturated(dc.c[1], red), SubSaturated(dc.c[2], red));
  }
};

// The source darkened by an amount per channel.
struct SubLevelRule : SameEveryRow<SubLevelRule> {
  unsigned amountTop[3];
  SubLevelRule(int red, int green, int blue)
      : amountTop{static_cast<unsigned>(red) << 11, static_cast<unsigned>(green) << 11,
                  static_cast<unsigned>(blue) << 11} {}
  Lanes operator()(Lanes s, Lanes, int) const {
    const Top5 sc = SplitTop(s);
    Lanes out[3];
    for (int ch = 0; ch < 3; ++ch) out[ch] = SubSaturated(sc.c[ch], Splat(amountTop[ch]));
    return JoinTop(out[0], out[1], out[2]);
  }
};

SubLevelRule SubLevels(int red, int green, int blue) {
  return SubLevelRule(31 - Level(red), 31 - Level(green), 31 - Level(blue));
}

struct MaskRule : SameEveryRow<MaskRule> {
  unsigned mask;
  explicit MaskRule(unsigned m) : mask(m) {}
  Lanes operator()(Lanes s, Lanes, int) const { return s & Splat(mask); }
};

struct HalfRule : SameEveryRow<HalfRule> {
  unsigned half;
  explicit HalfRule(unsigned h) : half(h) {}
  Lanes operator()(Lanes s, Lanes d, int) const { return ((s >> 1) & Splat(half)) + ((d >> 1) & Splat(half)); }
};

// x / 3 for every sum of three components (0 to 93) as x * 171 >> 9.
constexpr bool ThirdsExact() {
  for (int x = 0; x <= 93; ++x) {
    if ((x * 171) >> 9 != x / 3) return false;
  }
  return true;
}
static_assert(ThirdsExact(), "the grey level is the components' mean");

struct GreyRule : SameEveryRow<GreyRule> {
  Lanes operator()(Lanes s, Lanes, int) const {
    const Lanes sum = (s >> 11) + ((s >> 6) & 31) + (s & 31);
    // The same level at the three 5-bit places: bits 11, 6 and 0.
    return ((sum * 171) >> 9) * 0x0841;
  }
};

}  // namespace

#if defined(__x86_64__)
LANES_WIDE
namespace {

// Each kernel's twin on 32 lanes, Wide(kernel): the same arithmetic on 32
// pixels.
struct WideCrossfade {
  CrossfadeKernel k;
  LANE_INLINE __m512i Fade(__m512i s, __m512i d, int ch, int at) const {
    const __m512i bits = WideSplat(kFiveBits[ch]);
    return _mm512_add_epi16(_mm512_subs_epu16(_mm512_and_si512(s, bits), _mm512_loadu_si512(k.k[ch] + at)),
                            _mm512_subs_epu16(_mm512_and_si512(d, bits), _mm512_loadu_si512(k.rest[ch] + at)));
  }
  LANE_INLINE __m512i operator()(__m512i s, __m512i d, int c) const {
    const int at = k.perColumn ? c : 0;
    return _mm512_ternarylogic_epi32(Fade(s, d, 0, at), Fade(s, d, 1, at), Fade(s, d, 2, at), 0xFE);
  }
};
WideCrossfade Wide(const CrossfadeKernel& k) { return {k}; }

struct WideAdd {
  AddRule k;
  LANE_INLINE __m512i operator()(__m512i s, __m512i d, int) const {
    const WideTop5 sc = WideSplitTop(s), dc = WideSplitTop(d);
    const __m512i top = WideSplat(k.kTop);
    return WideJoinTop(_mm512_adds_epu16(_mm512_subs_epu16(sc.c[0], top), dc.c[0]),
                       _mm512_adds_epu16(_mm512_subs_epu16(sc.c[1], top), dc.c[1]),
                       _mm512_adds_epu16(_mm512_subs_epu16(sc.c[2], top), dc.c[2]));
  }
};
WideAdd Wide(const AddRule& k) { return {k}; }

// Worked where each channel stands, the red moved to each.
struct WideSub {
  LANE_INLINE __m512i operator()(__m512i s, __m512i d, int) const {
    const __m512i red = _mm512_and_si512(s, WideSplat(kFiveBits[0]));
    const __m512i r = _mm512_subs_epu16(_mm512_and_si512(d, WideSplat(kFiveBits[0])), red);
    const __m512i g = _mm512_subs_epu16(_mm512_and_si512(d, WideSplat(kFiveBits[1])), _mm512_srli_epi16(red, 5));
    const __m512i b = _mm512_subs_epu16(_mm512_and_si512(d, WideSplat(kFiveBits[2])), _mm512_srli_epi16(red, 11));
    return _mm512_ternarylogic_epi32(r, g, b, 0xFE);
  }
};
WideSub Wide(const SubRule&) { return {}; }

struct WideSubLevel {
  SubLevelRule k;
  LANE_INLINE __m512i operator()(__m512i s, __m512i, int) const {
    const WideTop5 sc = WideSplitTop(s);
    return WideJoinTop(_mm512_subs_epu16(sc.c[0], WideSplat(k.amountTop[0])),
                       _mm512_subs_epu16(sc.c[1], WideSplat(k.amountTop[1])),
                       _mm512_subs_epu16(sc.c[2], WideSplat(k.amountTop[2])));
  }
};
WideSubLevel Wide(const SubLevelRule& k) { return {k}; }

struct WideMask {
  MaskRule k;
  LANE_INLINE __m512i operator()(__m512i s, __m512i, int) const { return _mm512_and_si512(s, WideSplat(k.mask)); }
};
WideMask Wide(const MaskRule& k) { return {k}; }

struct WideHalf {
  HalfRule k;
  LANE_INLINE __m512i operator()(__m512i s, __m512i d, int) const {
    const __m512i h = WideSplat(k.half);
    return _mm512_add_epi16(_mm512_and_si512(_mm512_srli_epi16(s, 1), h), _mm512_and_si512(_mm512_srli_epi16(d, 1), h));
  }
};
WideHalf Wide(const HalfRule& k) { return {k}; }

struct WideGrey {
  LANE_INLINE __m512i operator()(__m512i s, __m512i, int) const {
    const __m512i five = WideSplat(31);
    const __m512i sum = _mm512_add_epi16(_mm512_add_epi16(_mm512_srli_epi16(s, 11), _mm512_and_si512(s, five)),
                                         _mm512_and_si512(_mm512_srli_epi16(s, 6), five));
    const __m512i level = _mm512_srli_epi16(_mm512_mullo_epi16(sum, WideSplat(171)), 9);
    return _mm512_mullo_epi16(level, WideSplat(0x0841));
  }
};
WideGrey Wide(const GreyRule&) { return {}; }

}  // namespace
LANES_END
#endif

namespace engDraw {

int PutHalf(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, HalfRule(HalfMask));
}

int PutCrossfade(int x, int y, int level, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, Crossfade(level, level, level));
}

int PutCrossfadeEx(int x, int y, int levelRed, int levelGreen, int levelBlue, int object, int sx1, int sy1, int sx2,
                   int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, Crossfade(levelRed, levelGreen, levelBlue));
}

int PutCrossfadeRamp(int x, int y, int levelRed, int levelGreen, int levelBlue, int vertical, std::uint16_t start,
                     int every, int object, int sx1, int sy1, int sx2, int sy2) {
  CrossfadeRule rule = Crossfade(levelRed, levelGreen, levelBlue);
  rule.ramp = Ramp{true, vertical != 0, start, every};
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, rule);
}

int PutAdd(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, AddRule(0));
}

int PutAddLevel(int x, int y, float level, int object, int sx1, int sy1, int sx2, int sy2) {
  int k = ClampRange(TruncToInt(31.0f - level * 31.0f), 0, 31);
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, AddRule(k));
}

int PutSub(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, SubRule{});
}

int PutChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, int object, int sx1, int sy1, int sx2,
                int sy2) {
  std::uint32_t mask = (keepRed ? RedMask : 0) | (keepGreen ? GreenMask : 0) | (keepBlue ? BlueMask : 0);
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, MaskRule(mask));
}

int PutSubLevel(int x, int y, int level, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, SubLevels(level, level, level));
}

int PutSubEx(int x, int y, int levelRed, int levelGreen, int levelBlue, int object, int sx1, int sy1, int sx2,
             int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, SubLevels(levelRed, levelGreen, levelBlue));
}

int PutGreyscale(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, GreyRule{});
}

}  // namespace engDraw
