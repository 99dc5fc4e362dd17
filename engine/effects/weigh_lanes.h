// The float weighing of the blends that weigh channels (alpha, its ramp,
// brightness, colour scale), eight pixels at a time: per channel, source x its
// weight (+ destination x its weight), truncated and clamped to the channel,
// below 0 and not a number giving 0. This arithmetic is the definition of
// their results; faster walks repeat it or look up what it gave.
#pragma once
#include <vector>

#include "engine/effects/keyed_walk.h"

// Each channel's lowest bit in a pixel and its largest value (green keeps its
// six bits here).
constexpr int kChannelPlace[3] = {11, 5, 0};
constexpr unsigned kChannelTop[3] = {31, 63, 31};

// One draw's weights per channel, and whether the destination counts and the
// results need clamping.
struct Weights {
  float source[3], dest[3];
  bool readsDest, clamp;
};

// Whether some channel value could weigh outside its channel: with weights of
// at least 0 the largest sum is that of the largest values.
inline bool NeedsClamp(const float source[3], const float dest[3], bool readsDest) {
  for (int ch = 0; ch < 3; ++ch) {
    if (!(source[ch] >= 0.0f) || (readsDest && !(dest[ch] >= 0.0f))) return true;
    const float top = static_cast<float>(kChannelTop[ch]);
    float mix = top * source[ch];
    if (readsDest) mix = mix + top * dest[ch];
    if (!(mix < top + 1.0f)) return true;
  }
  return false;
}

inline Weights MakeWeights(const float source[3], const float dest[3], bool readsDest) {
  Weights w{{source[0], source[1], source[2]}, {dest[0], dest[1], dest[2]}, readsDest, false};
  w.clamp = NeedsClamp(source, dest, readsDest);
  return w;
}

namespace {

inline Floats SplatFloat(float v) { return Floats{v, v, v, v}; }

// One channel of the even (half 0) or odd (half 1) pixels of p.
inline Floats ChannelFloats(Pairs p, int ch, int half) {
  return __builtin_convertvector((Ints)((p >> (kChannelPlace[ch] + 16 * half)) & kChannelTop[ch]), Floats);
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

// Weights that cannot leave the channel skip the clamp.
inline Lanes Weigh(Lanes s, Lanes d, const LaneWeights& w, bool readsDest, bool clamp) {
  const Pairs sp = (Pairs)s, dp = (Pairs)d;
  Pairs out = {0, 0, 0, 0};
  for (int ch = 0; ch < 3; ++ch) {
    for (int half = 0; half < 2; ++half) {
      Floats mix = ChannelFloats(sp, ch, half) * w.source[ch][half];
      if (readsDest) mix = mix + ChannelFloats(dp, ch, half) * w.dest[ch][half];
      if (clamp) mix = ClampChannel(mix, SplatFloat(static_cast<float>(kChannelTop[ch])));
      out |= (Pairs) __builtin_convertvector(mix, Ints) << (kChannelPlace[ch] + 16 * half);
    }
  }
  return (Lanes)out;
}

inline LaneWeights SameWeights(const Weights& weights) {
  LaneWeights w;
  for (int ch = 0; ch < 3; ++ch) {
    for (int half = 0; half < 2; ++half) {
      w.source[ch][half] = SplatFloat(weights.source[ch]);
      w.dest[ch][half] = SplatFloat(weights.dest[ch]);
    }
  }
  return w;
}

// The weights of eight columns from per-column weights.
inline LaneWeights ColumnLaneWeights(const std::vector<Weights>& columns, int c) {
  LaneWeights w;
  for (int ch = 0; ch < 3; ++ch) {
    for (int half = 0; half < 2; ++half) {
      for (int k = 0; k < 4; ++k) {
        const Weights& column = columns[static_cast<std::size_t>(c + 2 * k + half)];
        w.source[ch][half][k] = column.source[ch];
        w.dest[ch][half][k] = column.dest[ch];
      }
    }
  }
  return w;
}

}  // namespace
