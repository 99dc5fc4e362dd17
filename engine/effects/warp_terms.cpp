#include "engine/effects/warp_terms.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/cpu_lanes.h"

void ExactWarpTerms(const WarpRow& row, int j, float& e, float& wave) {
  const float nx2 = row.nx2[j];
  e = static_cast<float>(std::exp(static_cast<double>(row.ny2 - nx2)));
  const float rho = static_cast<float>(std::sqrt(static_cast<double>(nx2 + row.ny2)));
  wave = static_cast<float>(std::cos(static_cast<double>(rho * row.frequency)));
}

double ExpTerm(float v) {
  if (!(std::fabs(v) <= 8.0f)) return std::nan("");
  return std::exp(static_cast<double>(v));
}

namespace {

int ExactTerms(const WarpRow& row, int first, int end, float* e, float* wave) {
  for (int j = first; j < end; ++j) ExactWarpTerms(row, j, e[j], wave[j]);
  return end - first;
}

int ExactOffsets(const WarpRow& row, int first, int end, int* x, int* y) {
  for (int j = first; j < end; ++j) {
    float e, wave;
    ExactWarpTerms(row, j, e, wave);
    if (x) x[j] = WarpX(row, j);
    y[j] = WarpY(row, e, wave);
  }
  return end - first;
}

#if defined(__x86_64__)
// π/2 in three parts: the first two of 35 bits, so that k times them is exact
// for k below 2^18.
constexpr double kHalfPi1 = 0x1.921fb5444p+0;
constexpr double kHalfPi2 = 0x1.68c234c4cp-39;
constexpr double kHalfPi3 = 0x1.98a2e03707345p-77;
constexpr double kOneOverPi = 0x1.45f306dc9c883p-2;
constexpr double kRoundShift = 0x1.8p52;  // whole numbers on both sides
constexpr double kCosLimit = 0x1p18;
constexpr double kWaveLeast = 0x1p-40;
// Of a double's 52 fraction bits a float drops 29.
constexpr long long kDroppedBits = (1LL << 29) - 1, kHalfDropped = 1LL << 28;
constexpr long long kMidpointUlps = 1 << 7;

constexpr double Taylor(int power) {
  double factorial = 1.0;
  for (int i = 2; i <= power; ++i) factorial *= i;
  return (power / 2 % 2 ? -1.0 : 1.0) / factorial;
}
// sin t / t to t^18.
constexpr double kSinTaylor[] = {Taylor(1),  Taylor(3),  Taylor(5),  Taylor(7),  Taylor(9),
                                 Taylor(11), Taylor(13), Taylor(15), Taylor(17), Taylor(19)};
#endif

}  // namespace

#if defined(__x86_64__)
// Doubles fill a register; the floats and ints beside them are as many lanes.
#define WARP_LANE_TYPES(bytes)                                        \
  typedef double Doubles __attribute__((vector_size(bytes)));         \
  typedef float Floats __attribute__((vector_size((bytes) / 2)));     \
  typedef long long LongMask __attribute__((vector_size(bytes)));     \
  typedef int Ints __attribute__((vector_size((bytes) / 2)))

// Everything up to LANES_END is compiled for AVX2: four lanes.
LANES_BEGIN("avx2")
namespace warp_avx2 {
WARP_LANE_TYPES(32);
LANE_INLINE Floats Sqrt(Floats v) { return (Floats)_mm_sqrt_ps((__m128)v); }
LANE_INLINE Doubles Widen(Floats v) { return (Doubles)_mm256_cvtps_pd((__m128)v); }
LANE_INLINE Floats Narrow(Doubles v) { return (Floats)_mm256_cvtpd_ps((__m256d)v); }
LANE_INLINE unsigned DoubleBits(LongMask m) { return static_cast<unsigned>(_mm256_movemask_pd((__m256d)m)); }
LANE_INLINE Ints TruncOrMin(Floats v) { return (Ints)_mm_cvttps_epi32((__m128)v); }
#include "engine/effects/warp_lanes.h"
}  // namespace warp_avx2
LANES_END

// And for AVX-512 F: eight lanes.
LANES_BEGIN("avx512f")
namespace warp_wide {
WARP_LANE_TYPES(64);
LANE_INLINE Floats Sqrt(Floats v) { return (Floats)_mm256_sqrt_ps((__m256)v); }
// The zero-masked forms: GCC 12 warns of the plain ones' undefined fill.
LANE_INLINE Doubles Widen(Floats v) { return (Doubles)_mm512_maskz_cvtps_pd(0xFF, (__m256)v); }
LANE_INLINE Floats Narrow(Doubles v) { return (Floats)_mm512_maskz_cvtpd_ps(0xFF, (__m512d)v); }
LANE_INLINE unsigned DoubleBits(LongMask m) {
  return static_cast<unsigned>(_mm512_test_epi64_mask((__m512i)m, (__m512i)m));
}
LANE_INLINE Ints TruncOrMin(Floats v) { return (Ints)_mm256_cvttps_epi32((__m256)v); }
#include "engine/effects/warp_lanes.h"
}  // namespace warp_wide
LANES_END
#undef WARP_LANE_TYPES
#endif

int WarpTerms(const WarpRow& row, int first, int end, float* e, float* wave) {
#if defined(__x86_64__)
  if (HasWideLanes()) return warp_wide::Terms(row, first, end, e, wave);
  if (HasAvx2()) return warp_avx2::Terms(row, first, end, e, wave);
#endif
  return ExactTerms(row, first, end, e, wave);
}

int WarpOffsets(const WarpRow& row, int first, int end, int* x, int* y) {
#if defined(__x86_64__)
  if (HasWideLanes()) return warp_wide::Offsets(row, first, end, x, y);
  if (HasAvx2()) return warp_avx2::Offsets(row, first, end, x, y);
#endif
  return ExactOffsets(row, first, end, x, y);
}
