// Internal to the GDI rasteriser: spans, brushes and polygon scan conversion.
#pragma once
#include <cstdint>

#include "platform/gdi.h"

namespace plat::gdi {

// How a span is coloured.
struct Paint {
  enum Kind { None, Solid, Hatch, Invert } kind;
  std::uint16_t color;
  std::uint16_t back;  // hatch gaps, when backOpaque
  bool backOpaque;
  int hatch;
};

Paint SolidPaint(ColorRef color);
// The brush of `dc` with its background mode and colour; None for a null brush.
Paint BrushPaint(const Dc& dc);

// Paints x in [x0, x1) of row y, clipped to the surface.
void PaintSpan(Surface& s, int y, long long x0, long long x1, const Paint& paint);
// Paints [left, right) x [top, bottom), clipped.
void PaintRect(Surface& s, long long left, long long top, long long right, long long bottom, const Paint& paint);

// Fills a closed polygon (alternate rule): pixel (x, y) is inside when the
// point (x, y) is, with left and top edges in and right and bottom edges out.
void FillPolygon(Surface& s, const double* xs, const double* ys, int count, const Paint& paint);
// Filled disc of the given diameter centred on (cx, cy).
void FillDisc(Surface& s, double cx, double cy, double diameter, const Paint& paint);

// A pen stroke from (x0, y0) to (x1, y1). One-pixel pens leave the end point
// undrawn; wider pens draw a band with round ends.
void StrokeLine(Surface& s, double x0, double y0, double x1, double y1, const Pen& pen);

// Saturating conversion for coordinates that may be far off the surface.
long long ClampCoord(double v);

}  // namespace plat::gdi
