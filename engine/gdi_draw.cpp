/*
 * Draws simple shapes onto the back surface through short-lived contexts. Each drawing call takes
 * a context for BackSurface, selects a pen of the given colour and width, and runs its drawing in
 * a lambda. GetBackBufferDc and ReleaseBackBufferDc instead keep one context in BackBufferDc,
 * which InitFonts holds during font enumeration.
 */
#include "engine/gdi_draw.h"

#include "engine/screen.h"
#include "engine/state.h"

GAME_STATE plat::Dc BackBufferDc = {};

namespace {

// Every operation takes a fresh context with its own pen and brush, so no
// state survives the call.
template <class Draw>
void WithBackDc(plat::ColorRef penColor, int penWidth, Draw draw) {
  plat::Dc dc = plat::GetDC(BackSurface);
  plat::SelectPen(dc, plat::Pen{penWidth, penColor});
  draw(dc);
}

}  // namespace

namespace engDraw {

int GetBackBufferDc() {
  BackBufferDc = plat::GetDC(BackSurface);
  return BackBufferDc.surface ? kDcOk : kDcFailed;
}

int ReleaseBackBufferDc() {
  bool held = BackBufferDc.surface != nullptr;
  // Releasing replaces the context with one for no surface. The result reports whether a context
  // was held.
  BackBufferDc = plat::GetDC(nullptr);
  return held ? kDcOk : kDcFailed;
}

void ReadPixel(int x, int y, int* red, int* green, int* blue) {
  plat::ColorRef color = plat::GetPixel(plat::GetDC(BackSurface), x, y);
  // ColorRef keeps red in the low byte, so 0x00336699 gives red 153, green 102 and blue 51. A null
  // pointer skips its channel.
  if (red) *red = color & 0xFF;
  if (green) *green = (color >> 8) & 0xFF;
  if (blue) *blue = (color >> 16) & 0xFF;
}

void PlotPixel(int x, int y, plat::ColorRef color) {
  WithBackDc(color, 1, [&](plat::Dc& dc) { plat::SetPixel(dc, x, y, color); });
}

void DrawLine(int x1, int y1, int x2, int y2, plat::ColorRef color, int penWidth) {
  WithBackDc(color, penWidth, [&](plat::Dc& dc) {
    plat::MoveToEx(dc, x1, y1);
    plat::LineTo(dc, x2, y2);
  });
}

void DrawFilledRect(int left, int top, int right, int bottom, plat::ColorRef fill, plat::ColorRef pen, int penWidth) {
  WithBackDc(pen, penWidth, [&](plat::Dc& dc) {
    plat::SelectBrush(dc, plat::Brush{plat::BS_SOLID, fill, 0});
    plat::Rectangle(dc, left, top, right, bottom);
  });
}

void DrawBezier(const plat::Point* points, int count, plat::ColorRef color, int penWidth) {
  WithBackDc(color, penWidth, [&](plat::Dc& dc) { plat::PolyBezier(dc, points, count); });
}

void DrawPolygon(const plat::Point* points, int count, plat::ColorRef color, plat::ColorRef background, int penWidth,
                 int fillMode) {
  WithBackDc(color, penWidth, [&](plat::Dc& dc) {
    // The hatch uses the pen colour. Mode 2 leaves the gaps between hatch lines unpainted, and
    // mode 1 fills them with `background`.
    plat::SelectBrush(dc, plat::Brush{fillMode == 0 ? plat::BS_NULL : plat::BS_HATCHED, color, plat::HS_DIAGCROSS});
    if (fillMode == 2) plat::SetBkMode(dc, plat::TRANSPARENT);
    else plat::SetBkColor(dc, background);
    plat::Polygon(dc, points, count);
  });
}

void InvertRect(int left, int top, int right, int bottom) {
  // Inversion does not use the pen, so its colour has no effect.
  WithBackDc(0, 1, [&](plat::Dc& dc) { plat::InvertRect(dc, left, top, right, bottom); });
}

}  // namespace engDraw
