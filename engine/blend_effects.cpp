#include "engine/blend_effects.h"

#include <algorithm>
#include <vector>

#include "engine/convert.h"
#include "engine/effect_frame.h"
#include "engine/keyed_walk.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"

namespace {

struct SourceRect {
  int x, y, object, sx1, sy1, sx2, sy2;
};

// Opens the frame and walks it with the rule: 1 when drawn or nothing is
// visible, 0 when a surface cannot be locked.
template <class Rule>
int BlendWalk(const SourceRect& a, Rule rule) {
  EffectFrame f;
  switch (OpenEffectFrame(a.x, a.y, a.object, a.sx1, a.sy1, a.sx2, a.sy2, f)) {
    case FrameOpen::Invisible:
      return 1;
    case FrameOpen::LockFailed:
      return 0;
    case FrameOpen::Ready:
      break;
  }
  KeyedWalk(f, rule);
  return 1;
}

// A buffer kept from call to call, grown to the widest row seen.
template <class T>
T* Scratch(std::vector<T>& buffer, std::size_t size) {
  if (buffer.size() < size) buffer.resize(size);
  return buffer.data();
}

// --- full channel values (5 or 6 bits) in float, clamped to the channel ----

constexpr int kShift[3] = {11, 5, 0};
constexpr unsigned kMax[3] = {31, 63, 31};

inline Floats SplatFloat(float v) { return Floats{v, v, v, v}; }

// One channel of the even (half 0) or odd (half 1) pixels of p.
inline Floats ChannelFloats(Pairs p, int ch, int half) {
  return __builtin_convertvector((Ints)((p >> (kShift[ch] + 16 * half)) & kMax[ch]), Floats);
}

// Weights of one channel for the even and the odd pixels of eight lanes.
struct LaneWeights {
  Floats source[3][2];
  Floats dest[3][2];
};

// v > 0 ? v : 0 (not a number gives 0), then v < top ? v : top.
inline Floats ClampChannel(Floats v, Floats top) {
#if defined(__SSE2__)
  return (Floats)_mm_min_ps(_mm_max_ps((__m128)v, _mm_setzero_ps()), (__m128)top);
#else
  const Floats zero = SplatFloat(0.0f);
  v = v > zero ? v : zero;
  return v < top ? v : top;
#endif
}

// s x sourceWeight (+ d x destWeight) per channel, truncated and clamped to
// the channel as the game converts: below 0 and not a number give 0. Weights
// that cannot leave the channel skip the clamp.
inline Lanes Weigh(Lanes s, Lanes d, const LaneWeights& w, bool readsDest, bool clamp) {
  const Pairs sp = (Pairs)s, dp = (Pairs)d;
  Pairs out = {0, 0, 0, 0};
  for (int ch = 0; ch < 3; ++ch) {
    for (int half = 0; half < 2; ++half) {
      Floats mix = ChannelFloats(sp, ch, half) * w.source[ch][half];
      if (readsDest) mix = mix + ChannelFloats(dp, ch, half) * w.dest[ch][half];
      if (clamp) mix = ClampChannel(mix, SplatFloat(static_cast<float>(kMax[ch])));
      out |= (Pairs)__builtin_convertvector(mix, Ints) << (kShift[ch] + 16 * half);
    }
  }
  return (Lanes)out;
}

// Whether some channel value could weigh outside its channel: with weights of
// at least 0 the largest sum is that of the largest values.
bool NeedsClamp(const float source[3], const float dest[3], bool readsDest) {
  for (int ch = 0; ch < 3; ++ch) {
    if (!(source[ch] >= 0.0f) || (readsDest && !(dest[ch] >= 0.0f))) return true;
    const float top = static_cast<float>(kMax[ch]);
    float mix = top * source[ch];
    if (readsDest) mix = mix + top * dest[ch];
    if (!(mix < top + 1.0f)) return true;
  }
  return false;
}

LaneWeights SameWeights(const float source[3], const float dest[3]) {
  LaneWeights w;
  for (int ch = 0; ch < 3; ++ch) {
    for (int half = 0; half < 2; ++half) {
      w.source[ch][half] = SplatFloat(source[ch]);
      w.dest[ch][half] = SplatFloat(dest[ch]);
    }
  }
  return w;
}

struct WeightRule : SameEveryRow<WeightRule> {
  LaneWeights weights;
  bool readsDest, clamp;
  Lanes operator()(Lanes s, Lanes d, int) const { return Weigh(s, d, weights, readsDest, clamp); }
};

WeightRule Weights(const float source[3], const float dest[3], bool readsDest) {
  return WeightRule{{}, SameWeights(source, dest), readsDest, NeedsClamp(source, dest, readsDest)};
}

WeightRule AlphaWeights(float red, float green, float blue) {
  const float source[3] = {red, green, blue}, dest[3] = {1.0f - red, 1.0f - green, 1.0f - blue};
  return Weights(source, dest, true);
}

WeightRule ScaleWeights(float red, float green, float blue) {
  const float source[3] = {red, green, blue}, dest[3] = {0.0f, 0.0f, 0.0f};
  return Weights(source, dest, false);
}

// Ramp steps: one every `every` rows (vertical) or columns past `start`.
struct Ramp {
  bool on, vertical;
  int start, every;
  const int* columnSteps = nullptr;  // per column, padded to whole lanes

