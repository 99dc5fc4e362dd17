// Where warp pixels go, on lanes of doubles, written once for the wider
// lane sets L of lane_sets.h (the plain path is libm's: see warp_terms.h).
// warp_terms.cpp includes this header once for each set
// (platform/each_lane_set.h); so no include guard.
// Each a·b + c rounds twice, as the definition's floats do (the build turns
// contraction off).
//
// Error bounds, relative to the result:
// - exp(d) = exp(ny²) · exp(-nx²) · exp(δ), δ = d - (ny² - nx²) taken in
//   double (off by under 2^-49 for |nx²|, |ny²| <= 8); the two ExpTerms
//   (2^-52 each), 1 + δ + δ²/2 (|δ| <= 2^-20, the rest under 2^-60) and
//   three roundings: under 2^-48.
// - cos: |x| < 2^18 keeps k below 2^18, so k·kHalfPi1 and k·kHalfPi2 are
//   exact, and so is |x| - k·kHalfPi1 from |x| = 2^-11 on (below, t is near
//   -π/2, where sin is flat). The reduction errs by under 2^-52·|t| +
//   2^-100, which moves sin t by under 2^-51 of it from kWaveLeast (2^-40)
//   on. The series (|t| < 1.6, to t^18) stops short by under 2^-51 of
//   sin t / t, its roundings add under 2^-50: under 2^-49 in all.
// libm's own result is within 2^-52 of the true one. So both are within
// 2^-47 of the lanes' result a, less than 2^6 of a's ulps: a result whose
// dropped bits are more than kMidpointUlps (2^7) ulps from halfway rounds
// to libm's float.
#include <algorithm>
#include <cstring>

#include "engine/effects/lane_sets.h"
#include "engine/effects/warp_terms.h"
#include "platform/cpu_lanes.h"

namespace {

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

template <class L>
struct WarpWalk {
  typedef typename L::Doubles Doubles;
  typedef typename L::LongMask LongMask;  // their comparisons
  typedef typename L::Floats Floats;      // as many lanes
  typedef typename L::Ints Ints;

  static constexpr int kLanes = sizeof(Doubles) / sizeof(double);
  typedef unsigned long long Unsigned __attribute__((vector_size(sizeof(Doubles))));

  // v on every lane (v - 0 is v, -0 included).
  static LANE_INLINE Doubles SameD(double v) { return v - Doubles{}; }
  static LANE_INLINE Floats SameF(float v) { return v - Floats{}; }
  static LANE_INLINE LongMask SameLong(long long v) { return v + LongMask{}; }

  template <class V, class T>
  static LANE_INLINE V Load(const T* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }

  template <class V, class T>
  static LANE_INLINE void Store(T* p, V v) {
    std::memcpy(p, &v, sizeof v);
  }

  static LANE_INLINE Doubles Abs(Doubles v) { return (Doubles)((LongMask)v & SameLong(0x7FFFFFFFFFFFFFFFLL)); }

  // Set where a rounds to a float as everything within kMidpointUlps of its
  // ulps does: the 29 bits that the float drops are that far from halfway.
  static LANE_INLINE LongMask OneFloat(Doubles a) {
    const LongMask dropped = (LongMask)a & SameLong(kDroppedBits);
    return (Unsigned)(dropped - SameLong(kHalfDropped - kMidpointUlps)) > (Unsigned)SameLong(2 * kMidpointUlps);
  }

  // TruncToInt on every lane: the instruction gives INT_MIN for NaN and
  // beyond the range; INT_MIN flipped is INT_MAX.
  static LANE_INLINE Ints Trunc(Floats v) { return (L::TruncOrMin(v) ^ (v >= SameF(2147483648.0f))) & (v == v); }

  // cos(x) for |x| < 2^18 (lanes beyond are cut by the caller), as
  // ±sin(t), t = |x| - k·π/2 for the odd k nearest: |t| <= π/2, and where
  // cos x is small so is t, which sin t / t keeps exact relative to it.
  static LANE_INLINE Doubles Cos(Doubles x) {
    const Doubles a = Abs(x);
    // Adding 1.5 · 2^52 rounds to the nearest integer m and leaves it in the
    // low bits; k = 2m + 1.
    const Doubles shifted = (a * SameD(kOneOverPi) - SameD(0.5)) + SameD(kRoundShift);
    const Doubles m = shifted - SameD(kRoundShift);
    const Doubles k = m + m + SameD(1.0);
    const Doubles t = ((a - k * SameD(kHalfPi1)) - k * SameD(kHalfPi2)) - k * SameD(kHalfPi3);
    // sin t / t in z = t², summed in pairs (a short chain of dependent steps).
    const Doubles z = t * t, z2 = z * z, z4 = z2 * z2;
    auto pair = [z](int i) { return SameD(kSinTaylor[i]) + SameD(kSinTaylor[i + 1]) * z; };
    const Doubles sum = (pair(0) + pair(2) * z2) + (pair(4) + pair(6) * z2) * z4 + pair(8) * (z4 * z4);
    // cos x = (-1)^(m + 1) · sin t.
    const Unsigned negate = (~(Unsigned)shifted & 1) << 63;
    return (Doubles)((Unsigned)(t * sum) ^ negate);
  }

