// The blends that weigh channels in float: alpha, the alpha ramp, brightness
// and colour scale. Per channel, source x its weight (+ destination x its
// weight), truncated and clamped to the channel: below 0 and not a number
// give 0. The float arithmetic of the eight-lane walk is the definition; the
// wide walks either repeat it lane for lane or look its results up in tables
// filled by running it over every channel value.
#include "engine/effects/weight_blends.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/effects/blend_walk.h"
#include "engine/effects/keyed_walk.h"
#include "engine/effects/weigh_lanes.h"
#include "engine/effects/weight_tables.h"
#include "engine/effects/wide_walk.h"
#include "platform/cpu_lanes.h"

namespace {

// The eight-lane walk's kernel.
struct WeightKernel {
  const LaneWeights* blocks;  // one per eight columns, or one for every column
  bool perColumn, readsDest, clamp;
  Lanes operator()(Lanes s, Lanes d, int c) const {
    return Weigh(s, d, blocks[perColumn ? c / kLanes : 0], readsDest, clamp);
  }
};

// --- the walks --------------------------------------------------------------

// Whether the weights scale by 2^-place exactly for the wide walk.
bool Prescalable(const Weights& w) {
  for (int ch = 0; ch < 3; ++ch) {
    for (float v : {w.source[ch], w.dest[ch]}) {
      if (v != 0.0f && std::fabs(v) < 0x1p-90f) return false;
    }
  }
  return true;
}

// The weights of a draw at each column and row: the same everywhere, or
// lowered along a ramp.
class WeightSource {
 public:
  WeightSource(const Weights& w, Ramp ramp) : base_(w), ramp_(ramp) {}

  bool Varies() const { return ramp_.on; }
  bool PerColumn() const { return ramp_.on && !ramp_.vertical; }
  // Whether row r's weights differ from row r - 1's (always for row 0).
  bool NewRow(int r) const { return ramp_.NewRow(r); }
  const Weights& Base() const { return base_; }

  const Weights& At(int c, int r) const {
    if (!ramp_.on) return base_;
    if (PerColumn()) return bySteps_[static_cast<std::size_t>(columnSteps_[static_cast<std::size_t>(c)])];
    const int n = ramp_.Steps(c, r);
    if (n != lastSteps_) {
      lastSteps_ = n;
      last_ = Stepped(n);
    }
    return last_;
  }

  // What the weights of every column of a frame w wide follow from.
  struct Key {
    float source[3], dest[3];
    int start, every, vertical, on, w;
  };
  Key KeyFor(int w) const {
    Key k{};
    std::memcpy(k.source, base_.source, sizeof k.source);
    std::memcpy(k.dest, base_.dest, sizeof k.dest);
    k.start = ramp_.start;
    k.every = ramp_.every;
    k.vertical = ramp_.vertical;
    k.on = ramp_.on;
    k.w = w;
    return k;
  }

  // Readies the steps of the frame's columns (and whole lanes past them) and
  // their weights.
  void Prepare(const EffectFrame& f) {
    ColumnSteps(ramp_, f.w + kWideLanes, columnSteps_);
    bySteps_.clear();
    if (!PerColumn()) return;
    for (int n = 0; n <= columnSteps_.back(); ++n) bySteps_.push_back(Stepped(n));
  }

  // Whether any weights of the frame need clamping, and whether all scale for
  // the wide walk.
  void Survey(const EffectFrame& f, bool& clamp, bool& prescalable) const {
    clamp = false;
    prescalable = true;
    auto survey = [&clamp, &prescalable](const Weights& w) {
      clamp |= w.clamp;
      prescalable &= Prescalable(w);
    };
    if (PerColumn()) {
      for (const Weights& w : bySteps_) survey(w);
      return;
    }
    for (int r = 0; r < f.h; ++r) {
      if (NewRow(r)) survey(At(0, r));
    }
  }

