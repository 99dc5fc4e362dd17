#include "engine/rotate.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/convert.h"
#include "platform/cpu_lanes.h"
#include "engine/effect_frame.h"
#include "engine/object_table.h"
#include "engine/pixel_gather.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "engine/wide_walk.h"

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

// An axis's source coordinate for each integer coordinate n = U / 360 minus
// the centring offset, over the n a call (or a row, when the zoom changes
// from row to row) can reach: a pixel offset into the picture, ready to add
// (below 2^28, as pictures are at most 16384 on a side). Without repeat the
// n that land inside the picture form one interval, as the map is monotone
// in n.
struct AxisTable {
  long long lo = 0, hi = -1;            // the n covered
  long long validLo = 0, validHi = -1;  // the n inside the picture
  std::int32_t* offset = nullptr;       // [n - lo]
  // Unzoomed and not repeated, the valid offsets are linear: linearBase +
  // (n - lo) x stride.
  bool linear = false;
  long long linearBase = 0, stride = 0;

  void Build(std::vector<std::int32_t>& storage, long long nLo, long long nHi, int size, const RotateMode& mode,
             float zoom, long long base, long long rowStride) {
    lo = nLo, hi = nHi;
    // Sixteen entries of room past the last, for the lanes' loads (see Nearby).
    offset = Scratch(storage, static_cast<std::size_t>(hi - lo + 1 + 16));
    validLo = hi + 1, validHi = lo - 1;
    linear = !mode.zoomed && !mode.repeat;
    linearBase = (base + lo) * rowStride, stride = rowStride;
    for (long long n = lo; n <= hi; ++n) {
      long long m = mode.zoomed ? TruncToInt(static_cast<float>(n) / zoom) : n;
      bool inside = true;
      if (mode.repeat) {
        // 32-bit division where it reaches: several times quicker than 64-bit.
        const long long a = std::llabs(m);
        m = a <= UINT32_MAX ? static_cast<std::uint32_t>(a) % static_cast<std::uint32_t>(size) : a % size;
      } else if (m < 0 || m >= size) {
        inside = false, m = 0;
      }
      offset[n - lo] = static_cast<std::int32_t>((base + m) * rowStride);
      if (inside) validLo = std::min(validLo, n), validHi = std::max(validHi, n);
    }
  }
};

long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return q - ((a % b != 0) && ((a < 0) != (b < 0)));
}

long long CeilDiv(long long a, long long b) { return -FloorDiv(-a, b); }

