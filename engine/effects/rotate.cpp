#include "engine/effects/rotate.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/convert.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/pixel_gather.h"
#include "engine/effects/repeated_sum.h"
#include "engine/effects/wide_walk.h"
#include "engine/object_table.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "platform/cpu_lanes.h"
#include "platform/surface.h"

namespace {

struct RectArgs {
  int x1, y1, x2, y2;
  int sx1, sy1, sx2, sy2;
};

// What sets the five rotated blits apart.
struct RotateMode {
  bool repeat;        // the source tiles the rectangle instead of ending
  bool zoomed;        // source coordinates are divided by the zoom factors
  bool centreZoomed;  // the centring offset uses the zoomed source width
  float zoomX, zoomXStep, zoomY, zoomYStep;
  bool recolour;
  float scale[3];
};

// An offset that marks a coordinate outside the picture: with any real
// offset (below kMaxSurfaceSide^2, 2^28) added, the sum stays negative, and
// two of them make INT32_MIN.
constexpr std::int32_t kOutside = -(1 << 30);
static_assert(static_cast<long long>(plat::kMaxSurfaceSide) * plat::kMaxSurfaceSide <= -kOutside,
              "kOutside plus a pixel's offset stays negative");

// An axis's source coordinate for each integer coordinate n = trunc(U / 360)
// less the centring offset, over the n a call (or a row, when the zoom
// changes from row to row) can reach: a pixel offset into the picture, ready
// to add (below 2^28: see kOutside), or kOutside.
// Without repeat the n that land inside the picture form one interval, as
// the map is monotone in n.
// The walks move q = floor(U / 360) and the remainder r, and trunc(U / 360)
// is q, or q + 1 where U < 0 and r != 0. So the entries are kept by q twice:
// `whole`[k] for r = 0, `part`[k] for r != 0 (k = q - qLo). A walk then goes
// on the same way on both sides of U = 0.
struct AxisTable {
  static constexpr int kRoom = 32;
  long long lo = 0, hi = -1;            // the n covered
  long long validLo = 0, validHi = -1;  // the n inside the picture
  long long base = 0;                   // the picture's first row or column
  long long centre = 0;
  long long qLo = 0;  // lo + centre - 1, the q of k = 0; k runs to hi - lo + 1
  std::int32_t *whole = nullptr, *part = nullptr;

  // Room on either side of both, marked outside, for the lanes' windows (see
  // Nearby and WideWalk): a block's first lane lies within the q covered,
  // and its window reaches 15 entries on from there, or back.
  void Build(std::vector<std::int32_t>& storage, long long nLo, long long nHi, long long centreOffset, int size,
             const RotateMode& mode, float zoom, long long first, long long rowStride) {
    lo = nLo, hi = nHi, base = first, centre = centreOffset, qLo = lo + centre - 1;
    const long long count = hi - lo + 2, span = count + 2 * kRoom;
    whole = Scratch(storage, static_cast<std::size_t>(2 * span)) + kRoom;
    part = whole + span;
    for (std::int32_t* t : {whole, part}) {
      std::fill(t - kRoom, t + 1, kOutside);
      std::fill(t + count, t + count + kRoom, kOutside);
    }
    validLo = hi + 1, validHi = lo - 1;
#if defined(__x86_64__)
    if (HasWideLanes() && lo >= INT_MIN && hi <= INT_MAX - 17) return FillWide(size, mode, zoom, rowStride);
#endif
    for (long long n = lo; n <= hi; ++n) whole[n - lo + 1] = Entry(n, size, mode, zoom, rowStride);
    // r != 0 with q < 0 takes the entry of n + 1.
    const long long negative = std::clamp(-qLo, 0LL, count);
    std::copy(whole + 1, whole + negative + 1, part);
    std::copy(whole + negative, whole + count, part + negative);
  }

