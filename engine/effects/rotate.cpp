#include "engine/effects/rotate.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/convert.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/repeated_sum.h"
#include "engine/effects/rotate_runs.h"
#include "engine/object_table.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "platform/cpu_lanes.h"
#include "platform/surface.h"

void AxisTable::Build(std::vector<std::int32_t>& storage, long long nLo, long long nHi, long long centreOffset,
                      int size, const RotateMode& mode, float zoom, long long first, long long rowStride) {
  lo = nLo, hi = nHi, base = first, centre = centreOffset, qLo = lo + centre - 1;
  const long long count = hi - lo + 2, span = count + 2 * kRoom;
  whole = Scratch(storage, static_cast<std::size_t>(2 * span)) + kRoom;
  part = whole + span;
  for (std::int32_t* t : {whole, part}) {
    std::fill(t - kRoom, t + 1, kOutside);
    std::fill(t + count, t + count + kRoom, kOutside);
  }
  validLo = hi + 1, validHi = lo - 1;
#if defined(__x86_64__)
  if (HasWideLanes() && lo >= INT_MIN && hi <= INT_MAX - 17) return FillTableWide(*this, size, mode, zoom, rowStride);
#endif
  for (long long n = lo; n <= hi; ++n) whole[n - lo + 1] = Entry(n, size, mode, zoom, rowStride);
  // r != 0 with q < 0 takes the entry of n + 1.
  const long long negative = std::clamp(-qLo, 0LL, count);
  std::copy(whole + 1, whole + negative + 1, part);
  std::copy(whole + negative, whole + count, part + negative);
}

std::int32_t AxisTable::Entry(long long n, int size, const RotateMode& mode, float zoom, long long rowStride) {
  long long m = mode.zoomed ? TruncToInt(static_cast<float>(n) / zoom) : n;
  if (mode.repeat) {
    // 32-bit division where it reaches: several times quicker than 64-bit.
    const long long a = std::llabs(m);
    m = a <= UINT32_MAX ? static_cast<std::uint32_t>(a) % static_cast<std::uint32_t>(size) : a % size;
  } else if (m < 0 || m >= size) {
    return kOutside;
  }
  validLo = std::min(validLo, n), validHi = std::max(validHi, n);
  return static_cast<std::int32_t>((base + m) * rowStride);
}