 private:
  // The destination weight f lowered by 1/32 a step (not below 0), the source
  // weight 1 - f.
  Weights Stepped(int n) const {
    float source[3], dest[3];
    for (int ch = 0; ch < 3; ++ch) {
      dest[ch] = base_.dest[ch];
      if (n > 0) {
        const float lowered = dest[ch] - static_cast<float>(n) * 0.03125f;
        dest[ch] = lowered < 0.0f ? 0.0f : lowered;
      }
      source[ch] = 1.0f - dest[ch];
    }
    return MakeWeights(source, dest, true);
  }

 private:
  Weights base_;
  Ramp ramp_;
  // Along the columns: each one's steps, and the weights of each count of steps.
  std::vector<int> columnSteps_;
  std::vector<Weights> bySteps_;
  // Down the rows: the weights last asked for, as neighbouring rows share them.
  mutable int lastSteps_ = -1;
  mutable Weights last_{};
};

class NarrowWeightRule {
 public:
  NarrowWeightRule(const WeightSource& source, bool clamp) : source_(source), clamp_(clamp) {}
  WeightKernel Row(const EffectFrame& f, int r) {
    if (source_.NewRow(r)) {
      blocks_.clear();
      if (source_.PerColumn()) {
        // Padded to whole lanes with weights of columns past the frame.
        std::vector<Weights> columns;
        for (int c = 0; c < f.w + kLanes; ++c) columns.push_back(source_.At(c, r));
        for (int c = 0; c < f.w; c += kLanes) blocks_.push_back(ColumnLaneWeights(columns, c));
      } else {
        blocks_.push_back(SameWeights(source_.At(0, r)));
      }
    }
    return WeightKernel{blocks_.data(), source_.PerColumn(), source_.Base().readsDest, clamp_};
  }

 private:
  const WeightSource& source_;
  bool clamp_;
  std::vector<LaneWeights> blocks_;
};

}  // namespace

