#include "engine/effects/weight_tables.h"

#include <algorithm>
#include <cstring>

#include "engine/effects/split_sums.h"
#include "engine/effects/wide_walk.h"
#include "platform/cpu_lanes.h"

// Only the wide walks use the tables.
#if defined(__x86_64__)

namespace {

// The pixel with every channel at v (red and blue at v mod 32).
std::uint16_t Spread(int v) { return static_cast<std::uint16_t>((v & 31) << 11 | v << 5 | (v & 31)); }

// Each channel value's result already at its place: red's 32, green's 64 and
// blue's 32 entries, when only the source is weighed.
struct ScaleTables {
  std::uint16_t red[32], green[64], blue[32];
};

ScaleTables MakeScaleTables(const Weights& w) {
  const LaneWeights lanes = SameWeights(w);
  ScaleTables t;
  for (int v0 = 0; v0 < 64; v0 += kLanes) {
    Lanes s;
    for (int k = 0; k < kLanes; ++k) s[k] = Spread(v0 + k);
    const Lanes out = Weigh(s, Splat(0), lanes, false, w.clamp);
    for (int k = 0; k < kLanes; ++k) {
      const int v = v0 + k;
      t.green[v] = out[k] & 0x07E0;
      t.red[v & 31] = out[k] & 0xF800;
      t.blue[v & 31] = out[k] & 0x001F;
    }
  }
  return t;
}

// Source and destination tables per channel whose sums hold the result at
// the sum's top bits: red and blue from bit 11, green from bit 10.
struct SumTables {
  std::uint16_t source[3][64], dest[3][64];
};

constexpr int kSumBits[3] = {11, 10, 11};

// The results of every pair of channel values, split into sum tables; false
// when some channel cannot be split.
bool MakeSumTables(const Weights& w, SumTables& t) {
  static std::uint8_t results[3][64 * 64];
  const LaneWeights lanes = SameWeights(w);
  for (int s = 0; s < 64; ++s) {
    for (int d0 = 0; d0 < 64; d0 += kLanes) {
      Lanes dl;
      for (int k = 0; k < kLanes; ++k) dl[k] = Spread(d0 + k);
      const Lanes out = Weigh(Splat(Spread(s)), dl, lanes, true, w.clamp);
      for (int k = 0; k < kLanes; ++k) {
        const int d = d0 + k;
        results[1][s * 64 + d] = static_cast<std::uint8_t>((out[k] >> 5) & 63);
        if (s < 32 && d < 32) {
          results[0][s * 32 + d] = static_cast<std::uint8_t>(out[k] >> 11);
          results[2][s * 32 + d] = static_cast<std::uint8_t>(out[k] & 31);
        }
      }
    }
  }
  for (int ch = 0; ch < 3; ++ch) {
    if (!SplitSums(results[ch], static_cast<int>(kChannelTop[ch]) + 1, kSumBits[ch], w.source[ch], w.dest[ch],
                   t.source[ch], t.dest[ch])) {
      return false;
    }
  }
  return true;
}

// The last few weights asked for: the pixels drawn with them until their sum
// tables are made, then the tables (or that they cannot be split).
struct SumCacheEntry {
  enum class State { Counting, Found, Refused } state;
  long pixels;
  float source[3], dest[3];
  SumTables tables;
};

constexpr int kSumCacheSize = 8;

const SumTables* FindSumTables(const Weights& w, long pixels) {
  static SumCacheEntry cache[kSumCacheSize];
  static int used = 0, next = 0;
  SumCacheEntry* e = nullptr;
  for (int i = 0; i < used && !e; ++i) {
    SumCacheEntry& c = cache[i];
    if (std::memcmp(c.source, w.source, sizeof c.source) == 0 && std::memcmp(c.dest, w.dest, sizeof c.dest) == 0) {
      e = &c;
    }
  }
  if (!e) {
    e = &cache[next];
    next = (next + 1) % kSumCacheSize;
    used = std::max(used, next == 0 ? kSumCacheSize : next);
    *e = SumCacheEntry{SumCacheEntry::State::Counting, 0, {}, {}, {}};
    std::memcpy(e->source, w.source, sizeof e->source);
    std::memcpy(e->dest, w.dest, sizeof e->dest);
  }
  if (e->state == SumCacheEntry::State::Counting) {
    e->pixels += pixels;
    if (e->pixels < kSumTablesAfter) return nullptr;
    e->state = MakeSumTables(w, e->tables) ? SumCacheEntry::State::Found : SumCacheEntry::State::Refused;
  }
  return e->state == SumCacheEntry::State::Found ? &e->tables : nullptr;
}

}  // namespace