namespace {

struct RectArgs {
  int x1, y1, x2, y2;
  int sx1, sy1, sx2, sy2;
};

// n(i) = trunc(U(i) / 360) - centre along a row, U(i) = start + i x step.
struct AxisLine {
  long long start, step, centre;
  long long N(long long i) const { return (start + i * step) / 360 - centre; }
};

// The U with trunc(U / 360) less the centring offset within a table's valid
// n, or false where there are none.
bool ValidBounds(const AxisTable& t, long long& uMin, long long& uMax) {
  if (t.validLo > t.validHi) return false;
  const long long l = t.validLo + t.centre, h = t.validHi + t.centre;
  uMin = l > 0 ? 360 * l : 360 * l - 359, uMax = h >= 0 ? 360 * h + 359 : 360 * h;
  return true;
}

// Narrows columns [iBeg, iEnd) and rows [jBeg, jEnd) to the box around the
// pixels whose source lies inside the picture on both axes, with two pixels
// or three to spare (the tables mark the rest), or gives false if none are
// left. u0 and v0 are row 0's lines: U = U0 + i c - j s and V = V0 + i s + j c,
// so the pixels within the bounds of U and V form a parallelogram, whose
// corners give the box.
bool ClipToPicture(const AxisLine& u0, const AxisLine& v0, const AxisTable& tu, const AxisTable& tv, long long& iBeg,
                   long long& iEnd, long long& jBeg, long long& jEnd) {
  long long u[2], v[2];
  if (!ValidBounds(tu, u[0], u[1]) || !ValidBounds(tv, v[0], v[1])) return false;
  const double c = static_cast<double>(u0.step), s = static_cast<double>(v0.step), det = c * c + s * s;
  double iLo = HUGE_VAL, iHi = -HUGE_VAL, jLo = HUGE_VAL, jHi = -HUGE_VAL;
  for (long long uu : u) {
    for (long long vv : v) {
      // Exact below 2^53: |U| is below 2^43.
      const double du = static_cast<double>(uu - u0.start), dv = static_cast<double>(vv - v0.start);
      const double i = (du * c + dv * s) / det, j = (dv * c - du * s) / det;
      iLo = std::min(iLo, i), iHi = std::max(iHi, i), jLo = std::min(jLo, j), jHi = std::max(jHi, j);
    }
  }
  auto narrow = [](double lo, double hi, long long& first, long long& end) {
    const double from = static_cast<double>(first), to = static_cast<double>(end);
    first = static_cast<long long>(std::clamp(lo - 2.0, from, to));
    end = static_cast<long long>(std::clamp(hi + 3.0, from, to));
    return first < end;
  };
  return narrow(iLo, iHi, iBeg, iEnd) && narrow(jLo, jHi, jBeg, jEnd);
}

// The pixels of a run, one at a time. Every n met is in the tables; those
// outside the picture give a negative offset and draw nothing.
template <bool kRecolour>
void RunPixels(std::uint16_t* out, const std::uint16_t* pixels, RunAxis u, RunAxis v, long long length,
               const RecolourTable* recolour) {
  const std::int32_t* const tu[2] = {u.table->whole, u.table->part};
  const std::int32_t* const tv[2] = {v.table->whole, v.table->part};
  for (long long i = 0; i < length; ++i) {
    const std::int32_t at = tu[u.walk.r != 0][u.walk.q] + tv[v.walk.r != 0][v.walk.q];
    u.walk.Next();
    v.walk.Next();
    if (at < 0) continue;
    const std::uint16_t p = pixels[at];
    // Transparency is the source's: a recoloured pixel may well be 0.
    if (p != 0) out[i] = kRecolour ? (*recolour)(p) : p;
  }
}

// How the runs are drawn: sixteen lanes at a time with AVX-512, eight with
// AVX2 (where the picture has two pixels or more), else one pixel at a time.
struct RunPath {
  enum class Lanes { kPlain, kAvx2, kWide } lanes = Lanes::kPlain;
  RunSource source;
  RunPath(long long stepU, long long stepV, const plat::Surface* from, const RecolourTable* recolour)
      : source{from->pixels, static_cast<long long>(from->pitch) * from->height, stepU, stepV, recolour} {
#if defined(__x86_64__)
    if (HasAvx2() && source.count >= 2) lanes = HasWideLanes() ? Lanes::kWide : Lanes::kAvx2;
#endif
  }

