#include "engine/rotate.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/convert.h"
#include "engine/effect_frame.h"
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

// An axis's source coordinate for each integer coordinate n = U / 360 minus
// the centring offset, over the n a call (or a row, when the zoom changes
// from row to row) can reach: a pixel offset into the picture, ready to add.
// Without repeat the n that land inside the picture form one interval, as the
// map is monotone in n.
struct AxisTable {
  long long lo = 0, hi = -1;          // the n covered
  long long validLo = 0, validHi = -1;  // the n inside the picture
  long long* offset = nullptr;          // [n - lo]

  void Build(std::vector<long long>& storage, long long nLo, long long nHi, int size, const RotateMode& mode,
             float zoom, long long base, long long stride) {
    lo = nLo, hi = nHi;
    offset = Scratch(storage, static_cast<std::size_t>(hi - lo + 1));
    validLo = hi + 1, validHi = lo - 1;
    for (long long n = lo; n <= hi; ++n) {
      long long m = mode.zoomed ? TruncToInt(static_cast<float>(n) / zoom) : n;
      bool inside = true;
      if (mode.repeat) {
        m = std::llabs(m) % size;
      } else if (m < 0 || m >= size) {
        inside = false, m = 0;
      }
      offset[n - lo] = (base + m) * stride;
      if (inside) validLo = std::min(validLo, n), validHi = std::max(validHi, n);
    }
  }
};

// n(i) = trunc(U(i) / 360) - offset along a row, U(i) = start + i x step.
struct AxisLine {
  long long start, step, centre;
  long long N(long long i) const { return (start + i * step) / 360 - centre; }
  // The first i in [from, to) with lo <= n(i) <= hi, and the end of that run
  // (n is monotone in i); an empty run when there is none.
  void Within(long long lo, long long hi, long long from, long long to, long long& first, long long& end) const {
    auto inside = [&](long long i) { return N(i) >= lo && N(i) <= hi; };
    // n at the far end decides which side of the run each search looks at.
    bool rising = N(to - 1) >= N(from);
    auto below = [&](long long i) { return rising ? N(i) < lo : N(i) > hi; };
    auto beyond = [&](long long i) { return rising ? N(i) > hi : N(i) < lo; };
    long long a = from, b = to;  // first i not below
    while (a < b) {
      long long m = a + (b - a) / 2;
      if (below(m)) a = m + 1; else b = m;
    }
    first = a;
    b = to;  // first i beyond, from `first`
    while (a < b) {
      long long m = a + (b - a) / 2;
      if (beyond(m)) b = m; else a = m + 1;
    }
    end = a;
    if (first < end && !inside(first)) end = first;
  }
  // The first i in [from, to) from which U has the other sign than at `from`.
  long long SignChange(long long from, long long to) const {
    bool negative = start + from * step < 0;
    long long a = from, b = to;
    while (a < b) {
      long long m = a + (b - a) / 2;
      if ((start + m * step < 0) == negative) a = m + 1; else b = m;
    }
    return a;
  }
};

// floor(X / 360) for X = x0 + k x step, k = 0, 1, ..., without a division:
// the whole part and 2^32 / 360 times the remainder in one 64-bit sum whose
// upper half is the quotient (exact while the remainder stays below 2^25).
struct Stepper {
  long long sum, increment;
  static constexpr long long kScale = 11930465;  // ceil(2^32 / 360)
  Stepper(long long x0, long long step) {
    long long q0 = x0 >= 0 ? x0 / 360 : -((-x0 + 359) / 360), r0 = x0 - 360 * q0;
    long long qs = step >= 0 ? step / 360 : -((-step + 359) / 360), rs = step - 360 * qs;
    sum = static_cast<long long>(static_cast<unsigned long long>(q0) << 32) + r0 * kScale;
    increment = static_cast<long long>(static_cast<unsigned long long>(qs) << 32) + rs * kScale;
  }
  long long Next() {
    long long q = sum >> 32;
    sum += increment;
    return q;
  }
};

// Per-channel colour scales as 16-bit patterns: not clamped, so a channel
// lifted past 31 carries into its neighbour as the scaled sum always did.
struct RecolourTable {
  std::uint16_t part[3][32];
  explicit RecolourTable(const float scale[3]) {
    const unsigned shift[3] = {RedShift5, GreenShift5, BlueShift5};
    for (int ch = 0; ch < 3; ++ch) {
      for (int c = 0; c < 32; ++c)
        part[ch][c] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(TruncToInt(c * scale[ch])) << shift[ch]);
    }
  }
  std::uint16_t operator()(std::uint16_t p) const {
    const std::uint8_t* c = ComponentTable[p];
    return part[0][c[0]] | part[1][c[1]] | part[2][c[2]];
  }
};