  int Steps(int idx) const { return !on || every < 1 || idx <= start ? 0 : (idx - start) / every; }
  // The steps of the row when they do not change along it, else null and
  // the column steps ready.
  const int* Row(const EffectFrame& f, int r, int& rowSteps) {
    rowSteps = vertical ? Steps(r) : 0;
    if (!on || vertical) return nullptr;
    if (r == 0) {
      static std::vector<int> columns;
      int* steps = Scratch(columns, static_cast<std::size_t>(f.w) + kLanes);
      for (int c = 0; c < f.w + kLanes; ++c) steps[c] = Steps(c);
      columnSteps = steps;
    }
    return columnSteps;
  }
};

Ramp NoRamp() { return Ramp{false, false, 0, 0}; }

// The destination weight f lowered by 1/32 a step (not below 0), for lanes
// with steps[k] steps; the source weight is 1 - f.
LaneWeights RampWeights(const float dest[3], const int steps[kLanes]) {
  LaneWeights w;
  for (int half = 0; half < 2; ++half) {
    Ints n = {steps[half], steps[half + 2], steps[half + 4], steps[half + 6]};
    Floats stepped = __builtin_convertvector(n, Floats) * SplatFloat(0.03125f);
    for (int ch = 0; ch < 3; ++ch) {
      Floats f = SplatFloat(dest[ch]);
      Floats lowered = f - stepped;
      lowered = lowered < SplatFloat(0.0f) ? SplatFloat(0.0f) : lowered;
      f = n > Ints{0, 0, 0, 0} ? lowered : f;
      w.source[ch][half] = SplatFloat(1.0f) - f;
      w.dest[ch][half] = f;
    }
  }
  return w;
}

struct AlphaRampKernel {
  LaneWeights row;  // when the steps do not change along the row
  const int* columnSteps;
  const float* dest;
  Lanes operator()(Lanes s, Lanes d, int c) const {
    return Weigh(s, d, columnSteps ? RampWeights(dest, columnSteps + c) : row, true, true);
  }
};

struct AlphaRampRule {
  float dest[3];  // the destination weights before any step
  Ramp ramp;
  AlphaRampKernel Row(const EffectFrame& f, int r) {
    int steps;
    const int* columns = ramp.Row(f, r, steps);
    const int same[kLanes] = {steps, steps, steps, steps, steps, steps, steps, steps};
    return AlphaRampKernel{RampWeights(dest, same), columns, dest};
  }
};

// --- 5-bit components -------------------------------------------------------

int Level(int level) { return ClampRange(level, 0, 31); }

// Per channel max(s - k, 0) + max(d - (31 - k), 0), k lowered by ramp steps
// (beyond 31 steps every k is down to 0); k and 31 - k at the channel tops.
struct CrossfadeKernel {
  Lanes kTop[3], restTop[3];  // when the steps do not change along the row
  const int* columnSteps;
  const int* k;