#if defined(__x86_64__)
LANES_WIDE
namespace {

// --- thirty-two lanes -------------------------------------------------------

// Weights of 32 columns as the wide kernel reads them: per source (0) and
// destination (1), channel and half (even or odd pixels), sixteen lanes. Each
// is scaled by 2^-place, the place of the channel's bits in a 32-bit pair, so
// that the masked bits convert to the channel value times 2^place and the
// product is the channel value's (exact for weights above 2^-90).
struct alignas(64) WideWeightBlock {
  float w[2][3][2][16];
  // Channels whose every column weighs the source by 1 and the destination
  // by 0 (as the ramps end): their results are the source's bits.
  bool copy[3];
};

// 2^-place for each channel and half.
constexpr float kPlaceScale[3][2] = {{0x1p-11f, 0x1p-27f}, {0x1p-5f, 0x1p-21f}, {1.0f, 0x1p-16f}};

// Column k of the block's 32 (even columns are the pairs' low halves).
void FillWideColumn(WideWeightBlock& b, int k, const Weights& w) {
  const int half = k % 2, lane = k / 2;
  for (int ch = 0; ch < 3; ++ch) {
    // A power of two: the products are exact.
    const float scale = kPlaceScale[ch][half];
    b.w[0][ch][half][lane] = w.source[ch] * scale;
    b.w[1][ch][half][lane] = w.dest[ch] * scale;
  }
}

// Whether the weights copy the source's channel.
bool Copies(const Weights& w, int ch) { return w.source[ch] == 1.0f && w.dest[ch] == 0.0f; }

void FillWideBlock(WideWeightBlock& b, const Weights& w) {
  for (int k = 0; k < kWideLanes; ++k) FillWideColumn(b, k, w);
  for (int ch = 0; ch < 3; ++ch) b.copy[ch] = Copies(w, ch);
}

template <int ch, int half, bool readsDest, bool clamp>
LANE_INLINE __m512i WideChannel(__m512i s, __m512i d, const WideWeightBlock& b) {
  constexpr int place = kChannelPlace[ch] + 16 * half;
  const __m512i bits = _mm512_set1_epi32(static_cast<int>(kChannelTop[ch] << place));
  __m512 mix = _mm512_mul_ps(_mm512_cvtepu32_ps(_mm512_and_si512(s, bits)), _mm512_load_ps(b.w[0][ch][half]));
  if (readsDest) {
    mix = _mm512_add_ps(mix,
                        _mm512_mul_ps(_mm512_cvtepu32_ps(_mm512_and_si512(d, bits)), _mm512_load_ps(b.w[1][ch][half])));
  }
  if (clamp) {
    mix = _mm512_min_ps(_mm512_max_ps(mix, _mm512_setzero_ps()), _mm512_set1_ps(static_cast<float>(kChannelTop[ch])));
  }
  return _mm512_slli_epi32(_mm512_cvttps_epi32(mix), place);
}

template <bool readsDest, bool clamp>
struct WideWeighKernel {
  const WideWeightBlock* blocks;  // one per 32 columns, or one for every column
  bool perColumn;
  LANE_INLINE __m512i operator()(__m512i s, __m512i d, int c) const {
    const WideWeightBlock& b = blocks[perColumn ? c / kWideLanes : 0];
    const __m512i red = b.copy[0] ? _mm512_and_si512(s, WideSplat(0xF800))
                                  : _mm512_or_si512(WideChannel<0, 0, readsDest, clamp>(s, d, b),
                                                    WideChannel<0, 1, readsDest, clamp>(s, d, b));
    const __m512i green = b.copy[1] ? _mm512_and_si512(s, WideSplat(0x07E0))
                                    : _mm512_or_si512(WideChannel<1, 0, readsDest, clamp>(s, d, b),
                                                      WideChannel<1, 1, readsDest, clamp>(s, d, b));
    const __m512i blue = b.copy[2] ? _mm512_and_si512(s, WideSplat(0x001F))
                                   : _mm512_or_si512(WideChannel<2, 0, readsDest, clamp>(s, d, b),
                                                     WideChannel<2, 1, readsDest, clamp>(s, d, b));
    return _mm512_ternarylogic_epi32(red, green, blue, 0xFE);
  }
};

template <bool readsDest, bool clamp>
class WideWeightRule {
 public:
  WideWeightRule(const WeightSource& source, const WideWeightBlock* columns) : source_(source), columns_(columns) {}
  WideWeighKernel<readsDest, clamp> WideRow(const EffectFrame&, int r) {
    if (columns_) return WideWeighKernel<readsDest, clamp>{columns_, true};
    if (source_.NewRow(r)) FillWideBlock(row_, source_.At(0, r));
    return WideWeighKernel<readsDest, clamp>{&row_, false};
  }

 private:
  const WeightSource& source_;
  const WideWeightBlock* columns_;  // per 32 columns, or null for the same on a row
  WideWeightBlock row_;
};

template <bool readsDest, bool clamp>
void WideWeighWalk(const EffectFrame& f, const WeightSource& source, const WideWeightBlock* columns) {
  WideWeightRule<readsDest, clamp> rule(source, columns);
  WideKeyedWalk(f, rule, LanePlace::kWeightBlends);
}

// The weight blocks of a ramp along the columns, kept for the next call with
// the same weights, ramp and width (as a picture faded in is drawn frame
// after frame).
const WideWeightBlock* ColumnBlocks(const EffectFrame& f, const WeightSource& source) {
  static std::vector<WideWeightBlock> blocks;
  static WeightSource::Key last{};
  static bool ready = false;
  const WeightSource::Key key = source.KeyFor(f.w);
  if (ready && std::memcmp(&key, &last, sizeof key) == 0) return blocks.data();
  blocks.assign(static_cast<std::size_t>((f.w + kWideLanes - 1) / kWideLanes), WideWeightBlock{});
  for (WideWeightBlock& b : blocks) std::fill(b.copy, b.copy + 3, true);
  for (int c = 0; c < f.w; ++c) {
    WideWeightBlock& b = blocks[static_cast<std::size_t>(c / kWideLanes)];
    const Weights& w = source.At(c, 0);
    FillWideColumn(b, c % kWideLanes, w);
    for (int ch = 0; ch < 3; ++ch) b.copy[ch] &= Copies(w, ch);
  }
  last = key;
  ready = true;
  return blocks.data();
}

// The float walk on 32 lanes.
void WideWeigh(const EffectFrame& f, const WeightSource& source, bool clamp) {
  const WideWeightBlock* columns = source.PerColumn() ? ColumnBlocks(f, source) : nullptr;
  const bool readsDest = source.Base().readsDest;
  if (readsDest && clamp) WideWeighWalk<true, true>(f, source, columns);
  if (readsDest && !clamp) WideWeighWalk<true, false>(f, source, columns);
  if (!readsDest && clamp) WideWeighWalk<false, true>(f, source, columns);
  if (!readsDest && !clamp) WideWeighWalk<false, false>(f, source, columns);
}

}  // namespace
LANES_END
#endif