// floor(U / 360) as q and U - 360 q as r for U = u, u + step, u + 2 step...,
// moved one step at a time without a division. The first quotients come from
// a multiply by 1 / 360 and a correction of a step or two (exact far beyond any U here).
struct QuotientWalk {
  long long q, qStep;
  int r, rStep;
  QuotientWalk(long long u, long long step) {
    Split(u, q, r);
    Split(step, qStep, rStep);
  }
  static void Split(long long u, long long& q, int& r) {
    q = static_cast<long long>(static_cast<double>(u) * (1.0 / 360.0));
    long long rest = u - 360 * q;
    while (rest < 0) rest += 360, --q;
    while (rest >= 360) rest -= 360, ++q;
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
  // The i in [from, to) with lo <= n(i) <= hi as [first, end), empty when
  // there is none: bounds on U, as n is monotone in U.
  void Within(long long lo, long long hi, long long from, long long to, long long& first, long long& end) const {
    first = end = from;
    if (lo > hi) return;
    const long long l = lo + centre, h = hi + centre;
    // trunc(U / 360) >= l and <= h, rounding toward zero on either side.
    const long long uMin = l > 0 ? 360 * l : 360 * l - 359, uMax = h >= 0 ? 360 * h + 359 : 360 * h;
    long long a = from, b = to;
    if (step > 0) {
      a = std::max(a, CeilDiv(uMin - start, step)), b = std::min(b, FloorDiv(uMax - start, step) + 1);
    } else if (step < 0) {
      a = std::max(a, CeilDiv(start - uMax, -step)), b = std::min(b, FloorDiv(start - uMin, -step) + 1);
    } else if (start < uMin || start > uMax) {
      b = a;
    }
    if (a < b) first = a, end = b;
  }
};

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

// One axis over a run of a row where U keeps its sign: there trunc(U / 360)
// is floor(U' / 360) with U' = U, or U + 359 where U < 0. The walk's q less
// `bias` is the table index.
struct RunAxis {
  const AxisTable* table;
  QuotientWalk walk;  // of U' from the run's first pixel
  long long bias;     // centre + the table's lo
  long long step;
};

// Pixels [first, end) of a run, one at a time. Every n met is in the tables
// (and inside the picture).
template <bool kRecolour>
void RunPixels(std::uint16_t* out, const std::uint16_t* pixels, RunAxis u, RunAxis v, long long first, long long end,
               const RecolourTable* recolour) {
  const std::int32_t* ou = u.table->offset - u.bias;
  const std::int32_t* ov = v.table->offset - v.bias;
  for (long long i = first; i < end; ++i) {
    const std::uint16_t p = pixels[ou[u.walk.q] + ov[v.walk.q]];
    u.walk.Next();
    v.walk.Next();
    // Transparency is the source's: a recoloured pixel may well be 0.
    out[i] = p != 0 ? (kRecolour ? (*recolour)(p) : p) : out[i];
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

// Eight quotient walks, q less the bias in 32-bit lanes (the lanes drawn stay
// within the table).
struct QuotientLanes {
  __m256i q, r;
};

// r + dr past 359 carries one into q; gives the carries (-1 where one).
LANES __m256i AddLanes(QuotientLanes& l, __m256i dq, __m256i dr) {
  l.r = _mm256_add_epi32(l.r, dr);
  const __m256i carry = _mm256_cmpgt_epi32(l.r, _mm256_set1_epi32(359));
  l.r = _mm256_sub_epi32(l.r, _mm256_and_si256(carry, _mm256_set1_epi32(360)));
  l.q = _mm256_sub_epi32(_mm256_add_epi32(l.q, dq), carry);
  return carry;
}

LANES QuotientLanes StartLanes(const RunAxis& a, const LaneSteps& steps) {
  QuotientLanes l{_mm256_set1_epi32(static_cast<int>(a.walk.q - a.bias)), _mm256_set1_epi32(a.walk.r)};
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

// The source offsets of the lanes in `mask` from the tables.
LANES __m256i LookUp(const AxisTable& tu, const AxisTable& tv, const QuotientLanes& u, const QuotientLanes& v,
                     __m256i mask) {
  return _mm256_add_epi32(_mm256_mask_i32gather_epi32(_mm256_setzero_si256(), tu.offset, u.q, mask, 4),
                          _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), tv.offset, v.q, mask, 4));
}

// The table entries of eight lanes a step apart: with |step| <= 360 their
// indices lie within eight of the lowest, the first lane's (or the last's
// for a falling step), so one load and a permute serve for a gather.
LANES __m256i Nearby(const AxisTable& t, __m256i q, bool falling) {
  const int base = falling ? _mm256_extract_epi32(q, 7) : _mm256_cvtsi256_si32(q);
  const __m256i entries = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t.offset + base));
  return _mm256_permutevar8x32_epi32(entries, _mm256_sub_epi32(q, _mm256_set1_epi32(base)));
}

