// The rotated blits' runs eight lanes at a time with AVX2 (see rotate_runs.h).
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/effects/pixel_gather.h"
#include "engine/effects/rotate_runs.h"
#include "platform/cpu_lanes.h"

#if defined(__x86_64__)
#include <immintrin.h>

LANES_AVX2
namespace {

// One axis's walk for eight lanes a step apart: lane k starts k steps on
// (as floor and remainder of k x step / 360) and all move eight steps at a time.
struct LaneSteps {
  __m256i q, r, q8, r8;
};

LaneSteps MakeLaneSteps(long long step) {
  alignas(32) std::int32_t q[8], r[8];
  LaneStarts(step, 8, q, r);
  const QuotientWalk eight(8 * step, 0);
  return {_mm256_load_si256(reinterpret_cast<const __m256i*>(q)),
          _mm256_load_si256(reinterpret_cast<const __m256i*>(r)), _mm256_set1_epi32(static_cast<int>(eight.q)),
          _mm256_set1_epi32(eight.r)};
}

// Eight quotient walks, q less the table's qLo in 32-bit lanes (the lanes
// drawn stay within the table).
struct QuotientLanes {
  __m256i q, r;
};

LANE_INLINE void AddLanes(QuotientLanes& l, __m256i dq, __m256i dr) {
  l.r = _mm256_add_epi32(l.r, dr);
  const __m256i carry = _mm256_cmpgt_epi32(l.r, _mm256_set1_epi32(359));
  l.r = _mm256_sub_epi32(l.r, _mm256_and_si256(carry, _mm256_set1_epi32(360)));
  l.q = _mm256_sub_epi32(_mm256_add_epi32(l.q, dq), carry);
}

LANE_INLINE QuotientLanes StartLanes(const RunAxis& a, const LaneSteps& steps) {
  QuotientLanes l{_mm256_set1_epi32(static_cast<int>(a.walk.q)), _mm256_set1_epi32(a.walk.r)};
  AddLanes(l, steps.q, steps.r);
  return l;
}

// Eight pixels at out from the source offsets `at` of the lanes in `mask`
// (the others read nothing and stay); a source pixel of 0 is transparent.
LANE_INLINE void LaneBlock(std::uint16_t* out, const std::uint16_t* pixels, long long count, __m256i at, __m256i mask) {
  const __m128i source = GatherPixels(pixels, count, at, mask);
  KeyedStore(out, source, source);
}

// The same recoloured: each 5-bit channel (bits 11, 6 and 0 on, as the
// RGB565 surfaces have them) through its table.
LANE_INLINE void RecolouredBlock(std::uint16_t* out, const std::uint16_t* pixels, long long count, __m256i at,
                                 __m256i mask, const RecolourTable& recolour) {
  const __m128i source = GatherPixels(pixels, count, at, mask);
  const __m256i p = _mm256_cvtepu16_epi32(source), five = _mm256_set1_epi32(31);
  const __m256i channel[3] = {_mm256_srli_epi32(p, 11), _mm256_and_si256(_mm256_srli_epi32(p, 6), five),
                              _mm256_and_si256(p, five)};
  __m256i colour = _mm256_setzero_si256();
  for (int ch = 0; ch < 3; ++ch)
    colour = _mm256_or_si256(colour, _mm256_i32gather_epi32(recolour.wide[ch], channel[ch], 4));
  const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(colour, _mm256_setzero_si256()), 0x08);
  KeyedStore(out, _mm256_castsi256_si128(packed), source);
}

// The table entries of eight lanes a step apart: with |step| <= 360 their
// q lie within eight of the lowest, the first lane's (or the last's for a
// falling step), so a load and a permute serve for a gather, and another
// for `part` where U < 0 (kNegative).
template <bool kNegative>
LANE_INLINE __m256i Nearby(const AxisTable& t, const QuotientLanes& l, bool falling) {
  const int base = falling ? _mm256_extract_epi32(l.q, 7) : _mm256_cvtsi256_si32(l.q);
  const __m256i j = _mm256_sub_epi32(l.q, _mm256_set1_epi32(base));
  const __m256i whole =
      _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(t.whole + base)), j);
  if (!kNegative) return whole;
  const __m256i part = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t.part + base));
  return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(part, j), whole,
                            _mm256_cmpeq_epi32(l.r, _mm256_setzero_si256()));
}

// Eight pixels at out from the offsets `at` of the lanes in `mask`, but
// for those whose offset is negative (outside the picture).
template <bool kRecolour>
LANE_INLINE void DrawLanes(std::uint16_t* out, const std::uint16_t* pixels, long long count, __m256i at, __m256i mask,
                           const RecolourTable* recolour) {
  mask = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), at), mask);
  if (kRecolour) return RecolouredBlock(out, pixels, count, at, mask, *recolour);
  LaneBlock(out, pixels, count, at, mask);
}

// A run eight pixels at a time, the last few through a padded copy.
template <bool kRecolour, bool kNegativeU, bool kNegativeV>
void RunLanes(std::uint16_t* out, const std::uint16_t* pixels, long long count, const RunAxis& ru, const RunAxis& rv,
              const LaneSteps steps[2], long long end, const RecolourTable* recolour) {
  QuotientLanes u = StartLanes(ru, steps[0]), v = StartLanes(rv, steps[1]);
  const bool fallingU = ru.step < 0, fallingV = rv.step < 0;
  const __m256i all = _mm256_set1_epi32(-1);
  long long i = 0;
  for (; i + 8 <= end; i += 8) {
    const __m256i at =
        _mm256_add_epi32(Nearby<kNegativeU>(*ru.table, u, fallingU), Nearby<kNegativeV>(*rv.table, v, fallingV));
    DrawLanes<kRecolour>(out + i, pixels, count, at, all, recolour);
    AddLanes(u, steps[0].q8, steps[0].r8);
    AddLanes(v, steps[1].q8, steps[1].r8);
  }
  if (i == end) return;
  const int rest = static_cast<int>(end - i);
  std::uint16_t padded[8] = {};
  const std::size_t bytes = static_cast<std::size_t>(rest) * sizeof(std::uint16_t);
  std::memcpy(padded, out + i, bytes);
  const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  const __m256i at =
      _mm256_add_epi32(Nearby<kNegativeU>(*ru.table, u, fallingU), Nearby<kNegativeV>(*rv.table, v, fallingV));
  DrawLanes<kRecolour>(padded, pixels, count, at, mask, recolour);
  std::memcpy(out + i, padded, bytes);
}

// The runs of a batch.
template <bool kRecolour>
void LaneRuns(const RunSource& source, const std::vector<Run>& runs) {
  const LaneSteps steps[2] = {MakeLaneSteps(source.stepU), MakeLaneSteps(source.stepV)};
  using Walk = void (*)(std::uint16_t*, const std::uint16_t*, long long, const RunAxis&, const RunAxis&,
                        const LaneSteps[2], long long, const RecolourTable*);
  static constexpr Walk kRun[4] = {RunLanes<kRecolour, false, false>, RunLanes<kRecolour, false, true>,
                                   RunLanes<kRecolour, true, false>, RunLanes<kRecolour, true, true>};
  for (const Run& r : runs)
    kRun[r.Walk()](r.out, source.pixels, source.count, r.u, r.v, steps, r.length, source.recolour);
}

}  // namespace

void DrawRunsAvx2(const RunSource& source, const std::vector<Run>& runs) {
  CountLanePath(LanePlace::kRotationRuns, LanePath::kAvx2);
  if (source.recolour) return LaneRuns<true>(source, runs);
  LaneRuns<false>(source, runs);
}
LANES_END
#endif
