// The shared frame of the software effects that draw a picture rectangle onto
// the back surface: view clipping as the effects do it, the lock check, and a
// last cut to both surfaces so that no read or write ever leaves them.
#pragma once
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/pixel_tables.h"
#include "platform/surface.h"

struct EffectFrame {
  plat::Surface* src;
  plat::Surface* dst;
  int x, y;    // first visible destination pixel
  int sx, sy;  // the source pixel drawn there
  int w, h;    // visible columns and rows
  // Source width and height after the left and top cuts, before the right and
  // bottom ones (the warp scales by them).
  long long fullW, fullH;

  std::uint16_t* SrcRow(int r) const { return src->pixels + static_cast<long>(sy + r) * src->pitch + sx; }
  std::uint16_t* DstRow(int r) const { return dst->pixels + static_cast<long>(y + r) * dst->pitch + x; }
};

enum class FrameOpen {
  Ready,       // walk f.w x f.h pixels (either may be 0)
  Invisible,   // nothing inside the view: the effect returns 1 untouched
  LockFailed,  // a surface is missing or lost: the effect returns 0
};

// A w x h rectangle drawn at (x, y) on the back surface, cut down to what
// can be seen, in 64 bits: any int corners and their differences fit.
struct VisibleRect {
  long long x, y;          // first visible pixel
  long long intoX, intoY;  // how far that lies into the rectangle
  long long w, h;          // visible columns and rows: nothing below 1
  // Moves the first visible pixel on by dx columns and dy rows.
  void CutLeftTop(long long dx, long long dy) { x += dx, intoX += dx, w -= dx, y += dy, intoY += dy, h -= dy; }
};

// The view cut of the effects: right and bottom with the unclipped position,
// then left and top. Nothing is in view where w or h ends below 0.
VisibleRect CutToView(long long x, long long y, long long w, long long h);
// Then, once the surfaces are locked, the back surface's edges: the view may
// reach past them.
void CutToSurface(VisibleRect& r, const plat::Surface& s);

// The view and surface cuts above, for a source rectangle from (sx1, sy1).
// Without boundSourceX (Y) the visible part may run past the picture's right
// (bottom) edge: the caller then reads only columns (rows) it checks itself.
FrameOpen OpenEffectFrame(long long x, long long y, int object, long long sx1, long long sy1, long long sx2,
                          long long sy2, EffectFrame& f, bool boundSourceX = true, bool boundSourceY = true);

// The picture rectangle a call names and where it goes.
struct SourceRect {
  int x, y, object, sx1, sy1, sx2, sy2;
};

// Opens the frame (bounds as above) and hands it to draw: 1 when drawn or
// nothing is visible, 0 when a surface cannot be locked.
template <class Draw>
int OnFrame(const SourceRect& a, Draw draw, bool boundSourceX = true, bool boundSourceY = true) {
  EffectFrame f;
  const FrameOpen open = OpenEffectFrame(a.x, a.y, a.object, a.sx1, a.sy1, a.sx2, a.sy2, f, boundSourceX, boundSourceY);
  if (open != FrameOpen::Ready) return open == FrameOpen::LockFailed ? 0 : 1;
  draw(f);
  return 1;
}

// A buffer kept from call to call, grown to the largest size asked.
template <class T>
T* Scratch(std::vector<T>& buffer, std::size_t size) {
  if (buffer.size() < size) buffer.resize(size);
  return buffer.data();
}

// Whether a surface can be "locked": present and not lost.
inline bool Lockable(const plat::Surface* s) { return s && !s->lost; }

inline int ClampInt(long long v) { return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v); }

inline int ClampRange(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

inline bool InsideSurface(const plat::Surface* s, long long x, long long y) {
  return x >= 0 && y >= 0 && x < s->width && y < s->height;
}

inline std::uint16_t& PixelAt(plat::Surface* s, long long x, long long y) { return s->pixels[y * s->pitch + x]; }

// The 5-bit components put back at their places in a pixel (inline: the
// effects call it once a pixel).
inline std::uint16_t Pack5(unsigned red, unsigned green, unsigned blue) {
  return static_cast<std::uint16_t>(red << RedShift5 | green << GreenShift5 | blue << BlueShift5);
}