// A run eight pixels at a time, the last few through a padded copy. Linear
// tables give the offsets by stepping (a carry on U moves one pixel, on V one
// row), the others by looking them up.
template <bool kLinear, bool kRecolour>
__attribute__((target("avx2"))) void RunLanes(std::uint16_t* out, const std::uint16_t* pixels, long long count,
                                              const RunAxis& ru, const RunAxis& rv, const LaneSteps steps[2],
                                              long long first, long long end, const RecolourTable* recolour) {
  QuotientLanes u = StartLanes(ru, steps[0]), v = StartLanes(rv, steps[1]);
  const AxisTable &tu = *ru.table, &tv = *rv.table;
  const __m256i pitch = _mm256_set1_epi32(static_cast<int>(tv.stride));
  const __m256i all = _mm256_set1_epi32(-1);
  __m256i at = _mm256_setzero_si256(), at8 = _mm256_setzero_si256();
  if (kLinear) {
    at = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(tu.linearBase + tv.linearBase)),
                          _mm256_add_epi32(u.q, _mm256_mullo_epi32(v.q, pitch)));
    at8 = _mm256_add_epi32(steps[0].q8, _mm256_mullo_epi32(steps[1].q8, pitch));
  }
  long long i = first;
  for (; i + 8 <= end; i += 8) {
    if (!kLinear) at = _mm256_add_epi32(Nearby(tu, u.q, ru.step < 0), Nearby(tv, v.q, rv.step < 0));
    if (kRecolour) {
      RecolouredBlock(out + i, pixels, count, at, all, *recolour);
    } else {
      LaneBlock(out + i, pixels, count, at, all);
    }
    const __m256i carryU = AddLanes(u, steps[0].q8, steps[0].r8), carryV = AddLanes(v, steps[1].q8, steps[1].r8);
    if (kLinear)
      at = _mm256_add_epi32(_mm256_sub_epi32(_mm256_add_epi32(at, at8), carryU), _mm256_and_si256(carryV, pitch));
  }
  if (i == end) return;
  const int rest = static_cast<int>(end - i);
  std::uint16_t padded[8] = {};
  const std::size_t bytes = static_cast<std::size_t>(rest) * sizeof(std::uint16_t);
  std::memcpy(padded, out + i, bytes);
  const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  if (!kLinear) at = LookUp(tu, tv, u, v, mask);
  if (kRecolour) {
    RecolouredBlock(padded, pixels, count, at, mask, *recolour);
  } else {
    LaneBlock(padded, pixels, count, at, mask);
  }
  std::memcpy(out + i, padded, bytes);
}

#undef LANES

// Sixteen lanes with AVX-512: the walk of RunLanes with masks, so the last
// few pixels need no padded copy.
#define WIDE_ROTATE WIDE_LANES __attribute__((always_inline)) inline

// As LaneSteps for sixteen lanes, kept as numbers (loaded where the lanes run).
struct WideSteps {
  alignas(64) std::int32_t q[16], r[16];
  std::int32_t q16, r16;
  void Make(long long step) {
    for (int k = 0; k < 16; ++k) {
      const QuotientWalk w(k * step, 0);
      q[k] = static_cast<std::int32_t>(w.q), r[k] = w.r;
    }
    const QuotientWalk sixteen(16 * step, 0);
    q16 = static_cast<std::int32_t>(sixteen.q), r16 = sixteen.r;
  }
};

struct WideQuotients {
  __m512i q, r;
};

// r + dr past 359 carries one into q; gives the carries.
WIDE_ROTATE __mmask16 AddWide(WideQuotients& l, __m512i dq, __m512i dr) {
  l.r = _mm512_add_epi32(l.r, dr);
  const __mmask16 carry = _mm512_cmpgt_epi32_mask(l.r, _mm512_set1_epi32(359));
  l.r = _mm512_mask_sub_epi32(l.r, carry, l.r, _mm512_set1_epi32(360));
  l.q = _mm512_mask_add_epi32(_mm512_add_epi32(l.q, dq), carry, l.q, _mm512_add_epi32(dq, _mm512_set1_epi32(1)));
  return carry;
}

WIDE_ROTATE WideQuotients StartWide(const RunAxis& a, const WideSteps& steps) {
  WideQuotients l{_mm512_set1_epi32(static_cast<int>(a.walk.q - a.bias)), _mm512_set1_epi32(a.walk.r)};
  AddWide(l, _mm512_load_si512(steps.q), _mm512_load_si512(steps.r));
  return l;
}

