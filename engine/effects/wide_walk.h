// Thirty-two RGB565 pixels at a time for processors with AVX-512 (word
// lanes): the keyed walk of keyed_walk.h and the 5-bit channels of a lane.
// They run only after HasWideLanes() said yes, and exist only on x86-64;
// elsewhere the effects take their eight-lane walks.
#pragma once
#include <cstdint>

#include "engine/effects/effect_frame.h"
#include "platform/cpu_lanes.h"

constexpr int kWideLanes = 32;

#if defined(__x86_64__)
#include <immintrin.h>

LANES_WIDE
namespace {

LANE_INLINE __m512i WideSplat(unsigned v) { return _mm512_set1_epi16(static_cast<short>(v)); }

// One step of the walk below: the lanes outside `inside` are neither read nor written.
template <class Kernel>
LANE_INLINE void WideStep(const Kernel& kernel, const std::uint16_t* src, std::uint16_t* dst, int c, __mmask32 inside) {
  const __m512i s = _mm512_maskz_loadu_epi16(inside, src + c);
  const __m512i d = _mm512_maskz_loadu_epi16(inside, dst + c);
  _mm512_mask_storeu_epi16(dst + c, _mm512_test_epi16_mask(s, s), kernel(s, d, c));
}

// The keyed walk of keyed_walk.h, 32 pixels at a time: rule.WideRow(f, r)
// gives row r's kernel, kernel(s, d, c) the new destination lanes at column c;
// they are stored where the source is opaque. The last lanes of a row are
// loaded and stored under a mask, so nothing outside the row is touched.
// Each call is counted at `place`, on the wide path.
template <class Rule>
void WideKeyedWalk(const EffectFrame& f, Rule& rule, LanePlace place) {
  CountLanePath(place, LanePath::kWide);
  const int w = f.w;
  for (int r = 0; r < f.h; ++r) {
    const auto kernel = rule.WideRow(f, r);
    const std::uint16_t* src = f.SrcRow(r);
    std::uint16_t* dst = f.DstRow(r);
    int c = 0;
    for (; c + kWideLanes <= w; c += kWideLanes) WideStep(kernel, src, dst, c, ~__mmask32{0});
    if (c < w) WideStep(kernel, src, dst, c, (__mmask32{1} << (w - c)) - 1);
  }
}

// The 5-bit channels at the tops of their lanes, as SplitTop and JoinTop of
// keyed_walk.h do for eight lanes.
struct WideTop5 {
  __m512i c[3];
};

LANE_INLINE WideTop5 WideSplitTop(__m512i p) {
  const __m512i top = WideSplat(0xF800);
  return {{_mm512_and_si512(p, top), _mm512_and_si512(_mm512_slli_epi16(p, 5), top), _mm512_slli_epi16(p, 11)}};
}

LANE_INLINE __m512i WideJoinTop(__m512i red, __m512i green, __m512i blue) {
  return _mm512_ternarylogic_epi32(_mm512_and_si512(red, WideSplat(0xF800)),
                                   _mm512_and_si512(_mm512_srli_epi16(green, 5), WideSplat(0x07C0)),
                                   _mm512_srli_epi16(blue, 11), 0xFE);
}

}  // namespace
LANES_END
#endif  // __x86_64__
