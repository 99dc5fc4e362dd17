/*
 * Fills shapes into a surface of 16-bit pixels, such as spans, rectangles, polygons and discs.
 * SolidPaint and BrushPaint turn a colour or a device context's brush into a Paint. The shape
 * fillers cut their shape into horizontal spans and pass each one to PaintSpan, which clips it to
 * the surface and colours its pixels. ClampCoord saturates double coordinates, so shapes far off
 * the surface still convert to integers without overflow.
 */
#include "platform/gdi/raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat::gdi {

long long ClampCoord(double v) {
  // Far beyond any surface side; keeps later sums in range.
  constexpr double kLimit = 1e15;
  // NaN is the only value unequal to itself, so a NaN coordinate becomes 0.
  if (!(v == v)) return 0;
  if (v > kLimit) return static_cast<long long>(kLimit);
  if (v < -kLimit) return static_cast<long long>(-kLimit);
  // Truncates toward zero; the callers pass ceil or floor results, so the value is already whole.
  return static_cast<long long>(v);
}

Paint SolidPaint(ColorRef color) { return Paint{Paint::Solid, ColorRefTo565(color), 0, false, 0}; }

Paint BrushPaint(const Dc& dc) {
  switch (dc.brush.style) {
    case BS_SOLID:
      return SolidPaint(dc.brush.color);
    case BS_HATCHED:
      return Paint{Paint::Hatch, ColorRefTo565(dc.brush.color), ColorRefTo565(dc.bkColor), dc.bkMode == OPAQUE,
                   dc.brush.hatch};
    default:
      // Any other brush style gives None, which PaintSpan and FillPolygon skip without drawing.
      return Paint{Paint::None, 0, 0, false, 0};
  }
}

namespace {

// 8 x 8 hatch patterns aligned to the surface origin.
bool HatchAt(int hatch, int x, int y) {
  // Each line repeats every 8 pixels from the surface origin, so separate fills line up; for
  // example the forward diagonal hits (3, 3), (11, 3) and (4, 4).
  bool horizontal = (y & 7) == 0;
  bool vertical = (x & 7) == 0;
  bool forward = ((x - y) & 7) == 0;
  bool backward = ((x + y) & 7) == 0;
  switch (hatch) {
    case HS_HORIZONTAL:
      return horizontal;
    case HS_VERTICAL:
      return vertical;
    case HS_FDIAGONAL:
      return forward;
    case HS_BDIAGONAL:
      return backward;
    case HS_CROSS:
      return horizontal || vertical;
    default:
      // Any other hatch value draws both diagonals.
      return forward || backward;
  }
}

}  // namespace

void PaintSpan(Surface& s, int y, long long x0, long long x1, const Paint& paint) {
  if (paint.kind == Paint::None || !s.pixels || y < 0 || y >= s.height) return;
  // Clipping to [0, width] first makes the int casts safe to do; when x0 >= x1 after clipping, the
  // loop paints nothing.
  int from = static_cast<int>(std::max(x0, 0LL));
  int to = static_cast<int>(std::min(x1, static_cast<long long>(s.width)));
  // The pitch counts pixels, not bytes, because it is added to a uint16_t pointer.
  std::uint16_t* row = s.pixels + static_cast<size_t>(y) * s.pitch;
  for (int x = from; x < to; ++x) {
    switch (paint.kind) {
      case Paint::Solid:
        row[x] = paint.color;
        break;
      case Paint::Invert:
        // Flips all 16 bits, so inverting twice restores the pixel.
        row[x] = static_cast<std::uint16_t>(~row[x]);
        break;
      case Paint::Hatch:
        if (HatchAt(paint.hatch, x, y)) row[x] = paint.color;
        else if (paint.backOpaque) row[x] = paint.back;
        break;
      default:
        break;
    }
  }
}

void PaintRect(Surface& s, long long left, long long top, long long right, long long bottom, const Paint& paint) {
  // Rows are clipped here so that y fits an int; PaintSpan clips x.
  long long y0 = std::max(top, 0LL);
  long long y1 = std::min(bottom, static_cast<long long>(s.height));
  for (long long y = y0; y < y1; ++y) PaintSpan(s, static_cast<int>(y), left, right, paint);
}

void FillPolygon(Surface& s, const double* xs, const double* ys, int count, const Paint& paint) {
  if (count < 3 || paint.kind == Paint::None) return;
  double minY = ys[0], maxY = ys[0];
  for (int i = 1; i < count; ++i) {
    minY = std::min(minY, ys[i]);
    maxY = std::max(maxY, ys[i]);
  }
  // Pixel rows are sampled at integer y in [minY, maxY): ys from 1.5 to 4 give first 2 and last 4,
  // so rows 2 and 3 are painted and the bottom edge is left out.
  long long first = std::max(ClampCoord(std::ceil(minY)), 0LL);
  long long last = std::min(ClampCoord(std::ceil(maxY)), static_cast<long long>(s.height));
  std::vector<double> cross;
  cross.reserve(static_cast<size_t>(count));
  for (long long row = first; row < last; ++row) {
    double y = static_cast<double>(row);
    cross.clear();
    for (int i = 0; i < count; ++i) {
      int j = (i + 1) % count;
      double ya = ys[i], yb = ys[j];
      // The half-open test counts a vertex shared by two edges only once. It never matches a
      // horizontal edge, so yb - ya is never zero here.
      if ((ya <= y && y < yb) || (yb <= y && y < ya)) cross.push_back(xs[i] + (y - ya) * (xs[j] - xs[i]) / (yb - ya));
    }
    // Sorted crossings pair up under the alternate rule; ceil on both ends paints pixels with
    // cross[k] <= x < cross[k+1].
    std::sort(cross.begin(), cross.end());
    for (size_t k = 0; k + 1 < cross.size(); k += 2)
      PaintSpan(s, static_cast<int>(row), ClampCoord(std::ceil(cross[k])), ClampCoord(std::ceil(cross[k + 1])), paint);
  }
}

void FillDisc(Surface& s, double cx, double cy, double diameter, const Paint& paint) {
  double r = diameter / 2;
  long long first = std::max(ClampCoord(std::ceil(cy - r)), 0LL);
  // The last row is inclusive (floor), so it is capped at height - 1 rather than height.
  long long last = std::min(ClampCoord(std::floor(cy + r)), static_cast<long long>(s.height) - 1);
  for (long long row = first; row <= last; ++row) {
    double dy = static_cast<double>(row) - cy;
    // The max with 0 keeps sqrt away from a slightly negative value caused by rounding.
    double half = std::sqrt(std::max(r * r - dy * dy, 0.0));
    // The + 1 turns the inclusive floor end into PaintSpan's exclusive end: cx 5 and half 2.5 give
    // ceil(2.5) = 3 and floor(7.5) + 1 = 8, which paints pixels 3 to 7.
    PaintSpan(s, static_cast<int>(row), ClampCoord(std::ceil(cx - half)), ClampCoord(std::floor(cx + half)) + 1, paint);
  }
}

}  // namespace plat::gdi
