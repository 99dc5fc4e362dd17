// The rotated blits' runs sixteen lanes at a time with AVX-512, the walk of
// rotate_avx2.cpp with masks, so the last few pixels need no padded copy;
// and the axis tables sixteen entries at a time (see rotate_runs.h).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/effects/pixel_gather.h"
#include "engine/effects/rotate_runs.h"
#include "platform/cpu_lanes.h"

#if defined(__x86_64__)
#include <immintrin.h>

LANES_WIDE
namespace {

// The entries of Entry sixteen n at a time (n within 32 bits, so m is
// too), for the lanes in `lanes`, kOutside in the others. The division is
// the same IEEE one. The remainder comes from a multiply by 1 / size: in
// floats below 2^22, where the quotient is off by less than a half, so its
// truncation by one at the most either way; else in doubles, whose floor is
// off only where the quotient is whole, by one below.
struct WideEntryMaker {
  __m512i sizes, first, stride;
  __m512d sizeD, perSize;
  __m512 perSizeF;
  const RotateMode* mode;
  float zoom;

  LANE_INLINE __m256i Remainder(__m256i a) const {
    const __m512d d = _mm512_cvtepu32_pd(a);
    const __m512d q = _mm512_roundscale_pd(_mm512_mul_pd(d, perSize), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    return _mm512_cvttpd_epu32(_mm512_sub_pd(d, _mm512_mul_pd(q, sizeD)));
  }

  LANE_INLINE __m512i operator()(long long n, __mmask16 lanes, __mmask16& inside) const {
    const __m512i step = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    __m512i m = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(n)), step);
    if (mode->zoomed) {
      const __m512 f = _mm512_div_ps(_mm512_cvtepi32_ps(m), _mm512_set1_ps(zoom));
      // As TruncToInt: 0 for NaN, the greatest int from 2^31 up.
      m = _mm512_cvttps_epi32(f);
      m = _mm512_mask_mov_epi32(m, _mm512_cmp_ps_mask(f, _mm512_set1_ps(2147483648.0f), _CMP_GE_OQ),
                                _mm512_set1_epi32(INT_MAX));
      m = _mm512_maskz_mov_epi32(_mm512_cmp_ps_mask(f, f, _CMP_ORD_Q), m);
    }
    inside = lanes;
    if (mode->repeat) {
      const __m512i a = _mm512_abs_epi32(m);  // INT_MIN's 2^31 as unsigned
      if (_mm512_cmpge_epu32_mask(a, _mm512_set1_epi32(1 << 22))) {
        m = _mm512_inserti64x4(_mm512_castsi256_si512(Remainder(_mm512_castsi512_si256(a))),
                               Remainder(_mm512_extracti64x4_epi64(a, 1)), 1);
      } else {
        const __m512i q = _mm512_cvttps_epi32(_mm512_mul_ps(_mm512_cvtepi32_ps(a), perSizeF));
        m = _mm512_sub_epi32(a, _mm512_mullo_epi32(q, sizes));
        m = _mm512_mask_add_epi32(m, _mm512_cmplt_epi32_mask(m, _mm512_setzero_si512()), m, sizes);
      }
      m = _mm512_mask_sub_epi32(m, _mm512_cmpge_epi32_mask(m, sizes), m, sizes);
    } else {
      inside = _mm512_mask_cmpge_epi32_mask(lanes, m, _mm512_setzero_si512());
      inside = _mm512_mask_cmplt_epi32_mask(inside, m, sizes);
    }
    return _mm512_mask_mullo_epi32(_mm512_set1_epi32(kOutside), inside, _mm512_add_epi32(first, m), stride);
  }
};