  // libm's terms in the lanes of the block from j that are not proven (and
  // below end). Returns how many.
  __attribute__((noinline)) static int Unproven(const WarpRow& row, int j, int end, unsigned proven, Floats& e,
                                                Floats& wave) {
    float es[kLanes], waves[kLanes];
    Store(es, e);
    Store(waves, wave);
    int exact = 0;
    for (int i = 0; i < kLanes && j + i < end; ++i) {
      if (proven >> i & 1) continue;
      ExactWarpTerms(row, j + i, es[i], waves[i]);
      ++exact;
    }
    e = Load<Floats>(es);
    wave = Load<Floats>(waves);
    return exact;
  }

  // What the blocks of a row share.
  struct RowLanes {
    Floats ny2, frequency;
    Doubles ny2Wide, expNy2;

    explicit RowLanes(const WarpRow& row)
        : ny2(SameF(row.ny2)), frequency(SameF(row.frequency)), ny2Wide(SameD(row.ny2)), expNy2(SameD(row.expNy2)) {}
  };

  // The terms of the block of columns from j, by libm in lanes [end - j, ...)
  // and where not proven. Returns how many of [j, end) libm computed.
  static LANE_INLINE int TermBlock(const WarpRow& row, const RowLanes& lanes, int j, int end, Floats& e, Floats& wave) {
    const Floats nx2 = Load<Floats>(row.nx2 + j);
    // As the definition rounds: d and rho² in float. rho is the float nearest
    // the double sqrt, which is the float sqrt: rounding to 53 bits and then
    // to 24 (53 >= 2·24 + 2) gives the once-rounded square root.
    const Floats d = lanes.ny2 - nx2;
    const Floats rho = L::Sqrt(nx2 + lanes.ny2);
    const Doubles angle = L::Widen(rho * lanes.frequency);

    const Doubles delta = L::Widen(d) - (lanes.ny2Wide - L::Widen(nx2));
    const Doubles ex = lanes.expNy2 * Load<Doubles>(row.expNx2 + j) * (SameD(1.0) + delta + delta * delta * SameD(0.5));
    const Doubles cosine = Cos(angle);
    const unsigned proven = L::DoubleBits(OneFloat(ex) & (ex == ex) & OneFloat(cosine) &
                                          (Abs(cosine) >= SameD(kWaveLeast)) & (Abs(angle) < SameD(kCosLimit)));
    e = L::Narrow(ex);
    wave = L::Narrow(cosine);
    if (proven == (1u << kLanes) - 1) return 0;
    return Unproven(row, j, end, proven, e, wave);
  }

  // The terms of columns [first, end) into e[j - at] and wave[j - at].
  static LANE_INLINE int TermRun(const WarpRow& row, int first, int end, float* e, float* wave, int at) {
    const RowLanes lanes(row);
    int exact = 0;
    for (int j = first; j < end; j += kLanes) {
      Floats eBlock, waveBlock;
      exact += TermBlock(row, lanes, j, end, eBlock, waveBlock);
      Store(e + (j - at), eBlock);
      Store(wave + (j - at), waveBlock);
    }
    return exact;
  }

  // The walks' entries: their calls are counted on the set's path.
  static int Terms(const WarpRow& row, int first, int end, float* e, float* wave) {
    CountLanePath(LanePlace::kWarp, L::kPath);
    return TermRun(row, first, end, e, wave, 0);
  }

  static int Offsets(const WarpRow& row, int first, int end, int* x, int* y) {
    CountLanePath(LanePlace::kWarp, L::kPath);
    const Floats amplitude = SameF(row.amplitude), rowY = SameF(row.r);
    const Floats shift = SameF(row.shift), scale = SameF(row.scale);
    // In runs: the terms first, then the offsets from them (short chains of
    // dependent steps, many blocks in flight).
    constexpr int kRun = 32 * kLanes;
    float e[kRun], wave[kRun];
    int exact = 0;
    for (int from = first; from < end; from += kRun) {
      const int to = std::min(end, from + kRun);
      exact += TermRun(row, from, to, e, wave, from);
      for (int j = from; j < to; j += kLanes) {
        const Floats product = Load<Floats>(wave + (j - from)) * Load<Floats>(e + (j - from));
        const Floats v = (product + SameF(1.0f)) * amplitude / SameF(2.0f) + rowY;
        Store(y + j, Trunc(v * scale));
        if (x) Store(x + j, Trunc((Load<Floats>(row.column + j) + shift) * scale));
      }
    }
    return exact;
  }
};

}  // namespace
