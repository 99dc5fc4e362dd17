// Where each warp pixel goes. Its costly terms are e = exp(ny² - nx²) and
// wave = cos(rho · frequency), rho = sqrt(nx² + ny²), each taken in double
// from the float arguments and rounded to float, as libm gives them.
//
// The lane paths compute both in double to a proven bound and keep a result
// only when everything within the bound rounds to one float, which then is
// libm's float too; any other pixel gets libm itself. So every path gives
// the same offsets.
#pragma once
#include "engine/convert.h"

// A row of warp pixels and its columns' values.
struct WarpRow {
  float ny2;
  double expNy2;                  // ExpTerm(ny2)
  const float* nx2;               // each column's nx²
  const double* expNx2;           // ExpTerm(-nx²) of each column
  const float* column;            // each column's source x
  float frequency, amplitude, r;  // r: the row's number
  float shift, scale;             // the row's r · shear; the call's scale
};

// Lanes read and write this many entries at a time: the arrays of a row,
// and those filled, hold the columns rounded up to it past the last one.
constexpr int kWarpBlock = 8;

// exp(v) in double (libm's, within 2^-52) for |v| <= 8; NaN beyond, which
// sends a pixel to libm.
double ExpTerm(float v);

// A column's offset from the picture's x.
inline int WarpX(const WarpRow& row, int j) { return TruncToInt((row.column[j] + row.shift) * row.scale); }

// A pixel's offset from the picture's y, from its terms.
inline int WarpY(const WarpRow& row, float e, float wave) {
  return TruncToInt(((wave * e + 1.0f) * row.amplitude / 2.0f + row.r) * row.scale);
}

// The terms of column j by libm: the definition.
void ExactWarpTerms(const WarpRow& row, int j, float& e, float& wave);

// The terms (WarpTerms) or the offsets (WarpOffsets: x[j] = WarpX, unless x
// is null, and y[j] = WarpY) of columns [first, end), by the widest path the
// processor and the switches of cpu_lanes.h allow. Each returns how many
// pixels libm computed.
int WarpTerms(const WarpRow& row, int first, int end, float* e, float* wave);
int WarpOffsets(const WarpRow& row, int first, int end, int* x, int* y);