// Both tables sixteen n at a time; a block with q < 0 makes the entries of
// n + 1 too (only the first few blocks of a table can).
void FillTable(AxisTable& t, int size, const RotateMode& mode, float zoom, long long rowStride) {
  const WideEntryMaker make{_mm512_set1_epi32(size),
                            _mm512_set1_epi32(static_cast<int>(t.base)),
                            _mm512_set1_epi32(static_cast<int>(rowStride)),
                            _mm512_set1_pd(size),
                            _mm512_set1_pd(1.0 / size),
                            _mm512_set1_ps(1.0f / static_cast<float>(size)),
                            &mode,
                            zoom};
  const __m512i step = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  auto upTo = [](long long last) {
    return last >= 15 ? __mmask16{0xFFFF} : last < 0 ? __mmask16{0} : static_cast<__mmask16>((2u << last) - 1);
  };
  for (long long n = t.lo; n <= t.hi; n += 16) {
    const __mmask16 lanes = upTo(t.hi - n);
    __mmask16 inside, unused;
    const __m512i entry = make(n, lanes, inside);
    const long long k = n - t.lo + 1;
    _mm512_mask_storeu_epi32(t.whole + k, lanes, entry);
    if (inside) {
      t.validLo = std::min(t.validLo, n + __builtin_ctz(inside));
      t.validHi = std::max(t.validHi, n + 31 - __builtin_clz(inside));
    }
    __m512i entryPart = entry;
    if (n + t.centre < 0) {
      const __mmask16 negative =
          _mm512_cmplt_epi32_mask(step, _mm512_set1_epi32(static_cast<int>(std::min(-(n + t.centre), 16LL))));
      entryPart = _mm512_mask_mov_epi32(entry, negative, make(n + 1, upTo(t.hi - n - 1), unused));
    }
    _mm512_mask_storeu_epi32(t.part + k, lanes, entryPart);
  }
  // k = 0 is n = lo - 1: outside, or n = lo where q < 0.
  if (t.qLo < 0) t.part[0] = t.whole[1];
}

// Where the sixteen lanes of a block fall in an axis's tables, for each
// remainder r of the block's first lane: lane k lies floor((r + k x step) /
// 360) q on from the first lane's, here less `lowest` (the fewest, -15 for
// a falling step) so that all are 0 to 15, entries into the windows of
// sixteen that start there; 16 more takes `part`'s entry, where the lane's
// own remainder is not 0. A lane's entry changes where its remainder becomes
// 0 and where it leaves 0, so there are at most 33 patterns, kept as whole
// vectors (loads, not widening, feed the permutes). Made for one step, and
// kept while calls keep it.
struct WidePattern {
  // For each r: the next block's remainder, the byte offset of r's pattern
  // in `lanes`, and how far the next block's window lies on; one load
  // serves a block's walk.
  struct Step {
    std::uint16_t r, lanes;
    std::int32_t advance;
  };
  long long step = LLONG_MIN;  // none yet
  int lowest = 0;
  Step next[360];
  alignas(64) std::int32_t lanes[33][16];

  void Make(long long newStep) {
    step = newStep;
    lowest = step < 0 ? -15 : 0;
    const QuotientWalk sixteen(16 * step, 0);
    alignas(64) std::int32_t base[16], from[16];
    LaneStarts(step, 16, base, from);
    for (std::int32_t& q : base) q -= lowest;
    const __m512i b = _mm512_load_si512(base), f = _mm512_load_si512(from), one = _mm512_set1_epi32(1);
    const __m512i turn = _mm512_set1_epi32(360);
    int n = -1;
    for (int r = 0; r < 360; ++r) {
      // Lane k's remainder is f + r, less 360 from 360 on; its entry changes
      // where that becomes 0 and where it leaves 0 (at sums 360, 361 and 1).
      const __m512i sum = _mm512_add_epi32(f, _mm512_set1_epi32(r));
      const __mmask16 change = _mm512_cmpeq_epi32_mask(sum, turn) |
                               _mm512_cmpeq_epi32_mask(sum, _mm512_set1_epi32(361)) | _mm512_cmpeq_epi32_mask(sum, one);
      if (r == 0 || change) {
        ++n;
        const __mmask16 over = _mm512_cmpge_epi32_mask(sum, turn);
        const __mmask16 whole =
            _mm512_cmpeq_epi32_mask(_mm512_mask_sub_epi32(sum, over, sum, turn), _mm512_setzero_si512());
        const __m512i q = _mm512_mask_add_epi32(b, over, b, one);
        const __mmask16 part = static_cast<__mmask16>(~whole);
        _mm512_store_si512(lanes[n], _mm512_mask_add_epi32(q, part, q, _mm512_set1_epi32(16)));
      }
      const int to = r + sixteen.r, carry = to >= 360;
      next[r] = {static_cast<std::uint16_t>(to - 360 * carry), static_cast<std::uint16_t>(n * sizeof lanes[0]),
                 static_cast<std::int32_t>(sixteen.q) + carry};
    }
  }
};