  std::int32_t Entry(long long n, int size, const RotateMode& mode, float zoom, long long rowStride) {
    long long m = mode.zoomed ? TruncToInt(static_cast<float>(n) / zoom) : n;
    if (mode.repeat) {
      // 32-bit division where it reaches: several times quicker than 64-bit.
      const long long a = std::llabs(m);
      m = a <= UINT32_MAX ? static_cast<std::uint32_t>(a) % static_cast<std::uint32_t>(size) : a % size;
    } else if (m < 0 || m >= size) {
      return kOutside;
    }
    validLo = std::min(validLo, n), validHi = std::max(validHi, n);
    return static_cast<std::int32_t>((base + m) * rowStride);
  }

#if defined(__x86_64__)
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

    WIDE_LANES __m256i Remainder(__m256i a) const {
      const __m512d d = _mm512_cvtepu32_pd(a);
      const __m512d q = _mm512_roundscale_pd(_mm512_mul_pd(d, perSize), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
      return _mm512_cvttpd_epu32(_mm512_sub_pd(d, _mm512_mul_pd(q, sizeD)));
    }

    WIDE_LANES __m512i operator()(long long n, __mmask16 lanes, __mmask16& inside) const {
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
  WIDE_LANES void FillWide(int size, const RotateMode& mode, float zoom, long long rowStride) {
    const WideEntryMaker make{_mm512_set1_epi32(size),
                              _mm512_set1_epi32(static_cast<int>(base)),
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
    for (long long n = lo; n <= hi; n += 16) {
      const __mmask16 lanes = upTo(hi - n);
      __mmask16 inside, unused;
      const __m512i entry = make(n, lanes, inside);
      const long long k = n - lo + 1;
      _mm512_mask_storeu_epi32(whole + k, lanes, entry);
      if (inside) {
        validLo = std::min(validLo, n + __builtin_ctz(inside));
        validHi = std::max(validHi, n + 31 - __builtin_clz(inside));
      }
      __m512i entryPart = entry;
      if (n + centre < 0) {
        const __mmask16 negative = _mm512_cmplt_epi32_mask(
            step, _mm512_set1_epi32(static_cast<int>(std::min(-(n + centre), 16LL))));
        entryPart = _mm512_mask_mov_epi32(entry, negative, make(n + 1, upTo(hi - n - 1), unused));
      }
      _mm512_mask_storeu_epi32(part + k, lanes, entryPart);
    }
    // k = 0 is n = lo - 1: outside, or n = lo where q < 0.
    if (qLo < 0) part[0] = whole[1];
  }
#endif
};

// floor(U / 360) as q and U - 360 q as r for U = u, u + step, u + 2 step...,
// moved one step at a time without a division. The first quotients come from
// a multiply by 1 / 360, off by less than one for any |U| below 2^52 (those
// here stay below 2^43), and a correction.
struct QuotientWalk {
  long long q, qStep;
  int r, rStep;
  QuotientWalk(long long u, long long step) {
    Split(u, q, r);
    Split(step, qStep, rStep);
  }
  static void Split(long long u, long long& q, int& r) {
    q = static_cast<long long>(static_cast<double>(u) * (1.0 / 360.0)) - (u < 0);
    long long rest = u - 360 * q;
    const bool over = rest >= 360;
    q += over, rest -= over ? 360 : 0;
    const bool under = rest < 0;
    q -= under, rest += under ? 360 : 0;
    r = static_cast<int>(rest);
  }
  void Next() {
    r += rStep;
    const int carry = r >= 360;
    r -= 360 * carry;
    q += qStep + carry;
  }
};

// n(i) = trunc(U(i) / 360) - centre along a row, U(i) = start + i x step.
struct AxisLine {
  long long start, step, centre;
  long long N(long long i) const { return (start + i * step) / 360 - centre; }
};

// The U with trunc(U / 360) less the centring offset within a table's valid
// n, or false where there are none.
bool ValidBounds(const AxisTable& t, long long& uMin, long long& uMax) {
  if (t.validLo > t.validHi) return false;
  const long long l = t.validLo + t.centre, h = t.validHi + t.centre;
  uMin = l > 0 ? 360 * l : 360 * l - 359, uMax = h >= 0 ? 360 * h + 359 : 360 * h;
  return true;
}

// Narrows columns [iBeg, iEnd) and rows [jBeg, jEnd) to the box around the
// pixels whose source lies inside the picture on both axes, with two pixels
// or three to spare (the tables mark the rest), or gives false if none are
// left. u0 and v0 are row 0's lines: U = U0 + i c - j s and V = V0 + i s + j c,
// so the pixels within the bounds of U and V form a parallelogram, whose
// corners give the box.
bool ClipToPicture(const AxisLine& u0, const AxisLine& v0, const AxisTable& tu, const AxisTable& tv, long long& iBeg,
                   long long& iEnd, long long& jBeg, long long& jEnd) {
  long long u[2], v[2];
  if (!ValidBounds(tu, u[0], u[1]) || !ValidBounds(tv, v[0], v[1])) return false;
  const double c = static_cast<double>(u0.step), s = static_cast<double>(v0.step), det = c * c + s * s;
  double iLo = HUGE_VAL, iHi = -HUGE_VAL, jLo = HUGE_VAL, jHi = -HUGE_VAL;
  for (long long uu : u) {
    for (long long vv : v) {
      // Exact below 2^53: |U| is below 2^43.
      const double du = static_cast<double>(uu - u0.start), dv = static_cast<double>(vv - v0.start);
      const double i = (du * c + dv * s) / det, j = (dv * c - du * s) / det;
      iLo = std::min(iLo, i), iHi = std::max(iHi, i), jLo = std::min(jLo, j), jHi = std::max(jHi, j);
    }
  }
  auto narrow = [](double lo, double hi, long long& first, long long& end) {
    const double from = static_cast<double>(first), to = static_cast<double>(end);
    first = static_cast<long long>(std::clamp(lo - 2.0, from, to));
    end = static_cast<long long>(std::clamp(hi + 3.0, from, to));
    return first < end;
  };
  return narrow(iLo, iHi, iBeg, iEnd) && narrow(jLo, jHi, jBeg, jEnd);
}

// Per-channel colour scales as 16-bit patterns: not clamped, so a channel
// lifted past 31 carries into its neighbour as the scaled sum always did.
struct RecolourTable {
  std::uint16_t part[3][32];
  std::int32_t wide[3][32];  // the same, for the lanes' gathers
  explicit RecolourTable(const float scale[3]) {
    const unsigned shift[3] = {RedShift5, GreenShift5, BlueShift5};
    for (int ch = 0; ch < 3; ++ch) {
      for (int c = 0; c < 32; ++c) {
        part[ch][c] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(TruncToInt(c * scale[ch])) << shift[ch]);
        wide[ch][c] = part[ch][c];
      }
    }
  }
  std::uint16_t operator()(std::uint16_t p) const {
    const std::uint8_t* c = ComponentTable[p];
    return part[0][c[0]] | part[1][c[1]] | part[2][c[2]];
  }
};

// One axis over a run of a row.
struct RunAxis {
  const AxisTable* table;
  QuotientWalk walk;  // of U from the run's first pixel, q less the table's qLo
  long long step;
  bool negative;  // U < 0 somewhere in the run: elsewhere `part` is `whole`
};

// The drawn part of a row, drawn with others in a batch.
struct Run {
  std::uint16_t* out;  // its first pixel
  long long length;
  RunAxis u, v;
  // Which of the four walks of a lane path draws it: by the axes with U < 0,
  // as {neither, V, U, both}.
  int Walk() const { return 2 * u.negative + v.negative; }
};

// The pixels of a run, one at a time. Every n met is in the tables; those
// outside the picture give a negative offset and draw nothing.
template <bool kRecolour>
void RunPixels(std::uint16_t* out, const std::uint16_t* pixels, RunAxis u, RunAxis v, long long length,
               const RecolourTable* recolour) {
  const std::int32_t* const tu[2] = {u.table->whole, u.table->part};
  const std::int32_t* const tv[2] = {v.table->whole, v.table->part};
  for (long long i = 0; i < length; ++i) {
    const std::int32_t at = tu[u.walk.r != 0][u.walk.q] + tv[v.walk.r != 0][v.walk.q];
    u.walk.Next();
    v.walk.Next();
    if (at < 0) continue;
    const std::uint16_t p = pixels[at];
    // Transparency is the source's: a recoloured pixel may well be 0.
    if (p != 0) out[i] = kRecolour ? (*recolour)(p) : p;
  }
}

#if defined(__x86_64__)
// The lane helpers are inlined into the run walk: their vectors stay in registers.
#define LANES __attribute__((target("avx2"), always_inline)) inline

// One axis's walk for eight lanes a step apart: lane k starts k steps on
// (as floor and remainder of k x step / 360) and all move eight steps at a time.
struct LaneSteps {
  __m256i q, r, q8, r8;
};

__attribute__((target("avx2"))) LaneSteps MakeLaneSteps(long long step) {
  alignas(32) std::int32_t q[8], r[8];
  for (int k = 0; k < 8; ++k) {
    const QuotientWalk w(k * step, 0);
    q[k] = static_cast<std::int32_t>(w.q), r[k] = w.r;
  }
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

LANES void AddLanes(QuotientLanes& l, __m256i dq, __m256i dr) {
  l.r = _mm256_add_epi32(l.r, dr);
  const __m256i carry = _mm256_cmpgt_epi32(l.r, _mm256_set1_epi32(359));
  l.r = _mm256_sub_epi32(l.r, _mm256_and_si256(carry, _mm256_set1_epi32(360)));
  l.q = _mm256_sub_epi32(_mm256_add_epi32(l.q, dq), carry);
}

LANES QuotientLanes StartLanes(const RunAxis& a, const LaneSteps& steps) {
  QuotientLanes l{_mm256_set1_epi32(static_cast<int>(a.walk.q)), _mm256_set1_epi32(a.walk.r)};
  AddLanes(l, steps.q, steps.r);
  return l;
}

// Eight pixels at out from the source offsets `at` of the lanes in `mask`
// (the others read nothing and stay); a source pixel of 0 is transparent.
LANES void LaneBlock(std::uint16_t* out, const std::uint16_t* pixels, long long count, __m256i at, __m256i mask) {
  const __m128i source = GatherPixels(pixels, count, at, mask);
  KeyedStore(out, source, source);
}

// The same recoloured: each 5-bit channel (bits 11, 6 and 0 on, as the
// RGB565 surfaces have them) through its table.
LANES void RecolouredBlock(std::uint16_t* out, const std::uint16_t* pixels, long long count, __m256i at, __m256i mask,
                           const RecolourTable& recolour) {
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
LANES __m256i Nearby(const AxisTable& t, const QuotientLanes& l, bool falling) {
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
LANES void DrawLanes(std::uint16_t* out, const std::uint16_t* pixels, long long count, __m256i at, __m256i mask,
                     const RecolourTable* recolour) {
  mask = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), at), mask);
  if (kRecolour) return RecolouredBlock(out, pixels, count, at, mask, *recolour);
  LaneBlock(out, pixels, count, at, mask);
}

// A run eight pixels at a time, the last few through a padded copy.
template <bool kRecolour, bool kNegativeU, bool kNegativeV>
__attribute__((target("avx2"))) void RunLanes(std::uint16_t* out, const std::uint16_t* pixels, long long count,
                                              const RunAxis& ru, const RunAxis& rv, const LaneSteps steps[2],
                                              long long end, const RecolourTable* recolour) {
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
void LaneRuns(const std::vector<Run>& runs, const std::uint16_t* pixels, long long count, const LaneSteps steps[2],
              const RecolourTable* recolour) {
  using Walk = void (*)(std::uint16_t*, const std::uint16_t*, long long, const RunAxis&, const RunAxis&,
                        const LaneSteps[2], long long, const RecolourTable*);
  static constexpr Walk kRun[4] = {RunLanes<kRecolour, false, false>, RunLanes<kRecolour, false, true>,
                                   RunLanes<kRecolour, true, false>, RunLanes<kRecolour, true, true>};
  for (const Run& r : runs)
    kRun[r.Walk()](r.out, pixels, count, r.u, r.v, steps, r.length, recolour);
}

#undef LANES

// Sixteen lanes with AVX-512: the walk of RunLanes with masks, so the last
// few pixels need no padded copy.
#define WIDE_ROTATE WIDE_LANES __attribute__((always_inline)) inline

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

  WIDE_LANES void Make(long long newStep) {
    step = newStep;
    lowest = step < 0 ? -15 : 0;
    const QuotientWalk sixteen(16 * step, 0);
    alignas(64) std::int32_t base[16], from[16];
    for (int k = 0; k < 16; ++k) {
      const QuotientWalk w(k * step, 0);
      base[k] = static_cast<std::int32_t>(w.q) - lowest, from[k] = w.r;
    }
    const __m512i b = _mm512_load_si512(base), f = _mm512_load_si512(from), one = _mm512_set1_epi32(1);
    const __m512i turn = _mm512_set1_epi32(360);
    int n = -1;
    for (int r = 0; r < 360; ++r) {
      // Lane k's remainder is f + r, less 360 from 360 on; its entry changes
      // where that becomes 0 and where it leaves 0 (at sums 360, 361 and 1).
      const __m512i sum = _mm512_add_epi32(f, _mm512_set1_epi32(r));
      const __mmask16 change = _mm512_cmpeq_epi32_mask(sum, turn) |
                               _mm512_cmpeq_epi32_mask(sum, _mm512_set1_epi32(361)) |
                               _mm512_cmpeq_epi32_mask(sum, one);
      if (r == 0 || change) {
        ++n;
        const __mmask16 over = _mm512_cmpge_epi32_mask(sum, turn);
        const __mmask16 whole = _mm512_cmpeq_epi32_mask(_mm512_mask_sub_epi32(sum, over, sum, turn),
                                                        _mm512_setzero_si512());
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
  WIDE_ROTATE __m512i Entries(const WidePattern& p) const {
    const char* lanes = reinterpret_cast<const char*>(p.lanes) + ((step >> 16) & 0xFFFF);
    const __m512i pattern = _mm512_load_si512(lanes);
    if (!kNegative) return _mm512_permutexvar_epi32(pattern, _mm512_loadu_si512(window));
    return _mm512_permutex2var_epi32(_mm512_loadu_si512(window), pattern, _mm512_loadu_si512(window + apart));
  }
  WIDE_ROTATE void Next(const WidePattern& p) {
    window += static_cast<std::int32_t>(step >> 32);
    std::memcpy(&step, &p.next[step & 0xFFFF], sizeof step);
  }
  WIDE_ROTATE static WideWalk Start(const WidePattern& p, const RunAxis& a) {
    WideWalk w{a.table->whole + (a.walk.q + p.lowest), a.table->part - a.table->whole, 0};
    std::memcpy(&w.step, &p.next[a.walk.r], sizeof w.step);
    return w;
  }
};

// The pixels at offsets `at` for the lanes in `mask`, as GatherPixels does,
// in the first sixteen words (the word permute is one step, the narrowing two).
WIDE_ROTATE __m512i WidePixels(const std::uint16_t* pixels, long long count, __m512i at, __mmask16 mask) {
  const __m512i low = _mm512_setr_epi32(0x00020000, 0x00060004, 0x000A0008, 0x000E000C, 0x00120010, 0x00160014,
                                        0x001A0018, 0x001E001C, 0, 0, 0, 0, 0, 0, 0, 0);
  return _mm512_permutexvar_epi16(low, WideGatherWords(pixels, count, at, mask));
}

// The first sixteen words of value over the lanes in `mask` at out where
// those of key are not 0.
WIDE_ROTATE void WideKeyedStore(std::uint16_t* out, __m512i value, __m512i key, __mmask16 mask) {
  _mm512_mask_storeu_epi16(out, _mm512_mask_test_epi16_mask(mask, key, key), value);
}

// Sixteen pixels, recoloured: each 5-bit channel through its table of 32
// words by one permute (which reads only the index's low five bits).
template <bool kRecolour>
WIDE_ROTATE void WideBlock(std::uint16_t* out, const std::uint16_t* pixels, long long count, __m512i at, __mmask16 mask,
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
WIDE_ROTATE void WideRunBlock(std::uint16_t* out, const std::uint16_t* pixels, long long count, long long left,
                              __m512i at, const RecolourTable* recolour) {
  const __mmask16 tail = left >= 16 ? __mmask16{0xFFFF} : static_cast<__mmask16>((1u << left) - 1);
  const __mmask16 mask = _mm512_mask_cmpge_epi32_mask(tail, at, _mm512_setzero_si512());
  WideBlock<kRecolour>(out, pixels, count, at, mask, recolour);
}

// The stores to the pixels might reach anything as far as the compiler
// knows, so what the loop reads from memory is copied to locals first.
template <bool kRecolour, bool kNegativeU, bool kNegativeV>
WIDE_ROTATE void RunWide(const WideContext& c, const Run& run) {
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
WIDE_LANES void WideRuns(const WideContext& c, const std::vector<Run>& runs) {
  static constexpr void (*kRun[4])(const WideContext&, const Run&) = {
      RunWide<kRecolour, false, false>, RunWide<kRecolour, false, true>, RunWide<kRecolour, true, false>,
      RunWide<kRecolour, true, true>};
  for (const Run& r : runs) kRun[r.Walk()](c, r);
}

#undef WIDE_ROTATE

#endif

// How the runs are drawn: sixteen lanes at a time with AVX-512, eight with
// AVX2 (where the picture has two pixels or more), else one pixel at a time.
struct RunPath {
  bool lanes = false;
  bool wide = false;
  long long count;  // the picture's pixels
  const RecolourTable* recolour;
#if defined(__x86_64__)
  LaneSteps steps[2];
  WideContext context;
#endif
  RunPath(long long stepU, long long stepV, const plat::Surface* from, const RecolourTable* recolourTable)
      : count(static_cast<long long>(from->pitch) * from->height),
        recolour(recolourTable) {
#if defined(__x86_64__)
    lanes = HasAvx2() && count >= 2;
    if (lanes) steps[0] = MakeLaneSteps(stepU), steps[1] = MakeLaneSteps(stepV);
    wide = lanes && HasWideLanes();
    if (!wide) return;
    context.pixels = from->pixels, context.count = count, context.recolour = recolour;
    context.patterns[0] = &PatternFor(0, stepU), context.patterns[1] = &PatternFor(1, stepV);
#else
    (void)stepU, (void)stepV, (void)from;
#endif
  }

  void Draw(const std::vector<Run>& runs, const std::uint16_t* pixels) const {
#if defined(__x86_64__)
    if (wide && recolour) return WideRuns<true>(context, runs);
    if (wide) return WideRuns<false>(context, runs);
    if (lanes && recolour) return LaneRuns<true>(runs, pixels, count, steps, recolour);
    if (lanes) return LaneRuns<false>(runs, pixels, count, steps, nullptr);
#endif
    for (const Run& r : runs) {
      if (recolour) {
        RunPixels<true>(r.out, pixels, r.u, r.v, r.length, recolour);
      } else {
        RunPixels<false>(r.out, pixels, r.u, r.v, r.length, nullptr);
      }
    }
  }
};

int RotateBlit(const RectArgs& a, int angle, int object, const RotateMode& mode) {
  // In 64 bits: corners anywhere in int are taken.
  const long long w = static_cast<long long>(a.x2) - a.x1, h = static_cast<long long>(a.y2) - a.y1;
  VisibleRect visible = CutToView(a.x1, a.y1, w, h);
  if (visible.w < 0 || visible.h < 0) return 1;
  plat::Surface* from = engDraw::ObjectSurface(object);
  if (!Lockable(from) || !Lockable(BackSurface)) return 0;
  // Never read outside the picture nor write outside the back surface.
  if (a.sx1 < 0 || a.sy1 < 0 || a.sx2 > from->width || a.sy2 > from->height || a.sx2 <= a.sx1 || a.sy2 <= a.sy1)
    return 1;
  const int sw = a.sx2 - a.sx1, sh = a.sy2 - a.sy1;
  CutToSurface(visible, *BackSurface);
  if (visible.w <= 0 || visible.h <= 0) return 1;
  // Visible columns and rows, in destination-local coordinates.
  long long iBeg = visible.intoX, iEnd = iBeg + visible.w, jBeg = visible.intoY, jEnd = jBeg + visible.h;

  angle %= 360;
  if (angle < 0) angle += 360;
  const long long c = SineTable[angle + 90], s = SineTable[angle];
  const long long hw = w >> 1, hh = h >> 1;
  const long long zoomedWidth = mode.centreZoomed ? TruncToInt(sw * mode.zoomX) : sw;
  const long long zoomedHeight = mode.centreZoomed ? TruncToInt(sh * mode.zoomY) : sh;
  const long long ox = (w - zoomedWidth) >> 1, oy = (h - zoomedHeight) >> 1;
  // U = 360 hw + (i - hw) c - (j - hh) s and V = 360 hh + (i - hw) s + (j - hh) c.
  const QuotientWalk paceC(0, c), paceS(0, s);
  auto lineU = [&](long long j) { return AxisLine{360LL * hw - hw * c - (j - hh) * s, c, ox}; };
  auto lineV = [&](long long j) { return AxisLine{360LL * hh - hw * s + (j - hh) * c, s, oy}; };
  // Every n of the visible rectangle lies between its corners' (n is monotone in i and in j).
  auto span = [&](auto line, long long& lo, long long& hi) {
    const long long i[2] = {iBeg, iEnd - 1}, j[2] = {jBeg, jEnd - 1};
    lo = LLONG_MAX, hi = LLONG_MIN;
    for (long long jj : j) {
      for (long long ii : i) lo = std::min(lo, line(jj).N(ii)), hi = std::max(hi, line(jj).N(ii));
    }
  };
  static std::vector<std::int32_t> storageU, storageV;
  AxisTable tu, tv;
  long long uLo, uHi, vLo, vHi;
  span(lineU, uLo, uHi);
  span(lineV, vLo, vHi);
  const bool rowZoomX = mode.zoomed && mode.zoomXStep != 0.0f, rowZoomY = mode.zoomed && mode.zoomYStep != 0.0f;
  const long long pitch = from->pitch;
  // Zoom factors step from row 0 on, visible or not.
  float zoomX = RepeatedSum(mode.zoomX, mode.zoomXStep, jBeg), zoomY = RepeatedSum(mode.zoomY, mode.zoomYStep, jBeg);
  if (!rowZoomX) tu.Build(storageU, uLo, uHi, ox, sw, mode, zoomX, a.sx1, 1);
  if (!rowZoomY) tv.Build(storageV, vLo, vHi, oy, sh, mode, zoomY, a.sy1, pitch);
  const bool clip = !mode.repeat && !rowZoomX && !rowZoomY;
  if (clip && !ClipToPicture(lineU(0), lineV(0), tu, tv, iBeg, iEnd, jBeg, jEnd)) return 1;
  const RecolourTable recolour(mode.scale);
  const RunPath path(c, s, from, mode.recolour ? &recolour : nullptr);
  // Rows are drawn in batches of runs, and before a table is made again.
  static std::vector<Run> runs;
  runs.clear();
  auto draw = [&] {
    path.Draw(runs, from->pixels);
    runs.clear();
  };
  // Each row's walks from its first pixel, moved on a row at a time.
  QuotientWalk rowU(lineU(jBeg).start + iBeg * c, -s), rowV(lineV(jBeg).start + iBeg * s, c);
  auto axis = [&](const AxisTable& t, const QuotientWalk& row, QuotientWalk pace, long long step) {
    const long long first = 360 * row.q + row.r, last = first + (iEnd - 1 - iBeg) * step;
    pace.q = row.q - t.qLo, pace.r = row.r;
    return RunAxis{&t, pace, step, std::min(first, last) < 0};
  };
  for (long long j = jBeg; j < jEnd; ++j) {
    if (rowZoomX || rowZoomY) {
      const AxisLine u = lineU(j), v = lineV(j);
      if (!runs.empty()) draw();
      if (rowZoomX)
        tu.Build(storageU, std::min(u.N(iBeg), u.N(iEnd - 1)), std::max(u.N(iBeg), u.N(iEnd - 1)), ox, sw, mode,
                 zoomX, a.sx1, 1);
      if (rowZoomY)
        tv.Build(storageV, std::min(v.N(iBeg), v.N(iEnd - 1)), std::max(v.N(iBeg), v.N(iEnd - 1)), oy, sh, mode,
                 zoomY, a.sy1, pitch);
      zoomX += mode.zoomXStep;
      zoomY += mode.zoomYStep;
    }
    std::uint16_t* out = &PixelAt(BackSurface, a.x1 + iBeg, a.y1 + j);
    runs.push_back(Run{out, iEnd - iBeg, axis(tu, rowU, paceC, c), axis(tv, rowV, paceS, s)});
    rowU.Next();
    rowV.Next();
    if (runs.size() >= 48) draw();
  }
  draw();
  return 1;
}

RotateMode Plain() { return RotateMode{false, false, false, 1.0f, 0.0f, 1.0f, 0.0f, false, {1.0f, 1.0f, 1.0f}}; }

RotateMode Zoom(bool repeat, bool centreZoomed, float zoom) {
  RotateMode m = Plain();
  m.repeat = repeat;
  m.zoomed = true;
  m.centreZoomed = centreZoomed;
  m.zoomX = m.zoomY = zoom;
  return m;
}

}  // namespace

namespace engDraw {

int PutRotate(int x1, int y1, int x2, int y2, int angle, int object, int sx1, int sy1, int sx2, int sy2) {
  return RotateBlit({x1, y1, x2, y2, sx1, sy1, sx2, sy2}, angle, object, Plain());
}

int PutRotateEx(int x1, int y1, int x2, int y2, int angle, int object, int sx1, int sy1, int sx2, int sy2) {
  RotateMode m = Plain();
  m.repeat = true;
  return RotateBlit({x1, y1, x2, y2, sx1, sy1, sx2, sy2}, angle, object, m);
}

int PutRotateZoom(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int sx1, int sy1, int sx2,
                  int sy2) {
  return RotateBlit({x1, y1, x2, y2, sx1, sy1, sx2, sy2}, angle, object, Zoom(false, true, zoom));
}

int PutRotateZoomEx(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int sx1, int sy1, int sx2,
                    int sy2) {
  return RotateBlit({x1, y1, x2, y2, sx1, sy1, sx2, sy2}, angle, object, Zoom(true, false, zoom));
}

int PutRotateZoomColor(int x1, int y1, int x2, int y2, int angle, float zoomX, float zoomXStep, float zoomY,
                       float zoomYStep, float redScale, float greenScale, float blueScale, int object, int sx1, int sy1,
                       int sx2, int sy2) {
  RotateMode m{true, true, false, zoomX, zoomXStep, zoomY, zoomYStep, true, {redScale, greenScale, blueScale}};
  return RotateBlit({x1, y1, x2, y2, sx1, sy1, sx2, sy2}, angle, object, m);
}

}  // namespace engDraw
