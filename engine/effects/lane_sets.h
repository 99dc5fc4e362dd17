// The lane sets that lane code written once for several sets is built on
// (blur_lanes.h, glow_lanes.h, warp_lanes.h): each set's path, its vector
// types, a register wide, and the few operations that plain vector code
// cannot say.
// PlainSet is the baseline (SSE2 on x86-64, plain code elsewhere); Avx2Set
// and WideSet (AVX-512 F and BW) exist only on x86-64, each in its region.
#pragma once
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/cpu_lanes.h"

namespace {

// The vectors of a set whose registers hold kBytes bytes.
template <int kBytes>
struct LaneVectors {
  typedef std::uint8_t Bytes __attribute__((vector_size(kBytes)));
  typedef std::uint16_t Words __attribute__((vector_size(kBytes)));
  typedef std::uint8_t Half __attribute__((vector_size(kBytes / 2)));  // as many bytes as Words has lanes
  // Doubles, their comparisons, and as many floats and ints beside them.
  typedef double Doubles __attribute__((vector_size(kBytes)));
  typedef long long LongMask __attribute__((vector_size(kBytes)));
  typedef float Floats __attribute__((vector_size(kBytes / 2)));
  typedef int Ints __attribute__((vector_size(kBytes / 2)));
};

struct PlainSet : LaneVectors<16> {
  // The path whose calls a walk on the set counts.
  static constexpr LanePath kPath = LanePath::kPlain;
  // Whether LoadFirst and StoreFirst below take only the first lanes; else
  // the lane code goes through a copy.
  static constexpr bool kMaskedTails = false;

  // Byte sums and differences that stop at 255 and 0.
  static LANE_INLINE Bytes AddSat(Bytes a, Bytes b) {
#if defined(__SSE2__)
    return (Bytes)_mm_adds_epu8((__m128i)a, (__m128i)b);
#else
    const Bytes s = a + b;
    return s < a ? Bytes{} + 255 : s;
#endif
  }
  static LANE_INLINE Bytes SubSat(Bytes a, Bytes b) {
#if defined(__SSE2__)
    return (Bytes)_mm_subs_epu8((__m128i)a, (__m128i)b);
#else
    return a > b ? a - b : Bytes{};
#endif
  }
  // The high halves of the words' products.
  static LANE_INLINE Words MulHigh(Words a, Words b) {
#if defined(__SSE2__)
    return (Words)_mm_mulhi_epu16((__m128i)a, (__m128i)b);
#else
    for (int k = 0; k < 8; ++k) a[k] = static_cast<std::uint16_t>((static_cast<unsigned>(a[k]) * b[k]) >> 16);
    return a;
#endif
  }
  static LANE_INLINE Words Widen(Half h) { return __builtin_convertvector(h, Words); }
  // Words below 128, and 0xFFFF, keep their low byte: the forms of the sets
  // differ on the others (saturating or truncating).
  static LANE_INLINE Half Narrow(Words w) {
#if defined(__SSE2__)
    Half h;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&h), _mm_packs_epi16((__m128i)w, (__m128i)w));
    return h;
#else
    return __builtin_convertvector(w, Half);
#endif
  }
  // Bit i: word lane i is not 0.
  static LANE_INLINE std::uint32_t OpaqueBits(Words p) {
#if defined(__SSE2__)
    const __m128i zero = (__m128i)(p == 0);
    return ~static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(zero, zero))) & 0xFF;
#else
    std::uint32_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= (p[i] != 0 ? 1u : 0u) << i;
    return bits;
#endif
  }
};

}  // namespace

#if defined(__x86_64__)
LANES_AVX2
namespace {

struct Avx2Set : LaneVectors<32> {
  static constexpr LanePath kPath = LanePath::kAvx2;
  static constexpr bool kMaskedTails = false;