// The pattern of a step for axis 0 or 1, made again only when the step changes.
const WidePattern& PatternFor(int axis, long long step) {
  static WidePattern kept[2];
  if (kept[axis].step != step) kept[axis].Make(step);
  return kept[axis];
}

// The walk of a run's first lanes, block by block: the window in `whole`
// (`part`'s lies `apart` on) and the remainder's step.
struct WideWalk {
  const std::int32_t* window;
  std::ptrdiff_t apart;
  std::uint64_t step;  // next[r], as one word: one load serves the block
  // The block's entries: the windows rearranged by the pattern of the first
  // lane's remainder. Where U >= 0 `part` is `whole`, and one window serves
  // (the permute reads the low four bits of the pattern).
  template <bool kNegative>
  LANE_INLINE __m512i Entries(const WidePattern& p) const {
    const char* lanes = reinterpret_cast<const char*>(p.lanes) + ((step >> 16) & 0xFFFF);
    const __m512i pattern = _mm512_load_si512(lanes);
    if (!kNegative) return _mm512_permutexvar_epi32(pattern, _mm512_loadu_si512(window));
    return _mm512_permutex2var_epi32(_mm512_loadu_si512(window), pattern, _mm512_loadu_si512(window + apart));
  }
  LANE_INLINE void Next(const WidePattern& p) {
    window += static_cast<std::int32_t>(step >> 32);
    std::memcpy(&step, &p.next[step & 0xFFFF], sizeof step);
  }
  static LANE_INLINE WideWalk Start(const WidePattern& p, const RunAxis& a) {
    WideWalk w{a.table->whole + (a.walk.q + p.lowest), a.table->part - a.table->whole, 0};
    std::memcpy(&w.step, &p.next[a.walk.r], sizeof w.step);
    return w;
  }
};

// The pixels at offsets `at` for the lanes in `mask`, as GatherPixels does,
// in the first sixteen words (the word permute is one step, the narrowing two).
LANE_INLINE __m512i WidePixels(const std::uint16_t* pixels, long long count, __m512i at, __mmask16 mask) {
  const __m512i low = _mm512_setr_epi32(0x00020000, 0x00060004, 0x000A0008, 0x000E000C, 0x00120010, 0x00160014,
                                        0x001A0018, 0x001E001C, 0, 0, 0, 0, 0, 0, 0, 0);
  return _mm512_permutexvar_epi16(low, WideGatherWords(pixels, count, at, mask));
}

// The first sixteen words of value over the lanes in `mask` at out where
// those of key are not 0.
LANE_INLINE void WideKeyedStore(std::uint16_t* out, __m512i value, __m512i key, __mmask16 mask) {
  _mm512_mask_storeu_epi16(out, _mm512_mask_test_epi16_mask(mask, key, key), value);
}

