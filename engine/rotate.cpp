#include "engine/rotate.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/convert.h"
#include "engine/object_table.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"

namespace {

struct RectArgs {
  int x1, y1, x2, y2;
  int sx1, sy1, sx2, sy2;
};

// What sets the five rotated blits apart.
struct RotateMode {
  bool repeat;        // the source tiles the rectangle instead of ending
  bool zoomed;        // source coordinates are divided by the zoom factors
  bool centreZoomed;  // the centring offset uses the zoomed source width
  float zoomX, zoomXStep, zoomY, zoomYStep;
  bool recolour;
  float scale[3];
};

// One axis: n is the integer coordinate U / 360 minus the centring offset.
bool MapAxis(long long n, int size, const RotateMode& mode, float zoom, int& out) {
  long long m = mode.zoomed ? TruncToInt(static_cast<float>(n) / zoom) : n;
  if (mode.repeat) {
    out = static_cast<int>(std::llabs(m) % size);
    return true;
  }
  if (m < 0 || m >= size) return false;
  out = static_cast<int>(m);
  return true;
}

std::uint16_t Recolour(std::uint16_t p, const RotateMode& mode) {
  const std::uint8_t* c = ComponentTable[p];
  // Not clamped: a channel lifted past 31 carries into its neighbour.
  std::uint32_t red = static_cast<std::uint32_t>(TruncToInt(c[0] * mode.scale[0]));
  std::uint32_t green = static_cast<std::uint32_t>(TruncToInt(c[1] * mode.scale[1]));
  std::uint32_t blue = static_cast<std::uint32_t>(TruncToInt(c[2] * mode.scale[2]));
  return static_cast<std::uint16_t>(red << RedShift5 | green << GreenShift5 | blue << BlueShift5);
}

int RotateBlit(const RectArgs& a, int angle, int object, const RotateMode& mode) {
  int w = a.x2 - a.x1, h = a.y2 - a.y1;
  int sw = a.sx2 - a.sx1, sh = a.sy2 - a.sy1;
  // Visible columns and rows, in destination-local coordinates.
  int iBeg = a.x1 < ViewRect.left ? ViewRect.left - a.x1 : 0;
  int iEnd = a.x1 + w > ViewRect.right ? ViewRect.right - a.x1 : w;
  int jBeg = a.y1 < ViewRect.top ? ViewRect.top - a.y1 : 0;
  int jEnd = a.y1 + h > ViewRect.bottom ? ViewRect.bottom - a.y1 : h;
  if (iEnd < iBeg || jEnd < jBeg) return 1;
  plat::Surface* from = engDraw::ObjectSurface(object);
  if (!from || from->lost || !BackSurface || BackSurface->lost) return 0;
  // Never read outside the picture nor write outside the back surface.
  if (sw <= 0 || sh <= 0 || a.sx1 < 0 || a.sy1 < 0 || a.sx2 > from->width || a.sy2 > from->height) return 1;
  iBeg = std::max(iBeg, -a.x1);
  jBeg = std::max(jBeg, -a.y1);
  iEnd = std::min(iEnd, BackSurface->width - a.x1);
  jEnd = std::min(jEnd, BackSurface->height - a.y1);

  angle %= 360;
  if (angle < 0) angle += 360;
  const long long c = SineTable[angle + 90], s = SineTable[angle];
  const int hw = w >> 1, hh = h >> 1;
  const int zoomedWidth = mode.centreZoomed ? TruncToInt(sw * mode.zoomX) : sw;
  const int zoomedHeight = mode.centreZoomed ? TruncToInt(sh * mode.zoomY) : sh;
  const int ox = (w - zoomedWidth) >> 1, oy = (h - zoomedHeight) >> 1;
  float zoomX = mode.zoomX, zoomY = mode.zoomY;
  for (int j = 0; j < jEnd; ++j) {
    if (j >= jBeg) {
      std::uint16_t* out = BackSurface->pixels + static_cast<long>(a.y1 + j) * BackSurface->pitch + a.x1;
      for (int i = iBeg; i < iEnd; ++i) {
        long long u360 = 360LL * hw + (i - hw) * c - (j - hh) * s;
        long long v360 = 360LL * hh + (i - hw) * s + (j - hh) * c;
        int u, v;
        if (!MapAxis(u360 / 360 - ox, sw, mode, zoomX, u) || !MapAxis(v360 / 360 - oy, sh, mode, zoomY, v)) continue;
        std::uint16_t p = from->pixels[static_cast<long>(a.sy1 + v) * from->pitch + a.sx1 + u];
        if (p == 0) continue;
        out[i] = mode.recolour ? Recolour(p, mode) : p;
      }
    }
    zoomX += mode.zoomXStep;
    zoomY += mode.zoomYStep;
  }
  return 1;
}

RotateMode Plain() { return RotateMode{false, false, false, 1.0f, 0.0f, 1.0f, 0.0f, false, {1.0f, 1.0f, 1.0f}}; }

RotateMode Zoom(bool repeat, bool centreZoomed, float zoom) {
  RotateMode m = Plain();
  m.repeat = repeat;
  m.zoomed = true;
  m.centreZoomed = centreZoomed;
  m.zoomX = m.zoomY = zoom;
  return m;
}

}  // namespace

namespace engDraw {

int PutRotate(int x1, int y1, int x2, int y2, int angle, int object, int sx1, int sy1, int sx2, int sy2) {
  return RotateBlit({x1, y1, x2, y2, sx1, sy1, sx2, sy2}, angle, object, Plain());
}

int PutRotateEx(int x1, int y1, int x2, int y2, int angle, int object, int sx1, int sy1, int sx2, int sy2) {
  RotateMode m = Plain();
  m.repeat = true;
  return RotateBlit({x1, y1, x2, y2, sx1, sy1, sx2, sy2}, angle, object, m);
}

int PutRotateZoom(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int sx1, int sy1, int sx2,
                  int sy2) {
  return RotateBlit({x1, y1, x2, y2, sx1, sy1, sx2, sy2}, angle, object, Zoom(false, true, zoom));
}

int PutRotateZoomEx(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int sx1, int sy1, int sx2,
                    int sy2) {
  return RotateBlit({x1, y1, x2, y2, sx1, sy1, sx2, sy2}, angle, object, Zoom(true, false, zoom));
}

int PutRotateZoomColor(int x1, int y1, int x2, int y2, int angle, float zoomX, float zoomXStep, float zoomY,
                       float zoomYStep, float redScale, float greenScale, float blueScale, int object, int sx1, int sy1,
                       int sx2, int sy2) {
  RotateMode m{true, true, false, zoomX, zoomXStep, zoomY, zoomYStep, true, {redScale, greenScale, blueScale}};
  return RotateBlit({x1, y1, x2, y2, sx1, sy1, sx2, sy2}, angle, object, m);
}

}  // namespace engDraw
