/*
 * Works out the rectangle an effect draws. OpenEffectFrame clips the destination to ViewRect as
 * ClippedBlt does and checks that both surfaces can be locked. It then bounds the rectangle to the
 * back surface, and optionally to the source, and fills EffectFrame with the position, source
 * start and size, plus the unclipped size.
 */
#include "engine/effect_frame.h"

#include <algorithm>

#include "engine/object_table.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"

FrameOpen OpenEffectFrame(long long x, long long y, int object, long long sx1, long long sy1, long long sx2,
                          long long sy2, EffectFrame& f, bool boundSourceX, bool boundSourceY) {
  long long w = sx2 - sx1, h = sy2 - sy1;
  if (x + w > ViewRect.right) w = ViewRect.right - x;
  if (y + h > ViewRect.bottom) h = ViewRect.bottom - y;
  if (x < ViewRect.left) {
    long long cut = ViewRect.left - x;
    sx1 += cut;
    w -= cut;
    x = ViewRect.left;
  }
  if (y < ViewRect.top) {
    long long cut = ViewRect.top - y;
    sy1 += cut;
    h -= cut;
    y = ViewRect.top;
  }
  // A width or height of zero still passes here; only negative sizes are invisible.
  if (w < 0 || h < 0) return FrameOpen::Invisible;
  plat::Surface* src = engDraw::ObjectSurface(object);
  if (!Lockable(src) || !Lockable(BackSurface)) return FrameOpen::LockFailed;
  f.src = src;
  f.dst = BackSurface;
  f.fullW = sx2 - sx1;
  f.fullH = sy2 - sy1;
  // Neither the view nor the source rectangle may take us off a surface.
  long long cutX = std::max({0LL, -x, -sx1});
  long long cutY = std::max({0LL, -y, -sy1});
  x += cutX, sx1 += cutX, w -= cutX;
  y += cutY, sy1 += cutY, h -= cutY;
  w = std::min(w, BackSurface->width - x);
  h = std::min(h, BackSurface->height - y);
  if (boundSourceX) w = std::min(w, src->width - sx1);
  if (boundSourceY) h = std::min(h, src->height - sy1);
  // An empty result is zeroed, so callers still get Ready with a consistent empty frame.
  if (w <= 0 || h <= 0) {
    w = h = 0;
    x = y = sx1 = sy1 = 0;
  }
  f.x = static_cast<int>(x);
  f.y = static_cast<int>(y);
  f.sx = static_cast<int>(sx1);
  f.sy = static_cast<int>(sy1);
  f.w = static_cast<int>(w);
  f.h = static_cast<int>(h);
  return FrameOpen::Ready;
}

