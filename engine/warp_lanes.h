// Where warp pixels go, on lanes of doubles. Included by warp_terms.cpp once
// per instruction set, inside a namespace that defines `Doubles` and `Floats`
// (the same count of lanes), their comparisons' `LongMask` and `Ints`, Sqrt
// (of floats), Widen / Narrow (floats to doubles and back), TruncOrMin (the
// instruction's truncation) and DoubleBits (a mask as one bit a lane), after
// LANE_INLINE and the constants of warp_terms.cpp; so no include guard.
//
// Error bounds, relative to the result (r the reduced cos argument):
// - exp(d) = exp(ny²) · exp(-nx²) · exp(δ), δ = d - (ny² - nx²) taken in
//   double (off by under 2^-49 for |nx²|, |ny²| <= 8); the two ExpTerms
//   (2^-52 each), 1 + δ + δ²/2 (|δ| <= 2^-20, the rest under 2^-60) and
//   three roundings: under 2^-48.
// - cos: |x| < 2^18 keeps n below 2^18, so n·kHalfPi1 and n·kHalfPi2 are
//   exact and so is |x| - n·kHalfPi1; the rest of the reduction errs by
//   under 2^-51·|r| + 2^-100, which for results from kWaveLeast (2^-40) on
//   is under 2^-50 of them. The Taylor sums (|r| < 0.8) stop short by under
//   2^-49.2 (cos) and 2^-60 (sin), their roundings add under 2^-50.
// libm's own result is within 2^-52 of the true one. So both are within
// 2^-47 of the lanes' result a, less than 2^6 of a's ulps: a result whose
// dropped bits are more than kMidpointUlps (2^7) ulps from halfway rounds
// to libm's float.

constexpr int kLanes = sizeof(Doubles) / sizeof(double);

// v on every lane (v - 0 is v, -0 included).
LANE_INLINE Doubles SameD(double v) { return v - Doubles{}; }
LANE_INLINE Floats SameF(float v) { return v - Floats{}; }
LANE_INLINE LongMask SameLong(long long v) { return v + LongMask{}; }