// value over the lanes in `mask` at out where key is not 0.
WIDE_ROTATE void WideKeyedStore(std::uint16_t* out, __m256i value, __m256i key, __mmask16 mask) {
  const __m512i k = _mm512_zextsi256_si512(key);
  _mm512_mask_storeu_epi16(out, _mm512_test_epi16_mask(k, k) & mask, _mm512_zextsi256_si512(value));
}

template <bool kRecolour>
WIDE_ROTATE void WideBlock(std::uint16_t* out, const std::uint16_t* pixels, long long count, __m512i at, __mmask16 mask,
                           const RecolourTable* recolour) {
  const __m256i source = WideGatherPixels(pixels, count, at, mask);
  if (!kRecolour) return WideKeyedStore(out, source, source, mask);
  const __m512i p = _mm512_cvtepu16_epi32(source), five = _mm512_set1_epi32(31);
  const __m512i channel[3] = {_mm512_srli_epi32(p, 11), _mm512_and_si512(_mm512_srli_epi32(p, 6), five),
                              _mm512_and_si512(p, five)};
  __m512i colour = _mm512_setzero_si512();
  for (int ch = 0; ch < 3; ++ch)
    colour = _mm512_or_si512(colour, _mm512_i32gather_epi32(channel[ch], recolour->wide[ch], 4));
  WideKeyedStore(out, _mm512_cvtepi32_epi16(colour), source, mask);
}

// Nearby for sixteen lanes (the tables have sixteen entries of room). Lanes
// past the run's end may get any entry: the first lane is in the table, and
// from a falling last lane below it the load starts at the table's start.
WIDE_ROTATE __m512i WideNearby(const AxisTable& t, __m512i q, bool falling) {
  const int base = falling ? std::max(_mm_extract_epi32(_mm512_extracti32x4_epi32(q, 3), 3), 0)
                           : _mm_cvtsi128_si32(_mm512_castsi512_si128(q));
  const __m512i entries = _mm512_loadu_si512(t.offset + base);
  return _mm512_permutexvar_epi32(_mm512_sub_epi32(q, _mm512_set1_epi32(base)), entries);
}

template <bool kLinear, bool kRecolour>
WIDE_LANES void RunWide(std::uint16_t* out, const std::uint16_t* pixels, long long count, const RunAxis& ru,
                        const RunAxis& rv, const WideSteps steps[2], long long first, long long end,
                        const RecolourTable* recolour) {
  WideQuotients u = StartWide(ru, steps[0]), v = StartWide(rv, steps[1]);
  const __m512i q16[2] = {_mm512_set1_epi32(steps[0].q16), _mm512_set1_epi32(steps[1].q16)};
  const __m512i r16[2] = {_mm512_set1_epi32(steps[0].r16), _mm512_set1_epi32(steps[1].r16)};
  const AxisTable &tu = *ru.table, &tv = *rv.table;
  const __m512i pitch = _mm512_set1_epi32(static_cast<int>(tv.stride)), one = _mm512_set1_epi32(1);
  __m512i at = _mm512_setzero_si512(), at16 = _mm512_setzero_si512();
  if (kLinear) {
    at = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(tu.linearBase + tv.linearBase)),
                          _mm512_add_epi32(u.q, _mm512_mullo_epi32(v.q, pitch)));
    at16 = _mm512_add_epi32(q16[0], _mm512_mullo_epi32(q16[1], pitch));
  }
  // Two blocks a turn keep more gathers in flight.
