// RGB565 pixels gathered from places that differ lane by lane, eight at a
// time with AVX2 and sixteen with AVX-512, for the effects that read them so
// (rotations, displacement, polar map). Callers run them only where HasAvx2()
// (or HasWideLanes()) says so.
#pragma once
#if defined(__x86_64__)
#include <immintrin.h>

#include <climits>
#include <cstdint>

#include "platform/cpu_lanes.h"
#include "platform/surface.h"

// Offsets into a surface's pixels, and their count, ride in 32-bit lanes.
static_assert(static_cast<long long>(plat::kMaxSurfaceSide) * plat::kMaxSurfaceSide <= INT_MAX,
              "a surface's pixel offsets fit the gathers' 32-bit lanes");

LANES_AVX2
namespace {

// The pixels at offsets `at` from `pixels` for the lanes in `mask` (0 in the
// others), of `count` pixels in all (two or more). They are gathered as
// 32-bit words that start at them, or end there at the last pixel, so no
// read leaves the pixels; and no word reaches back into pixels just stored
// before them.
LANE_INLINE __m128i GatherPixels(const std::uint16_t* pixels, long long count, __m256i at, __m256i mask) {
  const __m256i back = _mm256_cmpgt_epi32(at, _mm256_set1_epi32(static_cast<int>(count - 2)));
  const __m256i word = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(pixels),
                                                   _mm256_add_epi32(at, back), mask, 2);
  const __m256i p = _mm256_srlv_epi32(word, _mm256_and_si256(back, _mm256_set1_epi32(16)));
  const __m256i packed = _mm256_permute4x64_epi64(
      _mm256_packus_epi32(_mm256_and_si256(p, _mm256_set1_epi32(0xFFFF)), _mm256_setzero_si256()), 0x08);
  return _mm256_castsi256_si128(packed);
}

// value stored over the eight pixels at out where key is not 0.
LANE_INLINE void KeyedStore(std::uint16_t* out, __m128i value, __m128i key) {
  __m128i* d = reinterpret_cast<__m128i*>(out);
  const __m128i keep = _mm_cmpeq_epi16(key, _mm_setzero_si128());
  _mm_storeu_si128(d, _mm_or_si128(_mm_and_si128(keep, _mm_loadu_si128(d)), _mm_andnot_si128(keep, value)));
}

}  // namespace
LANES_END

LANES_WIDE
namespace {

// GatherPixels for sixteen lanes, each pixel in the low word of its lane.
LANE_INLINE __m512i WideGatherWords(const std::uint16_t* pixels, long long count, __m512i at, __mmask16 mask) {
  const __mmask16 back = _mm512_cmpgt_epi32_mask(at, _mm512_set1_epi32(static_cast<int>(count - 2)));
  const __m512i from = _mm512_mask_sub_epi32(at, back, at, _mm512_set1_epi32(1));
  const __m512i word = _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), mask, from, pixels, 2);
  return _mm512_mask_srli_epi32(word, back, word, 16);
}

// The same sixteen pixels side by side.
LANE_INLINE __m256i WideGatherPixels(const std::uint16_t* pixels, long long count, __m512i at, __mmask16 mask) {
  return _mm512_maskz_cvtepi32_epi16(0xFFFF, WideGatherWords(pixels, count, at, mask));
}

}  // namespace
LANES_END
#endif