  void Draw(const std::vector<Run>& runs) const {
#if defined(__x86_64__)
    if (lanes == Lanes::kWide) return DrawRunsWide(source, runs);
    if (lanes == Lanes::kAvx2) return DrawRunsAvx2(source, runs);
#endif
    for (const Run& r : runs) {
      if (source.recolour) {
        RunPixels<true>(r.out, source.pixels, r.u, r.v, r.length, source.recolour);
      } else {
        RunPixels<false>(r.out, source.pixels, r.u, r.v, r.length, nullptr);
      }
    }
  }
};

int RotateBlit(const RectArgs& a, int angle, int object, const RotateMode& mode) {
  // In 64 bits: corners anywhere in int are taken.
  const long long w = static_cast<long long>(a.x2) - a.x1, h = static_cast<long long>(a.y2) - a.y1;
  VisibleRect visible = CutToView(a.x1, a.y1, w, h);
  if (visible.w < 0 || visible.h < 0) return 1;
  plat::Surface* from = engDraw::ObjectSurface(object);
  if (!Lockable(from) || !Lockable(BackSurface)) return 0;
  // Never read outside the picture nor write outside the back surface.
  if (a.sx1 < 0 || a.sy1 < 0 || a.sx2 > from->width || a.sy2 > from->height || a.sx2 <= a.sx1 || a.sy2 <= a.sy1)
    return 1;
  const int sw = a.sx2 - a.sx1, sh = a.sy2 - a.sy1;
  CutToSurface(visible, *BackSurface);
  if (visible.w <= 0 || visible.h <= 0) return 1;
  // Visible columns and rows, in destination-local coordinates.
  long long iBeg = visible.intoX, iEnd = iBeg + visible.w, jBeg = visible.intoY, jEnd = jBeg + visible.h;

  angle %= 360;
  if (angle < 0) angle += 360;
  const long long c = SineTable[angle + 90], s = SineTable[angle];
  const long long hw = w >> 1, hh = h >> 1;
  const long long zoomedWidth = mode.centreZoomed ? TruncToInt(sw * mode.zoomX) : sw;
  const long long zoomedHeight = mode.centreZoomed ? TruncToInt(sh * mode.zoomY) : sh;
  const long long ox = (w - zoomedWidth) >> 1, oy = (h - zoomedHeight) >> 1;
  // U = 360 hw + (i - hw) c - (j - hh) s and V = 360 hh + (i - hw) s + (j - hh) c.
  const QuotientWalk paceC(0, c), paceS(0, s);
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
  static std::vector<std::int32_t> storageU, storageV;
  AxisTable tu, tv;
  long long uLo, uHi, vLo, vHi;
  span(lineU, uLo, uHi);
  span(lineV, vLo, vHi);
  const bool rowZoomX = mode.zoomed && mode.zoomXStep != 0.0f, rowZoomY = mode.zoomed && mode.zoomYStep != 0.0f;
  const long long pitch = from->pitch;
  // Zoom factors step from row 0 on, visible or not.
  float zoomX = RepeatedSum(mode.zoomX, mode.zoomXStep, jBeg), zoomY = RepeatedSum(mode.zoomY, mode.zoomYStep, jBeg);
  if (!rowZoomX) tu.Build(storageU, uLo, uHi, ox, sw, mode, zoomX, a.sx1, 1);
  if (!rowZoomY) tv.Build(storageV, vLo, vHi, oy, sh, mode, zoomY, a.sy1, pitch);
  const bool clip = !mode.repeat && !rowZoomX && !rowZoomY;
  if (clip && !ClipToPicture(lineU(0), lineV(0), tu, tv, iBeg, iEnd, jBeg, jEnd)) return 1;
  const RecolourTable recolour(mode.scale);
  const RunPath path(c, s, from, mode.recolour ? &recolour : nullptr);
  // Rows are drawn in batches of runs, and before a table is made again.
  static std::vector<Run> runs;
  runs.clear();
  auto draw = [&] {
    path.Draw(runs);
    runs.clear();
  };
  // Each row's walks from its first pixel, moved on a row at a time.
  QuotientWalk rowU(lineU(jBeg).start + iBeg * c, -s), rowV(lineV(jBeg).start + iBeg * s, c);
  auto axis = [&](const AxisTable& t, const QuotientWalk& row, QuotientWalk pace, long long step) {
    const long long first = 360 * row.q + row.r, last = first + (iEnd - 1 - iBeg) * step;
    pace.q = row.q - t.qLo, pace.r = row.r;
    return RunAxis{&t, pace, step, std::min(first, last) < 0};
  };
  for (long long j = jBeg; j < jEnd; ++j) {
    if (rowZoomX || rowZoomY) {
      const AxisLine u = lineU(j), v = lineV(j);
      if (!runs.empty()) draw();
      if (rowZoomX)
        tu.Build(storageU, std::min(u.N(iBeg), u.N(iEnd - 1)), std::max(u.N(iBeg), u.N(iEnd - 1)), ox, sw, mode, zoomX,
                 a.sx1, 1);
      if (rowZoomY)
        tv.Build(storageV, std::min(v.N(iBeg), v.N(iEnd - 1)), std::max(v.N(iBeg), v.N(iEnd - 1)), oy, sh, mode, zoomY,
                 a.sy1, pitch);
      zoomX += mode.zoomXStep;
      zoomY += mode.zoomYStep;
    }
    std::uint16_t* out = &PixelAt(BackSurface, a.x1 + iBeg, a.y1 + j);
    runs.push_back(Run{out, iEnd - iBeg, axis(tu, rowU, paceC, c), axis(tv, rowV, paceS, s)});
    rowU.Next();
    rowV.Next();
    if (runs.size() >= 48) draw();
  }
  draw();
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