#pragma GCC unroll 2
  for (long long i = first; i < end; i += 16) {
    const __mmask16 mask = end - i >= 16 ? __mmask16{0xFFFF} : static_cast<__mmask16>((1u << (end - i)) - 1);
    if (!kLinear) at = _mm512_add_epi32(WideNearby(tu, u.q, ru.step < 0), WideNearby(tv, v.q, rv.step < 0));
    WideBlock<kRecolour>(out + i, pixels, count, at, mask, recolour);
    const __mmask16 carryU = AddWide(u, q16[0], r16[0]), carryV = AddWide(v, q16[1], r16[1]);
    if (kLinear) {
      // A carry on U moves one pixel on, on V one row.
      at = _mm512_add_epi32(at, at16);
      at = _mm512_mask_add_epi32(at, carryU, at, one);
      at = _mm512_mask_add_epi32(at, carryV, at, pitch);
    }
  }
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
  WideSteps wideSteps[2];
#endif
  RunPath(long long stepU, long long stepV, const plat::Surface* from, const RecolourTable* recolourTable)
      : count(static_cast<long long>(from->pitch) * from->height), recolour(recolourTable) {
#if defined(__x86_64__)
    lanes = HasAvx2() && count >= 2;
    if (lanes) steps[0] = MakeLaneSteps(stepU), steps[1] = MakeLaneSteps(stepV);
    wide = lanes && HasWideLanes();
    if (wide) wideSteps[0].Make(stepU), wideSteps[1].Make(stepV);
#else
    (void)stepU, (void)stepV, (void)from;
#endif
  }

  void Draw(std::uint16_t* out, const std::uint16_t* pixels, const RunAxis& u, const RunAxis& v, long long first,
            long long end) const {
#if defined(__x86_64__)
    // Recoloured blits repeat, so their tables are never linear.
    if (wide && u.table->linear && v.table->linear) {
      return RunWide<true, false>(out, pixels, count, u, v, wideSteps, first, end, nullptr);
    }
    if (wide && recolour) return RunWide<false, true>(out, pixels, count, u, v, wideSteps, first, end, recolour);
    if (wide) return RunWide<false, false>(out, pixels, count, u, v, wideSteps, first, end, nullptr);
    if (lanes && recolour) return RunLanes<false, true>(out, pixels, count, u, v, steps, first, end, recolour);
    if (lanes && u.table->linear && v.table->linear) {
      return RunLanes<true, false>(out, pixels, count, u, v, steps, first, end, nullptr);
    }
    if (lanes) return RunLanes<false, false>(out, pixels, count, u, v, steps, first, end, nullptr);
#endif
    if (recolour) return RunPixels<true>(out, pixels, u, v, first, end, recolour);
    RunPixels<false>(out, pixels, u, v, first, end, nullptr);
  }
};

// The first i in [from, to) where U = start + i x step has the other sign
// than at `from`, or `to`.
long long SignChange(const AxisLine& line, long long from, long long to) {
  const long long u = line.start + from * line.step;
  long long i = to;
  if (u < 0 && line.step > 0) i = CeilDiv(-line.start, line.step);
  if (u >= 0 && line.step < 0) i = FloorDiv(line.start, -line.step) + 1;
  return std::min(std::max(i, from), to);
}

// Row pixels [first, end), in runs over which neither U nor V changes sign.
void DrawRow(std::uint16_t* out, const plat::Surface* from, const RunPath& path, const AxisTable& tu,
             const AxisTable& tv, const AxisLine& u, const AxisLine& v, long long first, long long end) {
  auto axis = [&first](const AxisTable& t, const AxisLine& line) {
    const long long at = line.start + first * line.step;
    return RunAxis{&t, QuotientWalk(at + (at < 0 ? 359 : 0), line.step), line.centre + t.lo, line.step};
  };
  while (first < end) {
    const long long stop = std::min(SignChange(u, first, end), SignChange(v, first, end));
    path.Draw(out, from->pixels, axis(tu, u), axis(tv, v), first, stop);
    first = stop;
  }
}