LANES_WIDE
namespace {

// --- thirty-two lanes -------------------------------------------------------

LANE_INLINE __m512i Select(__m512i mask, __m512i a, __m512i b) {
  return _mm512_ternarylogic_epi32(a, b, mask, 0xE4);  // mask ? a : b, bit by bit
}

struct WideScaleKernel {
  __m512i red, greenLow, greenHigh, blue;
  LANE_INLINE __m512i operator()(__m512i s, __m512i, int) const {
    // The permutes read the low five (six) bits of each index lane.
    const __m512i r = _mm512_permutexvar_epi16(_mm512_srli_epi16(s, 11), red);
    const __m512i g = _mm512_permutex2var_epi16(greenLow, _mm512_srli_epi16(s, 5), greenHigh);
    const __m512i b = _mm512_permutexvar_epi16(s, blue);
    return _mm512_ternarylogic_epi32(r, g, b, 0xFE);
  }
};

struct WideSumKernel {
  __m512i red[2], greenLow[2], greenHigh[2], blue[2];  // source, destination
  LANE_INLINE __m512i operator()(__m512i s, __m512i d, int) const {
    const __m512i r = _mm512_add_epi16(_mm512_permutexvar_epi16(_mm512_srli_epi16(s, 11), red[0]),
                                       _mm512_permutexvar_epi16(_mm512_srli_epi16(d, 11), red[1]));
    const __m512i g = _mm512_add_epi16(_mm512_permutex2var_epi16(greenLow[0], _mm512_srli_epi16(s, 5), greenHigh[0]),
                                       _mm512_permutex2var_epi16(greenLow[1], _mm512_srli_epi16(d, 5), greenHigh[1]));
    const __m512i b = _mm512_add_epi16(_mm512_permutexvar_epi16(s, blue[0]), _mm512_permutexvar_epi16(d, blue[1]));
    // Red's sum holds it at bits 11 to 15, green's at 10 to 15, blue's at 11 to 15.
    const __m512i redGreen = Select(WideSplat(0xF800), r, _mm512_srli_epi16(g, 5));
    return Select(WideSplat(0x001F), _mm512_srli_epi16(b, 11), redGreen);
  }
};

template <class Kernel>
struct SameWideKernel {
  Kernel kernel;
  Kernel WideRow(const EffectFrame&, int) const { return kernel; }
};

LANE_INLINE __m512i LoadTable(const std::uint16_t* t) { return _mm512_loadu_si512(t); }

void WideScaleWalk(const EffectFrame& f, const ScaleTables& t) {
  SameWideKernel<WideScaleKernel> rule{
      {LoadTable(t.red), LoadTable(t.green), LoadTable(t.green + 32), LoadTable(t.blue)}};
  WideKeyedWalk(f, rule, LanePlace::kWeightBlends);
}

void WideSumWalk(const EffectFrame& f, const SumTables& t) {
  SameWideKernel<WideSumKernel> rule;
  for (int side = 0; side < 2; ++side) {
    const std::uint16_t(*tables)[64] = side == 0 ? t.source : t.dest;
    rule.kernel.red[side] = LoadTable(tables[0]);
    rule.kernel.greenLow[side] = LoadTable(tables[1]);
    rule.kernel.greenHigh[side] = LoadTable(tables[1] + 32);
    rule.kernel.blue[side] = LoadTable(tables[2]);
  }
  WideKeyedWalk(f, rule, LanePlace::kWeightBlends);
}

}  // namespace
LANES_END

void ScaleWalk(const EffectFrame& f, const Weights& w) { WideScaleWalk(f, MakeScaleTables(w)); }

bool SumWalk(const EffectFrame& f, const Weights& w) {
  const SumTables* t = FindSumTables(w, static_cast<long>(f.w) * f.h);
  if (t) WideSumWalk(f, *t);
  return t != nullptr;
}

#endif  // __x86_64__
