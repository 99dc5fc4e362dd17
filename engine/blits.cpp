/*
 * Copies rectangles of picture-object surfaces onto the back surface or onto another object's
 * surface, and fills or tints rectangles of the back surface. Every Put variant goes through
 * ClippedBlt. It trims the source rectangle against ViewRect, counts a copy with unusable surfaces
 * or coordinates as refused, and restores surfaces when the platform reports them lost. Fills go
 * through Fill, which skips a null surface and does no clipping. TintRect clips to the view and
 * the surface itself, then rewrites the back surface's pixels directly.
 */
#include "engine/blits.h"

#include <climits>
#include <cstdint>

#include "engine/object_table.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "platform/surface_blit.h"

namespace {

// The clip arithmetic runs in long long so it cannot overflow; this checks that each result still
// fits the int parameters of the platform copy.
bool FitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

// The view clip of every Put variant: right and bottom are cut from the
// unclipped position first, then left and top. A refused copy is counted in
// `refused`.
void ClippedBlt(plat::Surface* to, long long x, long long y, int object, long long sx1, long long sy1, long long sx2,
                long long sy2, bool keyed, long long& refused = RefusedBlitCount) {
  // Worked example of the right cut: with ViewRect.right 640, x 600 and a 100-wide source (sx1 0,
  // sx2 100), sx2 drops by 60 to 40, so 40 columns land at 600 to 639.
  if (x + (sx2 - sx1) > ViewRect.right) sx2 -= x + (sx2 - sx1) - ViewRect.right;
  if (y + (sy2 - sy1) > ViewRect.bottom) sy2 -= y + (sy2 - sy1) - ViewRect.bottom;
  // The left cut moves the source start by the same amount the destination moves: x -10 with a
  // left of 0 makes sx1 grow by 10 and x become 0.
  if (x < ViewRect.left) {
    sx1 += ViewRect.left - x;
    x = ViewRect.left;
  }
  if (y < ViewRect.top) {
    sy1 += ViewRect.top - y;
    y = ViewRect.top;
  }
  // Clipped away, or to nothing: no copy is asked for.
  if (sx2 <= sx1 || sy2 <= sy1) return;
  // The surface is looked up only after the clip, so a copy clipped to nothing is neither counted
  // nor checked for a valid object.
  plat::Surface* from = engDraw::ObjectSurface(object);
  // A null surface on either side, or a clipped value outside int range, is counted as a refusal
  // instead of being copied.
  if (!to || !from || !FitsInt(x) || !FitsInt(y) || !FitsInt(sx1) || !FitsInt(sy1) || !FitsInt(sx2) || !FitsInt(sy2)) {
    ++refused;
    return;
  }
  plat::SurfaceRect src{static_cast<int>(sx1), static_cast<int>(sy1), static_cast<int>(sx2), static_cast<int>(sy2)};
  plat::BlitResult result = plat::BltFast(*to, static_cast<int>(x), static_cast<int>(y), *from, src, keyed);
  // A lost surface is restored but the copy is not retried, so nothing is drawn by this call.
  if (result == plat::BlitResult::Lost) engDraw::RestoreSurfaces();
  if (result == plat::BlitResult::Refused) ++refused;
}

// Fills are not clipped to the view and their results are not looked at.
void Fill(plat::Surface* to, int left, int top, int right, int bottom, std::uint32_t value) {
  // The value is narrowed to 16 bits to match the pixels, so any higher bits of value are dropped.
  if (to) plat::ColorFill(*to, {left, top, right, bottom}, static_cast<std::uint16_t>(value));
}

}  // namespace