int RotateBlit(const RectArgs& a, int angle, int object, const RotateMode& mode) {
  int w = a.x2 - a.x1, h = a.y2 - a.y1;
  int sw = a.sx2 - a.sx1, sh = a.sy2 - a.sy1;
  // Visible columns and rows, in destination-local coordinates.
  int iBeg = a.x1 < ViewRect.left ? ViewRect.left - a.x1 : 0;
  int iEnd = a.x1 + w > ViewRect.right ? ViewRect.right - a.x1 : w;
  int jBeg = a.y1 < ViewRect.top ? ViewRect.top - a.y1 : 0;
  int jEnd = a.y1 + h > ViewRect.bottom ? ViewRect.bottom - a.y1 : h;
  if (iEnd < iBeg || jEnd < jBeg) return 1;
  plat::Surface* from = engDraw::ObjectSurface(object);
  if (!from || from->lost || !BackSurface || BackSurface->lost) return 0;
  // Never read outside the picture nor write outside the back surface.
  if (sw <= 0 || sh <= 0 || a.sx1 < 0 || a.sy1 < 0 || a.sx2 > from->width || a.sy2 > from->height) return 1;
  iBeg = std::max(iBeg, -a.x1);
  jBeg = std::max(jBeg, -a.y1);
  iEnd = std::min(iEnd, BackSurface->width - a.x1);
  jEnd = std::min(jEnd, BackSurface->height - a.y1);
  if (iEnd <= iBeg || jEnd <= jBeg) return 1;

  angle %= 360;
  if (angle < 0) angle += 360;
  const long long c = SineTable[angle + 90], s = SineTable[angle];
  const int hw = w >> 1, hh = h >> 1;
  const int zoomedWidth = mode.centreZoomed ? TruncToInt(sw * mode.zoomX) : sw;
  const int zoomedHeight = mode.centreZoomed ? TruncToInt(sh * mode.zoomY) : sh;
  const int ox = (w - zoomedWidth) >> 1, oy = (h - zoomedHeight) >> 1;
  // U = 360 hw + (i - hw) c - (j - hh) s and V = 360 hh + (i - hw) s + (j - hh) c.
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
  float zoomX = mode.zoomX, zoomY = mode.zoomY;
  // Zoom factors step from row 0 on, visible or not.
  for (int j = 0; j < jBeg; ++j) zoomX += mode.zoomXStep, zoomY += mode.zoomYStep;
  if (!rowZoomX) tu.Build(storageU, uLo, uHi, sw, mode, zoomX, a.sx1, 1);
  if (!rowZoomY) tv.Build(storageV, vLo, vHi, sh, mode, zoomY, a.sy1, pitch);
  const RecolourTable recolour(mode.scale);
  const RunPath path(c, s, from, mode.recolour ? &recolour : nullptr);
  for (int j = jBeg; j < jEnd; ++j) {
    const AxisLine u = lineU(j), v = lineV(j);
    if (rowZoomX)
      tu.Build(storageU, std::min(u.N(iBeg), u.N(iEnd - 1)), std::max(u.N(iBeg), u.N(iEnd - 1)), sw, mode, zoomX, a.sx1,
               1);
    if (rowZoomY)
      tv.Build(storageV, std::min(v.N(iBeg), v.N(iEnd - 1)), std::max(v.N(iBeg), v.N(iEnd - 1)), sh, mode, zoomY, a.sy1,
               pitch);
    zoomX += mode.zoomXStep;
    zoomY += mode.zoomYStep;
    // The columns whose source lies inside the picture on both axes.
    long long first = iBeg, end = iEnd;
    if (!mode.repeat) {
      long long f1, e1, f2, e2;
      u.Within(tu.validLo, tu.validHi, iBeg, iEnd, f1, e1);
      v.Within(tv.validLo, tv.validHi, iBeg, iEnd, f2, e2);
      first = std::max(f1, f2), end = std::min(e1, e2);
    }
    std::uint16_t* out = BackSurface->pixels + static_cast<long>(a.y1 + j) * BackSurface->pitch + a.x1;
    DrawRow(out, from, path, tu, tv, u, v, first, end);
  }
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