namespace {

#if defined(__x86_64__)
// A wide walk where one fits the weights; false where none does.
bool WideWeightWalk(const EffectFrame& f, const WeightSource& source, bool clamp, bool prescalable) {
  const Weights& w = source.Base();
  const bool uniform = !source.Varies();
  if (uniform && !w.readsDest) {
    ScaleWalk(f, w);
    return true;
  }
  if (uniform && !clamp && SumWalk(f, w)) return true;
  if (!prescalable) return false;
  WideWeigh(f, source, clamp);
  return true;
}
#endif

void WeightWalk(const EffectFrame& f, const WeightSource& source) {
  bool clamp, prescalable;
  source.Survey(f, clamp, prescalable);
#if defined(__x86_64__)
  if (HasWideLanes() && WideWeightWalk(f, source, clamp, prescalable)) return;
#endif
  NarrowWeightRule rule(source, clamp);
  KeyedWalk(f, rule);
}

int WeightBlend(const SourceRect& a, const float source[3], const float dest[3], bool readsDest, Ramp ramp) {
  WeightSource weights(MakeWeights(source, dest, readsDest), ramp);
  return OnFrame(a, [&weights](const EffectFrame& f) {
    weights.Prepare(f);
    WeightWalk(f, weights);
  });
}

int Alpha(const SourceRect& a, float red, float green, float blue) {
  const float source[3] = {red, green, blue}, dest[3] = {1.0f - red, 1.0f - green, 1.0f - blue};
  return WeightBlend(a, source, dest, true, NoRamp());
}

int Scale(const SourceRect& a, float red, float green, float blue) {
  const float source[3] = {red, green, blue}, dest[3] = {0.0f, 0.0f, 0.0f};
  return WeightBlend(a, source, dest, false, NoRamp());
}

}  // namespace

namespace engDraw {

int PutAlpha(int x, int y, float alpha, int object, int sx1, int sy1, int sx2, int sy2) {
  return Alpha({x, y, object, sx1, sy1, sx2, sy2}, alpha, alpha, alpha);
}

int PutAlphaRgb(int x, int y, float alphaRed, float alphaGreen, float alphaBlue, int object, int sx1, int sy1, int sx2,
                int sy2) {
  return Alpha({x, y, object, sx1, sy1, sx2, sy2}, alphaRed, alphaGreen, alphaBlue);
}

int PutAlphaRamp(int x, int y, float alphaRed, float alphaGreen, float alphaBlue, int vertical, std::uint16_t start,
                 int every, int object, int sx1, int sy1, int sx2, int sy2) {
  const float source[3] = {alphaRed, alphaGreen, alphaBlue};
  const float dest[3] = {1.0f - alphaRed, 1.0f - alphaGreen, 1.0f - alphaBlue};
  return WeightBlend({x, y, object, sx1, sy1, sx2, sy2}, source, dest, true, Ramp{true, vertical != 0, start, every});
}

int PutBright(int x, int y, float factor, int object, int sx1, int sy1, int sx2, int sy2) {
  return Scale({x, y, object, sx1, sy1, sx2, sy2}, factor, factor, factor);
}

int PutColorScale(int x, int y, float factorRed, float factorGreen, float factorBlue, int object, int sx1, int sy1,
                  int sx2, int sy2) {
  return Scale({x, y, object, sx1, sy1, sx2, sy2}, factorRed, factorGreen, factorBlue);
}

}  // namespace engDraw