namespace engDraw {

void Put(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  ClippedBlt(BackSurface, x, y, object, sx1, sy1, sx2, sy2, true);
}

void PutCountingRefusals(int x, int y, int object, int sx1, int sy1, int sx2, int sy2, long long& refused) {
  ClippedBlt(BackSurface, x, y, object, sx1, sy1, sx2, sy2, true, refused);
}

void PutOpaque(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  ClippedBlt(BackSurface, x, y, object, sx1, sy1, sx2, sy2, false);
}

void PutToObject(int destination, int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  ClippedBlt(ObjectSurface(destination), x, y, object, sx1, sy1, sx2, sy2, true);
}

void PutOpaqueToObject(int destination, int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  ClippedBlt(ObjectSurface(destination), x, y, object, sx1, sy1, sx2, sy2, false);
}

// Copies from (left, top) of the back surface to the object's origin without a colour key; the
// rectangle is neither clipped to the view nor checked before the platform call.
void CopyScreenToObject(int object, int left, int top, int right, int bottom) {
  plat::Surface* to = ObjectSurface(object);
  if (!to || !BackSurface) return;
  plat::BlitResult result = plat::BltFast(*to, 0, 0, *BackSurface, {left, top, right, bottom}, false);
  if (result == plat::BlitResult::Lost) RestoreSurfaces();
  if (result == plat::BlitResult::Refused) ++RefusedBlitCount;
}

void ClearScreen() { Fill(BackSurface, 0, 0, ScreenWidth, ScreenHeight, 0); }

void ClearObject(int object) {
  // Slots outside the table are ignored; a slot whose surface is null is then skipped by Fill.
  if (object < 0 || object >= kObjectSlots) return;
  const ObjectRecord& r = ObjectTable[object];
  Fill(r.surface, 0, 0, r.width, r.height, 0);
}

void ClearRect(int left, int top, int right, int bottom) { Fill(BackSurface, left, top, right, bottom, 0); }

void FrameRect(int left, int top, int right, int bottom) {
  // Four one-pixel strips (top, bottom, left, right) drawn in colour 0, all inside the given
  // rectangle; the corner pixels are written twice.
  Fill(BackSurface, left, top, right, top + 1, 0);
  Fill(BackSurface, left, bottom - 1, right, bottom, 0);
  Fill(BackSurface, left, top, left + 1, bottom, 0);
  Fill(BackSurface, right - 1, top, right, bottom, 0);
}

void WhiteScreen() { Fill(BackSurface, 0, 0, ScreenWidth, ScreenHeight, PixelMask); }

void WhiteRect(int left, int top, int right, int bottom) { Fill(BackSurface, left, top, right, bottom, PixelMask); }

void FillRect(int left, int top, int right, int bottom, int colour) {
  Fill(BackSurface, left, top, right, bottom, static_cast<std::uint32_t>(colour));
}

// Clips to the view first, and returns 1 when that leaves nothing to draw.
int TintRect(int left, int top, int right, int bottom, int colour) {
  if (right > ViewRect.right) right = ViewRect.right;
  if (bottom > ViewRect.bottom) bottom = ViewRect.bottom;
  if (left < ViewRect.left) left = ViewRect.left;
  if (top < ViewRect.top) top = ViewRect.top;
  // right equal to left, or bottom equal to top, passes this test; the loops below then simply run
  // zero times.
  if (right < left || bottom < top) return 1;
  if (!BackSurface || BackSurface->lost) return 0;
  // The view may be set larger than the surface: never write outside it.
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > BackSurface->width) right = BackSurface->width;
  if (bottom > BackSurface->height) bottom = BackSurface->height;
  // The pixel and the colour are each shifted right once and masked with HalfMask before they are
  // added, giving a halved sum; with colour 0 every pixel becomes just (p >> 1) & HalfMask.
  std::uint32_t tint = (static_cast<std::uint32_t>(colour) >> 1) & HalfMask;
  for (int y = top; y < bottom; ++y) {
    // Rows are addressed by pitch in pixels, and y is widened to long before the multiply.
    std::uint16_t* row = BackSurface->pixels + static_cast<long>(y) * BackSurface->pitch;
    for (int x = left; x < right; ++x) row[x] = static_cast<std::uint16_t>(((row[x] >> 1) & HalfMask) + tint);
  }
  return 1;
}

}  // namespace engDraw
