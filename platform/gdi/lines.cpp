// Pen strokes: clipped Bresenham lines, wide bands, Bézier curves.
#include <cmath>
#include <cstdlib>

#include "platform/draw_log.h"
#include "platform/gdi/raster.h"

namespace plat::gdi {

namespace {

// Off-surface pixels are skipped.
void PutPixel(Surface& s, long long x, long long y, std::uint16_t color) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
  s.pixels[static_cast<size_t>(y) * s.pitch + static_cast<size_t>(x)] = color;
}

// Liang-Barsky: shrinks [t0, t1] to the part of the segment inside the box.
bool ClipSegment(double x0, double y0, double dx, double dy, double xmin, double ymin, double xmax, double ymax,
                 double& t0, double& t1) {
  // For each box edge, p is the segment's pull toward it and q is the start's distance inside it.
  // Parallel edges reject only when the start lies outside. Entering edges raise t0 and leaving
  // edges lower t1. With x0 = −10, dx = 20 and xmin = 0, t0 becomes 0.5.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
  t0 = 0;
  t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  return true;
}

void ThinLine(Surface& s, double x0, double y0, double x1, double y1, std::uint16_t color) {
  double dx = x1 - x0, dy = y1 - y0;
  if (dx == 0 && dy == 0) return;
  double t0, t1;
  // A pixel of margin so rounding at the border keeps the edge pixels.
  if (!ClipSegment(x0, y0, dx, dy, -1, -1, s.width, s.height, t0, t1)) return;
  // The clipped end points are rounded to the nearest pixel.
  long long ax = ClampCoord(std::floor(x0 + t0 * dx + 0.5)), ay = ClampCoord(std::floor(y0 + t0 * dy + 0.5));
  long long bx = ClampCoord(std::floor(x0 + t1 * dx + 0.5)), by = ClampCoord(std::floor(y0 + t1 * dy + 0.5));
  bool drawEnd = t1 < 1;  // the true end point lies off the surface
  long long adx = std::llabs(bx - ax), ady = std::llabs(by - ay);
  int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  // Error-term Bresenham covers every octant. The loop stops before (bx, by), so the end point is
  // left undrawn as LineTo requires.
  long long err = adx - ady;
  long long x = ax, y = ay;
  while (x != bx || y != by) {
    PutPixel(s, x, y, color);
    long long e2 = 2 * err;
    if (e2 > -ady) {
      err -= ady;
      x += sx;
    }
    if (e2 < adx) {
      err += adx;
      y += sy;
    }
  }
  if (drawEnd) PutPixel(s, x, y, color);
}

}  // namespace

// Widths 0 and 1 use a one-pixel line. Wider pens fill a band w wide around the segment plus a
// disc at each end for round caps. A zero-length wide line draws just a disc.
void StrokeLine(Surface& s, double x0, double y0, double x1, double y1, const Pen& pen) {
  if (!s.pixels) return;
  Paint paint = SolidPaint(pen.color);
  if (pen.width <= 1) {
    ThinLine(s, x0, y0, x1, y1, paint.color);
    return;
  }
  double w = pen.width;
  double dx = x1 - x0, dy = y1 - y0;
  double len = std::hypot(dx, dy);
  if (len > 0) {
    // Half-width normal: a horizontal line with w = 4 gives nx = 0 and ny = 2.
    double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    const double xs[4] = {x0 + nx, x1 + nx, x1 - nx, x0 - nx};
    const double ys[4] = {y0 + ny, y1 + ny, y1 - ny, y0 - ny};
    FillPolygon(s, xs, ys, 4, paint);
  }
  FillDisc(s, x0, y0, w, paint);
  FillDisc(s, x1, y1, w, paint);
}

}  // namespace plat::gdi

namespace plat {

void MoveToEx(Dc& dc, int x, int y) { dc.current = Point{x, y}; }

void LineTo(Dc& dc, int x, int y) {
  if (dc.surface) {
    // The line is logged before it is drawn.
    if (detail::DrawLogOn()) detail::LogLine(*dc.surface, dc.current.x, dc.current.y, x, y, dc.pen.color, dc.pen.width);
    gdi::StrokeLine(*dc.surface, dc.current.x, dc.current.y, x, y, dc.pen);
  }
  // The current position moves even with no surface.
  dc.current = Point{x, y};
}

bool PolyBezier(Dc& dc, const Point* points, int count) {
  if (!points || count < 4 || count % 3 != 1) return false;
  if (!dc.surface) return true;
  double px = points[0].x, py = points[0].y;
  for (int seg = 0; seg + 3 < count; seg += 3) {
    const Point* p = points + seg;
    // The control polygon is at least as long as the curve, so about four pixels per step
    // suffices. Length 100 gives 25 steps, bounded to between 1 and 256.
    double length = std::hypot(double(p[1].x) - p[0].x, double(p[1].y) - p[0].y) +
                    std::hypot(double(p[2].x) - p[1].x, double(p[2].y) - p[1].y) +
                    std::hypot(double(p[3].x) - p[2].x, double(p[3].y) - p[2].y);
    // Enough segments for a smooth curve, bounded whatever the coordinates.
    int steps = static_cast<int>(std::fmin(std::fmax(std::ceil(length / 4), 1), 256));
    for (int i = 1; i <= steps; ++i) {
      double t = static_cast<double>(i) / steps, u = 1 - t;
      double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      // Bernstein weights, rounded to whole pixels. Repeated points are skipped so wide pens stamp
      // no extra zero-length discs.
      double x = std::floor(a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x + 0.5);
      double y = std::floor(a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y + 0.5);
      if (x == px && y == py) continue;
      gdi::StrokeLine(*dc.surface, px, py, x, y, dc.pen);
      // The last point carries over between segments, so consecutive segments join.
      px = x;
      py = y;
    }
  }
  return true;
}

}  // namespace plat
