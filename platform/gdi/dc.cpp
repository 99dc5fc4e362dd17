// Device contexts: colours, pixels, selected objects, rectangles, polygons,
// inversion and stretched copies.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/gdi/raster.h"

namespace plat {

namespace {

// Rounds v·to/from to nearest: red 128 into 31 levels is (3968+127)/255 = 16.
int Scale(int v, int from, int to) { return (v * to + from / 2) / from; }
// Truncates; used only on values that came from ints.
long long ll(double v) { return static_cast<long long>(v); }

// Source index of destination index i of n, for a source span of m (doubles:
// the product of two far-off sizes would overflow 64 bits).
long long SourceIndex(long long i, long long n, long long m, bool flip) {
  // Samples the source at each destination pixel's centre, floor((2i+1)m/2n). With n=4 and m=2, i
  // from 0 to 3 gives 0, 0, 1, 1. A flip counts i from the far end.
  double f = static_cast<double>(flip ? n - 1 - i : i);
  return gdi::ClampCoord(std::floor((2 * f + 1) * static_cast<double>(m) / (2 * static_cast<double>(n))));
}

}  // namespace

std::uint16_t ColorRefTo565(ColorRef c) {
  int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  // Red goes in the top five bits and blue in the bottom five.
  return static_cast<std::uint16_t>((Scale(r, 255, 31) << 11) | (Scale(g, 255, 63) << 5) | Scale(b, 255, 31));
}

ColorRef Rgb565ToColorRef(std::uint16_t p) {
  int r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
  // Widens each channel by repeating its top bits in the low bits, so 31 gives 255 and 0 gives 0.
  return Rgb((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

Dc GetDC(Surface* surface) {
  Dc dc{};
  // A surface without pixels counts as none, so every null-surface check covers it.
  dc.surface = surface && surface->pixels ? surface : nullptr;
  dc.pen = Pen{1, Rgb(0, 0, 0)};
  dc.brush = Brush{BS_SOLID, Rgb(255, 255, 255), 0};
  dc.bkMode = OPAQUE;
  dc.bkColor = Rgb(255, 255, 255);
  dc.textColor = Rgb(0, 0, 0);
  return dc;
}

ColorRef GetPixel(const Dc& dc, int x, int y) {
  const Surface* s = dc.surface;
  if (!s || x < 0 || y < 0 || x >= s->width || y >= s->height) return CLR_INVALID;
  return Rgb565ToColorRef(s->pixels[static_cast<size_t>(y) * s->pitch + x]);
}

void SetPixel(Dc& dc, int x, int y, ColorRef color) {
  // Going through PaintRect gives the same clipping as other fills. The 1LL keeps x + 1 from
  // overflowing at INT_MAX.
  if (dc.surface) gdi::PaintRect(*dc.surface, x, y, x + 1LL, y + 1LL, gdi::SolidPaint(color));
}

Pen SelectPen(Dc& dc, Pen pen) { return std::exchange(dc.pen, pen); }
Brush SelectBrush(Dc& dc, Brush brush) { return std::exchange(dc.brush, brush); }
int SetBkMode(Dc& dc, int mode) { return std::exchange(dc.bkMode, mode); }
ColorRef SetBkColor(Dc& dc, ColorRef color) { return std::exchange(dc.bkColor, color); }
ColorRef SetTextColor(Dc& dc, ColorRef color) { return std::exchange(dc.textColor, color); }

void Rectangle(Dc& dc, int left, int top, int right, int bottom) {
  if (!dc.surface) return;
  Surface& s = *dc.surface;
  // Corners may come in either order; a zero width or height draws nothing.
  double l = std::min(left, right), r = std::max(left, right);
  double t = std::min(top, bottom), b = std::max(top, bottom);
  if (r <= l || b <= t) return;
  // A one-pixel frame lies inside the rectangle; a wider pen straddles its edge.
  long long inset = dc.pen.width <= 1 ? 1 : 0;
  gdi::PaintRect(s, ll(l) + inset, ll(t) + inset, ll(r) - inset, ll(b) - inset, gdi::BrushPaint(dc));
  // The outline runs through r − 1 and b − 1 because the right and bottom edges are excluded.
  const double xs[5] = {l, r - 1, r - 1, l, l};
  const double ys[5] = {t, t, b - 1, b - 1, t};
  for (int i = 0; i < 4; ++i) gdi::StrokeLine(s, xs[i], ys[i], xs[i + 1], ys[i + 1], dc.pen);
  // A 1 x 1 rectangle has only zero-length sides.
  if (r - l == 1 && b - t == 1) gdi::PaintRect(s, ll(l), ll(t), ll(l) + 1, ll(t) + 1, gdi::SolidPaint(dc.pen.color));
}

bool Polygon(Dc& dc, const Point* points, int count) {
  // Fewer than two points fails; a Dc with no surface still reports success.
  if (!points || count < 2) return false;
  if (!dc.surface) return true;
  std::vector<double> xs(static_cast<size_t>(count)), ys(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    xs[i] = points[i].x;
    ys[i] = points[i].y;
  }
  // The fill goes first so the pen is drawn over the brush at the edges.
  gdi::FillPolygon(*dc.surface, xs.data(), ys.data(), count, gdi::BrushPaint(dc));
  for (int i = 0; i < count; ++i) {
    // Wraps so the last edge closes back to the first point.
    int j = (i + 1) % count;
    gdi::StrokeLine(*dc.surface, xs[i], ys[i], xs[j], ys[j], dc.pen);
  }
  return true;
}

void InvertRect(Dc& dc, int left, int top, int right, int bottom) {
  if (dc.surface) gdi::PaintRect(*dc.surface, left, top, right, bottom, gdi::Paint{gdi::Paint::Invert, 0, 0, false, 0});
}

void StretchBlt(Dc& dst, int x, int y, int w, int h, const Dc& src, int sx, int sy, int sw, int sh) {
  // Any zero size, destination or source, copies nothing.
  if (!dst.surface || !src.surface || w == 0 || h == 0 || sw == 0 || sh == 0) return;
  Surface& d = *dst.surface;
  const Surface& s = *src.surface;
  // Normalise both rectangles to positive sizes; opposite signs mirror.
  long long dx0 = x, dy0 = y, dw = w, dh = h, sx0 = sx, sy0 = sy, sww = sw, shh = sh;
  bool flipX = (dw < 0) != (sww < 0), flipY = (dh < 0) != (shh < 0);
  // x = 10 with w = −4 becomes columns 6 to 9, mirrored unless the source is also negative.
  if (dw < 0) dx0 += dw, dw = -dw;
  if (dh < 0) dy0 += dh, dh = -dh;
  if (sww < 0) sx0 += sww, sww = -sww;
  if (shh < 0) sy0 += shh, shh = -shh;
  // Copying within one surface reads from a snapshot.
  std::vector<std::uint16_t> snapshot;
  const std::uint16_t* from = s.pixels;
  // Without the snapshot, overlapping copies would read pixels already written.
  if (&s == &d) {
    snapshot.assign(s.pixels, s.pixels + static_cast<size_t>(s.pitch) * s.height);
    from = snapshot.data();
  }
  // The destination is clipped first so only visible pixels are visited. Source positions outside
  // the source leave the destination pixel unchanged.
  long long rowFirst = std::max(dy0, 0LL), rowEnd = std::min(dy0 + dh, static_cast<long long>(d.height));
  long long colFirst = std::max(dx0, 0LL), colEnd = std::min(dx0 + dw, static_cast<long long>(d.width));
  for (long long row = rowFirst; row < rowEnd; ++row) {
    long long i = row - dy0;
    long long srcRow = sy0 + SourceIndex(i, dh, shh, flipY);
    if (srcRow < 0 || srcRow >= s.height) continue;
    for (long long col = colFirst; col < colEnd; ++col) {
      long long j = col - dx0;
      long long srcCol = sx0 + SourceIndex(j, dw, sww, flipX);
      if (srcCol < 0 || srcCol >= s.width) continue;
      d.pixels[row * d.pitch + col] = from[srcRow * s.pitch + srcCol];
    }
  }
}

}  // namespace plat