  static Lanes Fade(Lanes s, Lanes d, const Lanes kTop[3], const Lanes restTop[3]) {
    const Top5 sc = SplitTop(s), dc = SplitTop(d);
    Lanes out[3];
    for (int ch = 0; ch < 3; ++ch) out[ch] = SubSaturated(sc.c[ch], kTop[ch]) + SubSaturated(dc.c[ch], restTop[ch]);
    return JoinTop(out[0], out[1], out[2]);
  }
  Lanes operator()(Lanes s, Lanes d, int c) const {
    if (!columnSteps) return Fade(s, d, kTop, restTop);
    Lanes steps;
    for (int i = 0; i < kLanes; ++i) steps[i] = static_cast<std::uint16_t>(std::min(columnSteps[c + i], 32));
    Lanes laneK[3], laneRest[3];
    for (int ch = 0; ch < 3; ++ch) {
      Lanes kk = SubSaturated(Splat(static_cast<unsigned>(k[ch])), steps);
      laneK[ch] = kk << 11;
      laneRest[ch] = (Splat(31) - kk) << 11;
    }
    return Fade(s, d, laneK, laneRest);
  }
};

struct CrossfadeRule {
  int k[3];
  Ramp ramp;
  CrossfadeKernel Row(const EffectFrame& f, int r) {
    int steps;
    const int* columns = ramp.Row(f, r, steps);
    CrossfadeKernel kernel{{}, {}, columns, k};
    for (int ch = 0; ch < 3; ++ch) {
      unsigned kk = static_cast<unsigned>(std::max(k[ch] - std::min(steps, 32), 0));
      kernel.kTop[ch] = Splat(kk << 11);
      kernel.restTop[ch] = Splat((31 - kk) << 11);
    }
    return kernel;
  }
};

CrossfadeRule Crossfade(int red, int green, int blue) {
  return CrossfadeRule{{31 - Level(red), 31 - Level(green), 31 - Level(blue)}, NoRamp()};
}

// Per channel min(max(s - k, 0) + d, 31).
struct AddRule : SameEveryRow<AddRule> {
  Lanes kTop;
  explicit AddRule(int k) : kTop(Splat(static_cast<unsigned>(k) << 11)) {}
  Lanes operator()(Lanes s, Lanes d, int) const {
    const Top5 sc = SplitTop(s), dc = SplitTop(d);
    Lanes out[3];
    for (int ch = 0; ch < 3; ++ch) out[ch] = AddSaturated(SubSaturated(sc.c[ch], kTop), dc.c[ch]);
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
  Lanes amountTop[3];
  SubLevelRule(int red, int green, int blue)
      : amountTop{Splat(static_cast<unsigned>(red) << 11), Splat(static_cast<unsigned>(green) << 11),
                  Splat(static_cast<unsigned>(blue) << 11)} {}
  Lanes operator()(Lanes s, Lanes, int) const {
    const Top5 sc = SplitTop(s);
    Lanes out[3];
    for (int ch = 0; ch < 3; ++ch) out[ch] = SubSaturated(sc.c[ch], amountTop[ch]);
    return JoinTop(out[0], out[1], out[2]);
  }
};

SubLevelRule SubLevels(int red, int green, int blue) {
  return SubLevelRule(31 - Level(red), 31 - Level(green), 31 - Level(blue));
}

struct MaskRule : SameEveryRow<MaskRule> {
  Lanes mask;
  explicit MaskRule(unsigned m) : mask(Splat(m)) {}
  Lanes operator()(Lanes s, Lanes, int) const { return s & mask; }
};

struct HalfRule : SameEveryRow<HalfRule> {
  Lanes half;
  explicit HalfRule(unsigned h) : half(Splat(h)) {}
  Lanes operator()(Lanes s, Lanes d, int) const { return ((s >> 1) & half) + ((d >> 1) & half); }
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

// Outline pixels averaged with the destination beside their transparent
// neighbours, one pixel at a time: only outlines change, and rarely.
struct SmoothRule {
  const EffectFrame* f = nullptr;
  int r = 0;
  SmoothRule Row(const EffectFrame& frame, int row) const { return SmoothRule{&frame, row}; }
  std::uint16_t Pixel(int c, std::uint16_t s) const {
    const std::uint8_t* sc = ComponentTable[s];
    unsigned sum[3] = {sc[0], sc[1], sc[2]};
    unsigned count = 1;
    const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
    const bool present[4] = {c > 0, c<f->w - 1, r> 0, r < f->h - 1};
    for (int i = 0; i < 4; ++i) {
      if (!present[i] || f->SrcRow(r + dr[i])[c + dc[i]] != 0) continue;
      const std::uint8_t* n = ComponentTable[f->DstRow(r + dr[i])[c + dc[i]]];
      for (int ch = 0; ch < 3; ++ch) sum[ch] += n[ch];
      ++count;
    }
    if (count == 1) return s;
    return Pack5(sum[0] / count, sum[1] / count, sum[2] / count);
  }
  Lanes operator()(Lanes s, Lanes d, int c) const {
    std::uint16_t source[kLanes], out[kLanes];
    StoreLanes(source, s);
    StoreLanes(out, d);
    for (int k = 0; k < kLanes; ++k) {
      if (source[k] != 0) out[k] = Pixel(c + k, source[k]);
    }
    return LoadLanes(out);
  }
};

}  // namespace

namespace engDraw {

int PutHalf(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, HalfRule(HalfMask));
}

int PutAlpha(int x, int y, float alpha, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, AlphaWeights(alpha, alpha, alpha));
}

int PutAlphaRgb(int x, int y, float alphaRed, float alphaGreen, float alphaBlue, int object, int sx1, int sy1, int sx2,
                int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, AlphaWeights(alphaRed, alphaGreen, alphaBlue));
}

int PutCrossfade(int x, int y, int level, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, Crossfade(level, level, level));
}

int PutCrossfadeEx(int x, int y, int levelRed, int levelGreen, int levelBlue, int object, int sx1, int sy1, int sx2,
                   int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, Crossfade(levelRed, levelGreen, levelBlue));
}

int PutAlphaRamp(int x, int y, float alphaRed, float alphaGreen, float alphaBlue, int vertical, std::uint16_t start,
                 int every, int object, int sx1, int sy1, int sx2, int sy2) {
  AlphaRampRule rule{{1.0f - alphaRed, 1.0f - alphaGreen, 1.0f - alphaBlue}, Ramp{true, vertical != 0, start, every}};
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, rule);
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

int PutSmooth(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, SmoothRule{});
}

int PutChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, int object, int sx1, int sy1, int sx2,
                int sy2) {
  std::uint32_t mask = (keepRed ? RedMask : 0) | (keepGreen ? GreenMask : 0) | (keepBlue ? BlueMask : 0);
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, MaskRule(mask));
}

int PutBright(int x, int y, float factor, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, ScaleWeights(factor, factor, factor));
}

int PutColorScale(int x, int y, float factorRed, float factorGreen, float factorBlue, int object, int sx1, int sy1,
                  int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, ScaleWeights(factorRed, factorGreen, factorBlue));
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