// Sixteen pixels, recoloured: each 5-bit channel through its table of 32
// words by one permute (which reads only the index's low five bits).
template <bool kRecolour>
LANE_INLINE void WideBlock(std::uint16_t* out, const std::uint16_t* pixels, long long count, __m512i at, __mmask16 mask,
                           const RecolourTable* recolour) {
  const __m512i p = WidePixels(pixels, count, at, mask);
  if (!kRecolour) return WideKeyedStore(out, p, p, mask);
  const __m512i colour = _mm512_or_si512(
      _mm512_permutexvar_epi16(_mm512_srli_epi16(p, 11), _mm512_loadu_si512(recolour->part[0])),
      _mm512_or_si512(_mm512_permutexvar_epi16(_mm512_srli_epi16(p, 6), _mm512_loadu_si512(recolour->part[1])),
                      _mm512_permutexvar_epi16(p, _mm512_loadu_si512(recolour->part[2]))));
  WideKeyedStore(out, colour, p, mask);
}

// What the wide runs of a call share.
struct WideContext {
  const std::uint16_t* pixels;
  long long count;
  const WidePattern* patterns[2];
  const RecolourTable* recolour;
};

// A block of sixteen pixels at out, `left` of them in the run, from the
// offsets `at`: those below 0 lie outside the picture.
template <bool kRecolour>
LANE_INLINE void WideRunBlock(std::uint16_t* out, const std::uint16_t* pixels, long long count, long long left,
                              __m512i at, const RecolourTable* recolour) {
  const __mmask16 tail = left >= 16 ? __mmask16{0xFFFF} : static_cast<__mmask16>((1u << left) - 1);
  const __mmask16 mask = _mm512_mask_cmpge_epi32_mask(tail, at, _mm512_setzero_si512());
  WideBlock<kRecolour>(out, pixels, count, at, mask, recolour);
}

// The stores to the pixels might reach anything as far as the compiler
// knows, so what the loop reads from memory is copied to locals first.
template <bool kRecolour, bool kNegativeU, bool kNegativeV>
LANE_INLINE void RunWide(const WideContext& c, const Run& run) {
  const WidePattern &pu = *c.patterns[0], &pv = *c.patterns[1];
  const std::uint16_t* const pixels = c.pixels;
  std::uint16_t* const out = run.out;
  const long long count = c.count, end = run.length;
  const RecolourTable* const recolour = c.recolour;
  WideWalk u = WideWalk::Start(pu, run.u), v = WideWalk::Start(pv, run.v);
  long long i = 0;
  const long long whole = end - end % 16;
  // Several blocks a turn keep more gathers in flight.
#pragma GCC unroll 4
  for (; i < whole; i += 16) {
    const __m512i at = _mm512_add_epi32(u.Entries<kNegativeU>(pu), v.Entries<kNegativeV>(pv));
    WideRunBlock<kRecolour>(out + i, pixels, count, 16, at, recolour);
    u.Next(pu);
    v.Next(pv);
  }
  if (i == end) return;
  const __m512i at = _mm512_add_epi32(u.Entries<kNegativeU>(pu), v.Entries<kNegativeV>(pv));
  WideRunBlock<kRecolour>(out + i, pixels, count, end - i, at, recolour);
}

// The runs of a batch in one loop, so that the next run's first gathers
// start while the last ones finish.
template <bool kRecolour>
void WideRuns(const WideContext& c, const std::vector<Run>& runs) {
  static constexpr void (*kRun[4])(const WideContext&, const Run&) = {
      RunWide<kRecolour, false, false>, RunWide<kRecolour, false, true>, RunWide<kRecolour, true, false>,
      RunWide<kRecolour, true, true>};
  for (const Run& r : runs) kRun[r.Walk()](c, r);
}

}  // namespace

void DrawRunsWide(const RunSource& source, const std::vector<Run>& runs) {
  CountLanePath(LanePlace::kRotationRuns, LanePath::kWide);
  const WideContext c{
      source.pixels, source.count, {&PatternFor(0, source.stepU), &PatternFor(1, source.stepV)}, source.recolour};
  if (source.recolour) return WideRuns<true>(c, runs);
  WideRuns<false>(c, runs);
}

void FillTableWide(AxisTable& t, int size, const RotateMode& mode, float zoom, long long rowStride) {
  CountLanePath(LanePlace::kRotationTables, LanePath::kWide);
  FillTable(t, size, mode, zoom, rowStride);
}
LANES_END
#endif