  static LANE_INLINE Bytes AddSat(Bytes a, Bytes b) { return (Bytes)_mm256_adds_epu8((__m256i)a, (__m256i)b); }
  static LANE_INLINE Bytes SubSat(Bytes a, Bytes b) { return (Bytes)_mm256_subs_epu8((__m256i)a, (__m256i)b); }
  static LANE_INLINE Words MulHigh(Words a, Words b) { return (Words)_mm256_mulhi_epu16((__m256i)a, (__m256i)b); }
  static LANE_INLINE Words Widen(Half h) { return (Words)_mm256_cvtepu8_epi16((__m128i)h); }
  static LANE_INLINE Half Narrow(Words w) {
    const __m256i packed = _mm256_packs_epi16((__m256i)w, (__m256i)w);
    return (Half)_mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0x08));
  }
  static LANE_INLINE std::uint32_t OpaqueBits(Words p) {
    // Packing keeps each 128-bit half apart: words 0-7 land in bits 0-7, 8-15 in bits 16-23.
    const __m256i zero = (__m256i)(p == 0);
    const std::uint32_t m = ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_packs_epi16(zero, zero)));
    return (m & 0xFF) | (m >> 8 & 0xFF00);
  }

  static LANE_INLINE Floats Sqrt(Floats v) { return (Floats)_mm_sqrt_ps((__m128)v); }
  static LANE_INLINE Doubles Widen(Floats v) { return (Doubles)_mm256_cvtps_pd((__m128)v); }
  static LANE_INLINE Floats Narrow(Doubles v) { return (Floats)_mm256_cvtpd_ps((__m256d)v); }
  // A mask as one bit a lane.
  static LANE_INLINE unsigned DoubleBits(LongMask m) { return static_cast<unsigned>(_mm256_movemask_pd((__m256d)m)); }
  // The instruction's truncation: INT_MIN for NaN and beyond the range.
  static LANE_INLINE Ints TruncOrMin(Floats v) { return (Ints)_mm_cvttps_epi32((__m128)v); }
};

}  // namespace
LANES_END

LANES_WIDE
namespace {

struct WideSet : LaneVectors<64> {
  static constexpr LanePath kPath = LanePath::kWide;
  static constexpr bool kMaskedTails = true;

  static LANE_INLINE Bytes AddSat(Bytes a, Bytes b) { return (Bytes)_mm512_adds_epu8((__m512i)a, (__m512i)b); }
  static LANE_INLINE Bytes SubSat(Bytes a, Bytes b) { return (Bytes)_mm512_subs_epu8((__m512i)a, (__m512i)b); }
  static LANE_INLINE Words MulHigh(Words a, Words b) { return (Words)_mm512_mulhi_epu16((__m512i)a, (__m512i)b); }
  static LANE_INLINE Words Widen(Half h) { return (Words)_mm512_cvtepu8_epi16((__m256i)h); }
  static LANE_INLINE Half Narrow(Words w) { return (Half)_mm512_cvtepi16_epi8((__m512i)w); }
  static LANE_INLINE std::uint32_t OpaqueBits(Words p) { return _mm512_test_epi16_mask((__m512i)p, (__m512i)p); }
  // The first n lanes, loaded with the others 0, or stored; nothing past them is touched.
  static LANE_INLINE Words LoadFirst(const std::uint16_t* from, int n) {
    return (Words)_mm512_maskz_loadu_epi16((1u << n) - 1, from);
  }
  static LANE_INLINE void StoreFirst(std::uint16_t* to, Words v, int n) {
    _mm512_mask_storeu_epi16(to, (1u << n) - 1, (__m512i)v);
  }
  static LANE_INLINE void StoreFirst(std::uint8_t* to, Half v, int n) {
    _mm512_mask_storeu_epi8(to, (1ull << n) - 1, _mm512_castsi256_si512((__m256i)v));
  }

  static LANE_INLINE Floats Sqrt(Floats v) { return (Floats)_mm256_sqrt_ps((__m256)v); }
  static LANE_INLINE Doubles Widen(Floats v) { return (Doubles)_mm512_maskz_cvtps_pd(0xFF, (__m256)v); }
  static LANE_INLINE Floats Narrow(Doubles v) { return (Floats)_mm512_maskz_cvtpd_ps(0xFF, (__m512d)v); }
  static LANE_INLINE unsigned DoubleBits(LongMask m) {
    return static_cast<unsigned>(_mm512_test_epi64_mask((__m512i)m, (__m512i)m));
  }
  static LANE_INLINE Ints TruncOrMin(Floats v) { return (Ints)_mm256_cvttps_epi32((__m256)v); }
};

}  // namespace
LANES_END
#endif