// One run of a row: pixels i in [first, end) over which neither U nor V
// changes sign. Every n met is in the tables (and inside the picture).
template <bool kRecolour>
void Run(std::uint16_t* out, const std::uint16_t* pixels, const AxisTable& tu, const AxisTable& tv, Stepper u,
         Stepper v, long long first, long long end, const RecolourTable* recolour) {
  const long long* ou = tu.offset - tu.lo;
  const long long* ov = tv.offset - tv.lo;
  for (long long i = first; i < end; ++i) {
    const std::uint16_t p = pixels[ou[u.Next()] + ov[v.Next()]];
    // Transparency is the source's: a recoloured pixel may well be 0.
    out[i] = p != 0 ? (kRecolour ? (*recolour)(p) : p) : out[i];
  }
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
  if (iEnd <= iBeg || jEnd <= jBeg) return 1;

  angle %= 360;
  if (angle < 0) angle += 360;
  const long long c = SineTable[angle + 90], s = SineTable[angle];
  const int hw = w >> 1, hh = h >> 1;
  const int zoomedWidth = mode.centreZoomed ? TruncToInt(sw * mode.zoomX) : sw;
  const int zoomedHeight = mode.centreZoomed ? TruncToInt(sh * mode.zoomY) : sh;
  const int ox = (w - zoomedWidth) >> 1, oy = (h - zoomedHeight) >> 1;
  // U = 360 hw + (i - hw) c - (j - hh) s and V = 360 hh + (i - hw) s + (j - hh) c.
  auto lineU = [&](long long j) { return AxisLine{360LL * hw - hw * c - (j - hh) * s, c, ox}; };
  auto lineV = [&](long long j) { return AxisLine{360LL * hh - hw * s + (j - hh) * c, s, oy}; };
  // Every n of the visible rectangle lies between its corners' (n is monotone in i and in j).
  auto span = [&](auto line, long long& lo, long long& hi) {
    const long long i[2] = {iBeg, iEnd - 1}, j[2] = {jBeg, jEnd - 1};
    lo = LLONG_MAX, hi = LLONG_MIN;
    for (long long jj : j) {
      for (long long ii : i) lo = std::min(lo, line(jj).N(ii)), hi = std::max(hi, line(jj).N(ii));
    }
  };
  static std::vector<long long> storageU, storageV;
  AxisTable tu, tv;
  long long uLo, uHi, vLo, vHi;
  span(lineU, uLo, uHi);
  span(lineV, vLo, vHi);
  const bool rowZoomX = mode.zoomed && mode.zoomXStep != 0.0f, rowZoomY = mode.zoomed && mode.zoomYStep != 0.0f;
  const long long pitch = from->pitch;
  float zoomX = mode.zoomX, zoomY = mode.zoomY;
  // Zoom factors step from row 0 on, visible or not.
  for (int j = 0; j < jBeg; ++j) zoomX += mode.zoomXStep, zoomY += mode.zoomYStep;
  if (!rowZoomX) tu.Build(storageU, uLo, uHi, sw, mode, zoomX, a.sx1, 1);
  if (!rowZoomY) tv.Build(storageV, vLo, vHi, sh, mode, zoomY, a.sy1, pitch);
  const RecolourTable recolour(mode.scale);
  for (int j = jBeg; j < jEnd; ++j) {
    const AxisLine u = lineU(j), v = lineV(j);
    if (rowZoomX) tu.Build(storageU, std::min(u.N(iBeg), u.N(iEnd - 1)), std::max(u.N(iBeg), u.N(iEnd - 1)), sw, mode, zoomX, a.sx1, 1);
    if (rowZoomY) tv.Build(storageV, std::min(v.N(iBeg), v.N(iEnd - 1)), std::max(v.N(iBeg), v.N(iEnd - 1)), sh, mode, zoomY, a.sy1, pitch);
    zoomX += mode.zoomXStep;
    zoomY += mode.zoomYStep;
    // The columns whose source lies inside the picture on both axes.
    long long first = iBeg, end = iEnd;
    if (!mode.repeat) {
      long long f1, e1, f2, e2;
      u.Within(tu.validLo, tu.validHi, iBeg, iEnd, f1, e1);
      v.Within(tv.validLo, tv.validHi, iBeg, iEnd, f2, e2);
      first = std::max(f1, f2), end = std::min(e1, e2);
    }
    std::uint16_t* out = BackSurface->pixels + static_cast<long>(a.y1 + j) * BackSurface->pitch + a.x1;
    // Runs over which U and V keep their signs: U / 360 truncates toward
    // zero, which for U < 0 is floor((U + 359) / 360).
    while (first < end) {
      long long stop = std::min(u.SignChange(first, end), v.SignChange(first, end));
      long long x0 = u.start + first * c, y0 = v.start + first * s;
      Stepper su(x0 + (x0 < 0 ? 359 : 0) - 360LL * ox, c), sv(y0 + (y0 < 0 ? 359 : 0) - 360LL * oy, s);
      if (mode.recolour) {
        Run<true>(out, from->pixels, tu, tv, su, sv, first, stop, &recolour);
      } else {
        Run<false>(out, from->pixels, tu, tv, su, sv, first, stop, nullptr);
      }
      first = stop;
    }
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