template <class V, class T>
LANE_INLINE V Load(const T* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class V, class T>
LANE_INLINE void Store(T* p, V v) {
  std::memcpy(p, &v, sizeof v);
}

LANE_INLINE Doubles Abs(Doubles v) { return (Doubles)((LongMask)v & SameLong(0x7FFFFFFFFFFFFFFFLL)); }

// Set where a rounds to a float as everything within kMidpointUlps of its
// ulps does: the 29 bits that the float drops are that far from halfway.
LANE_INLINE LongMask OneFloat(Doubles a) {
  typedef unsigned long long Unsigned __attribute__((vector_size(sizeof(Doubles))));
  const LongMask dropped = (LongMask)a & SameLong(kDroppedBits);
  return (Unsigned)(dropped - SameLong(kHalfDropped - kMidpointUlps)) > (Unsigned)SameLong(2 * kMidpointUlps);
}

// TruncToInt on every lane: the instruction gives INT_MIN for NaN and
// beyond the range; INT_MIN flipped is INT_MAX.
LANE_INLINE Ints Trunc(Floats v) { return (TruncOrMin(v) ^ (v >= SameF(2147483648.0f))) & (v == v); }

// terms[0] + terms[1]·z + ... + terms[7]·z^7, in pairs (Estrin's way: a
// short chain of dependent steps).
LANE_INLINE Doubles Poly8(Doubles z, Doubles z2, Doubles z4, const double* terms) {
  const Doubles p01 = SameD(terms[0]) + SameD(terms[1]) * z, p23 = SameD(terms[2]) + SameD(terms[3]) * z;
  const Doubles p45 = SameD(terms[4]) + SameD(terms[5]) * z, p67 = SameD(terms[6]) + SameD(terms[7]) * z;
  return (p01 + p23 * z2) + (p45 + p67 * z2) * z4;
}

// cos(x) for |x| < 2^18 (lanes beyond are cut by the caller).
LANE_INLINE Doubles Cos(Doubles x) {
  const Doubles a = Abs(x);
  // Adding 2^52 rounds to the nearest integer n and leaves n in the low bits.
  const Doubles shifted = a * SameD(kTwoOverPi) + SameD(kRoundShift);
  const Doubles n = shifted - SameD(kRoundShift);
  const Doubles r = ((a - n * SameD(kHalfPi1)) - n * SameD(kHalfPi2)) - n * SameD(kHalfPi3);
  const Doubles z = r * r, z2 = z * z, z4 = z2 * z2;
  const Doubles c = Poly8(z, z2, z4, kCosTaylor);
  const Doubles s = r + r * z * Poly8(z, z2, z4, kSinTaylor + 1);
  // Quarter turns: cos, -sin, -cos, sin.
  const LongMask quarter = (LongMask)shifted & SameLong(3);
  const LongMask odd = (quarter & SameLong(1)) != SameLong(0);
  const LongMask negate = ((quarter + SameLong(1)) & SameLong(2)) << 62;
  return (Doubles)((((LongMask)s & odd) | ((LongMask)c & ~odd)) ^ negate);
}

// libm's terms in the lanes of the block from j that are not proven (and
// below end). Returns how many.
__attribute__((noinline)) int Unproven(const WarpRow& row, int j, int end, unsigned proven, Floats& e, Floats& wave) {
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
LANE_INLINE int TermBlock(const WarpRow& row, const RowLanes& lanes, int j, int end, Floats& e, Floats& wave) {
  const Floats nx2 = Load<Floats>(row.nx2 + j);
  // As the definition rounds: d and rho² in float. rho is the float nearest
  // the double sqrt, which is the float sqrt: rounding to 53 bits and then
  // to 24 (53 >= 2·24 + 2) gives the once-rounded square root.
  const Floats d = lanes.ny2 - nx2;
  const Floats rho = Sqrt(nx2 + lanes.ny2);
  const Doubles angle = Widen(rho * lanes.frequency);

  const Doubles delta = Widen(d) - (lanes.ny2Wide - Widen(nx2));
  const Doubles ex = lanes.expNy2 * Load<Doubles>(row.expNx2 + j) * (SameD(1.0) + delta + delta * delta * SameD(0.5));
  const Doubles cosine = Cos(angle);
  const unsigned proven = DoubleBits(OneFloat(ex) & (ex == ex) & OneFloat(cosine) & (Abs(cosine) >= SameD(kWaveLeast)) &
                                     (Abs(angle) < SameD(kCosLimit)));
  e = Narrow(ex);
  wave = Narrow(cosine);
  if (proven == (1u << kLanes) - 1) return 0;
  return Unproven(row, j, end, proven, e, wave);
}

int Terms(const WarpRow& row, int first, int end, float* e, float* wave) {
  const RowLanes lanes(row);
  int exact = 0;
  for (int j = first; j < end; j += kLanes) {
    Floats eBlock, waveBlock;
    exact += TermBlock(row, lanes, j, end, eBlock, waveBlock);
    Store(e + j, eBlock);
    Store(wave + j, waveBlock);
  }
  return exact;
}

int Offsets(const WarpRow& row, int first, int end, int* x, int* y) {
  const RowLanes lanes(row);
  const Floats amplitude = SameF(row.amplitude), rowY = SameF(row.row);
  const Floats shift = SameF(row.shift), scale = SameF(row.scale);
  const float* column = row.column;
  int exact = 0;
  for (int j = first; j < end; j += kLanes) {
    Floats e, wave;
    exact += TermBlock(row, lanes, j, end, e, wave);
    const Floats v = (wave * e + SameF(1.0f)) * amplitude / SameF(2.0f) + rowY;
    Store(y + j, Trunc(v * scale));
    Store(x + j, Trunc((Load<Floats>(column + j) + shift) * scale));
  }
  return exact;
}
