#include "engine/effects/warp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/effects/effect_frame.h"
#include "engine/effects/warp_terms.h"
#include "engine/screen.h"

namespace {

// The first of [lo, hi) where kept holds, kept being false up to some point
// and true from there.
template <class Kept>
int FirstKept(int lo, int hi, Kept kept) {
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (kept(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// [first, end) of the row's columns whose x (at + WarpX) falls in [left,
// right). Along a row x only grows or only shrinks (each step rounds a
// monotone operation; NaN, which gives 0, comes only between infinite ends),
// so they are one run.
void ColumnRun(const WarpRow& row, int columns, long long at, long long left, long long right, int& first, int& end) {
  auto x = [&](int j) { return at + WarpX(row, j); };
  const long long head = x(0), tail = x(columns - 1);
  if (std::min(head, tail) >= left && std::max(head, tail) < right) {
    first = 0, end = columns;
  } else if (head <= tail) {
    first = FirstKept(0, columns, [&](int j) { return x(j) >= left; });
    end = FirstKept(first, columns, [&](int j) { return x(j) >= right; });
  } else {
    first = FirstKept(0, columns, [&](int j) { return x(j) < right; });
    end = FirstKept(first, columns, [&](int j) { return x(j) < left; });
  }
}

// Whether all of a row's pixels fall above or below [top, bottom), when
// every e of the row is at most eAbove: y follows t = wave · e through
// roundings of monotone operations, and |t| <= e.
bool RowOffView(const WarpRow& row, float eAbove, long long at, long long top, long long bottom) {
  if (!std::isfinite(eAbove)) return false;
  const long long low = at + WarpY(row, eAbove, -1.0f), high = at + WarpY(row, eAbove, 1.0f);
  return std::max(low, high) < top || std::min(low, high) >= bottom;
}

// At least every e of the row: e is libm's exp of d = ny² - nx² rounded to
// float, so at most exp(ny² - least nx²) but for its rounding (2^-20 for
// squares up to 8) and libm's and these products' (far less); NaN past 8.
float ExpAbove(const WarpRow& row, double expLeastNx2) {
  return static_cast<float>(row.expNy2 * expLeastNx2 * (1.0 + 0x1p-16));
}

// Puts source pixels [first, end) (every step-th) at their offsets from
// `at` when the row offset is inside [top, bottom).
__attribute__((noinline)) void PutRow(const std::uint16_t* src, int step, int first, int end, const int* x,
                                      const int* y, std::uint16_t* at, long long pitch, long long top, long long bottom,
                                      long long rowAt) {
  for (int j = first; j < end; ++j) {
    const long long dy = y[j];
    if (dy >= top && dy < bottom) at[(rowAt + dy) * pitch + x[j]] = src[static_cast<long long>(j) * step];
  }
}

void Warp(const EffectFrame& f, int amplitude, int frequency, int step, float scale, float shear) {
  if (step < 1 || f.fullW < 1 || f.fullH < 1 || f.w < 1) return;
  const float fullW = static_cast<float>(f.fullW), fullH = static_cast<float>(f.fullH);
  const int columns = (f.w - 1) / step + 1;
  // The columns' values and each row's offsets, kept from call to call.
  static std::vector<float> nx2Buffer, columnBuffer;
  static std::vector<double> expBuffer;
  static std::vector<int> xBuffer, yBuffer;
  const std::size_t room = static_cast<std::size_t>(columns) + kWarpBlock;
  float* nx2 = Scratch(nx2Buffer, room);
  float* column = Scratch(columnBuffer, room);
  double* expNx2 = Scratch(expBuffer, room);
  int* x = Scratch(xBuffer, room);
  int* y = Scratch(yBuffer, room);
  std::fill(nx2 + columns, nx2 + room, 0.0f);
  std::fill(column + columns, column + room, 0.0f);
  float leastNx2 = std::numeric_limits<float>::infinity();
  for (int j = 0; j < columns; ++j) {
    column[j] = static_cast<float>(j * step);
    const float nx = 2.0f / fullW * column[j] - 1.0f;
    nx2[j] = nx * nx;
    leastNx2 = std::min(leastNx2, nx2[j]);
  }
  const double expLeastNx2 = ExpTerm(-leastNx2);
  for (std::size_t j = 0; j < room; ++j) expNx2[j] = ExpTerm(-nx2[j]);

  // Rows wholly above or below and the run of columns keep x and y inside
  // the view and the surface but for each pixel's y, checked here.
  const long long left = std::max(ViewRect.left, 0), right = std::min(ViewRect.right, f.dst->width);
  const long long top = std::max(ViewRect.top, 0), bottom = std::min(ViewRect.bottom, f.dst->height);
  std::uint16_t* const pixels = f.dst->pixels;
  const long long pitch = f.dst->pitch;
  float keptShift = 0.0f;
  int keptFirst = 0, keptEnd = 0;  // the columns of x that keptShift gave
  for (int r = 0; r < f.h; r += step) {
    const float rowF = static_cast<float>(r);
    const float ny = 2.0f / fullH * rowF - 1.0f;
    const WarpRow row{
        ny * ny, ExpTerm(ny * ny), nx2,  expNx2, column, static_cast<float>(frequency), static_cast<float>(amplitude),
        rowF,    rowF * shear,     scale};
    if (RowOffView(row, ExpAbove(row, expLeastNx2), f.y, top, bottom)) continue;
    int first = 0, end = 0;
    ColumnRun(row, columns, f.x, left, right, first, end);
    if (first == end) continue;
    // x changes with the row only through its shift (none without shear).
    const bool xKept =
        std::memcmp(&row.shift, &keptShift, sizeof keptShift) == 0 && first >= keptFirst && end <= keptEnd;
    WarpOffsets(row, first, end, xKept ? nullptr : x, y);
    if (!xKept) keptShift = row.shift, keptFirst = first, keptEnd = end;
    PutRow(f.SrcRow(r), step, first, end, x, y, pixels + f.x, pitch, top - f.y, bottom - f.y, f.y);
  }
}

}  // namespace

namespace engDraw {

int PutWarp(int x, int y, int amplitude, int frequency, int step, float scale, float shear, int object, int sx1,
            int sy1, int sx2, int sy2) {
  return OnFrame({x, y, object, sx1, sy1, sx2, sy2},
                 [&](const EffectFrame& f) { Warp(f, amplitude, frequency, step, scale, shear); });
}

}  // namespace engDraw
