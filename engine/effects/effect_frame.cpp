/*
 * Clips a picture rectangle drawn onto the back surface, first to the view and then, once both
 * surfaces are lockable, to the back surface's edges and the source picture. The result fills an
 * EffectFrame whose rows stay inside both surfaces.
 */
#include "engine/effects/effect_frame.h"

#include <algorithm>

#include "engine/object_table.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"

VisibleRect CutToView(long long x, long long y, long long w, long long h) {
  // Right and bottom are cut from the unclipped corner. With view left 0 and right 10, x = -5 and
  // w = 20 give w = 15, and the left cut of 5 then leaves 10.
  if (x + w > ViewRect.right) w = ViewRect.right - x;
  if (y + h > ViewRect.bottom) h = ViewRect.bottom - y;
  VisibleRect r{x, y, 0, 0, w, h};
  r.CutLeftTop(std::max(0LL, ViewRect.left - x), std::max(0LL, ViewRect.top - y));
  return r;
}

void CutToSurface(VisibleRect& r, const plat::Surface& s) {
  r.CutLeftTop(std::max(0LL, -r.x), std::max(0LL, -r.y));
  r.w = std::min(r.w, s.width - r.x);
  r.h = std::min(r.h, s.height - r.y);
}

FrameOpen OpenEffectFrame(long long x, long long y, int object, long long sx1, long long sy1, long long sx2,
                          long long sy2, EffectFrame& f, bool boundSourceX, bool boundSourceY) {
  VisibleRect r = CutToView(x, y, sx2 - sx1, sy2 - sy1);
  if (r.w < 0 || r.h < 0) return FrameOpen::Invisible;
  plat::Surface* src = engDraw::ObjectSurface(object);
  if (!Lockable(src) || !Lockable(BackSurface)) return FrameOpen::LockFailed;
  f.src = src;
  f.dst = BackSurface;
  // Taken before the surface and source cuts, so only the view's left and top cuts reduce it.
  f.fullW = sx2 - sx1 - r.intoX;
  f.fullH = sy2 - sy1 - r.intoY;
  // Neither the view nor the source rectangle may take us off a surface.
  CutToSurface(r, *BackSurface);
  r.CutLeftTop(std::max(0LL, -(sx1 + r.intoX)), std::max(0LL, -(sy1 + r.intoY)));
  if (boundSourceX) r.w = std::min(r.w, src->width - (sx1 + r.intoX));
  if (boundSourceY) r.h = std::min(r.h, src->height - (sy1 + r.intoY));
  // An empty frame still counts as Ready: the effect walks nothing and returns 1.
  if (r.w <= 0 || r.h <= 0) {
    f.x = f.y = f.sx = f.sy = f.w = f.h = 0;
    return FrameOpen::Ready;
  }
  f.x = static_cast<int>(r.x);
  f.y = static_cast<int>(r.y);
  f.sx = static_cast<int>(sx1 + r.intoX);
  f.sy = static_cast<int>(sy1 + r.intoY);
  f.w = static_cast<int>(r.w);
  f.h = static_cast<int>(r.h);
  return FrameOpen::Ready;
}
