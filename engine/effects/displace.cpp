#include "engine/effects/displace.h"

#include <algorithm>
#include <cstdint>

#include "engine/convert.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/pixel_gather.h"
#include "engine/effects/wide_walk.h"
#include "platform/cpu_lanes.h"

namespace {

// Rows below the current one are still untouched when it reads them, and a
// row reads only its own columns: in place, row by row, is exact.
void DisplacePixels(const EffectFrame& f, int r, int from, int to, int k) {
  const std::uint16_t* src = f.SrcRow(r);
  std::uint16_t* dst = f.DstRow(r);
  const long long pitch = f.dst->pitch, below = f.h - r;
  for (int c = from; c < to; ++c) {
    const std::uint16_t p = src[c];
    long long d = static_cast<long long>(p >> 11) - k;
    d = d >= 0 && d < below ? d : 0;
    const std::uint16_t moved = dst[d * pitch + c];
    dst[c] = p != 0 ? moved : dst[c];
  }
}

}  // namespace

#if defined(__x86_64__)
LANES_AVX2
namespace {

// Eight columns at a time: the rows to read per lane, gathered. Gives the
// columns done, the same on every row; the rest of each row is left to
// DisplacePixels afterwards (it reads and writes only those columns), so
// that no plain code runs inside this one.
int DisplaceLanes(const EffectFrame& f, int k) {
  CountLanePath(LanePlace::kDisplace, LanePath::kAvx2);
  const std::uint16_t* surface = f.dst->pixels;
  const int pitch = f.dst->pitch;
  const long long count = static_cast<long long>(pitch) * f.dst->height;
  // Beyond 31 up or 2^16 down every lane reads its own pixel either way.
  const __m256i kk = _mm256_set1_epi32(ClampRange(k, -65536, 65536));
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), all = _mm256_set1_epi32(-1);
  const int blocks = f.w - f.w % 8;
  for (int r = 0; r < f.h; ++r) {
    const std::uint16_t* src = f.SrcRow(r);
    std::uint16_t* dst = f.DstRow(r);
    const __m256i below = _mm256_set1_epi32(f.h - r);
    const int rowAt = (f.y + r) * pitch + f.x;
    for (int c = 0; c < blocks; c += 8) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + c));
      const __m256i d = _mm256_sub_epi32(_mm256_srli_epi32(_mm256_cvtepu16_epi32(s), 11), kk);
      const __m256i valid =
          _mm256_and_si256(_mm256_cmpgt_epi32(d, _mm256_set1_epi32(-1)), _mm256_cmpgt_epi32(below, d));
      const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(d, valid), _mm256_set1_epi32(pitch)),
                                          _mm256_add_epi32(_mm256_set1_epi32(rowAt + c), lane));
      KeyedStore(dst + c, GatherPixels(surface, count, at, all), s);
    }
  }
  return blocks;
}

}  // namespace
LANES_END

LANES_WIDE
namespace {

// Thirty-two columns at a time without a gather: a block reads one row for
// each red value its opaque pixels have, the lanes of that value under a
// mask. Red values whose row is the pixel's own or outside the frame leave
// the pixel as it is, so they are left out of `reach`.
void DisplaceWide(const EffectFrame& f, int k) {
  CountLanePath(LanePlace::kDisplace, LanePath::kWide);
  const long long pitch = f.dst->pitch;
  const __m512i one = _mm512_set1_epi32(1), none = WideSplat(32);
  for (int r = 0; r < f.h; ++r) {
    const std::uint16_t* src = f.SrcRow(r);
    std::uint16_t* dst = f.DstRow(r);
    // Red values with 1 <= red - k < f.h - r.
    const long long lo = std::max(0LL, 1LL + k), hi = std::min(31LL, f.h - r - 1LL + k);
    if (lo > hi) continue;
    const std::uint32_t reach = static_cast<std::uint32_t>((2ULL << hi) - (1ULL << lo));
    for (int c = 0; c < f.w; c += kWideLanes) {
      const __mmask32 lanes = f.w - c >= kWideLanes ? ~__mmask32{0} : (__mmask32{1} << (f.w - c)) - 1;
      const __m512i s = _mm512_maskz_loadu_epi16(lanes, src + c);
      // Transparent lanes get red 32, which is no value's bit.
      const __m512i red = _mm512_mask_srli_epi16(none, _mm512_test_epi16_mask(s, s), s, 11);
      const __m512i bits =
          _mm512_or_si512(_mm512_sllv_epi32(one, _mm512_cvtepu16_epi32(_mm512_castsi512_si256(red))),
                          _mm512_sllv_epi32(one, _mm512_cvtepu16_epi32(_mm512_extracti64x4_epi64(red, 1))));
      std::uint32_t present = static_cast<std::uint32_t>(_mm512_reduce_or_epi32(bits)) & reach;
      if (present == 0) continue;
      __m512i moved = _mm512_setzero_si512();
      __mmask32 written = 0;
      for (; present != 0; present &= present - 1) {
        const int value = __builtin_ctz(present);
        const __mmask32 m = _mm512_cmpeq_epi16_mask(red, WideSplat(static_cast<unsigned>(value)));
        moved = _mm512_mask_loadu_epi16(moved, m, dst + c + (value - k) * pitch);
        written |= m;
      }
      _mm512_mask_storeu_epi16(dst + c, written, moved);
    }
  }
}

}  // namespace
LANES_END
#endif

namespace {

void Displace(const EffectFrame& f, int k) {
  int done = 0;
#if defined(__x86_64__)
  if (HasWideLanes()) return DisplaceWide(f, k);
  if (HasAvx2() && static_cast<long long>(f.dst->pitch) * f.dst->height >= 2) done = DisplaceLanes(f, k);
#endif
  for (int r = 0; r < f.h; ++r) DisplacePixels(f, r, done, f.w, k);
}

}  // namespace

namespace engDraw {

int PutDisplace(int x, int y, float level, int object, int sx1, int sy1, int sx2, int sy2) {
  const int k = TruncToInt(31.0f - level * 31.0f);
  return OnFrame({x, y, object, sx1, sy1, sx2, sy2}, [k](const EffectFrame& f) { Displace(f, k); });
}

}  // namespace engDraw
