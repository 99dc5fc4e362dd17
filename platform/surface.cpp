/*
 * Allocates and frees heap RGB565 surfaces whose pitch equals their width. Presenting and
 * vertical-blank calls are forwarded to the current back end.
 */
#include "platform/surface.h"

#include <cstring>

#include "platform/backend.h"

namespace plat {

Surface* CreateSurface(int width, int height) {
  // The side limit keeps width times height at most 16384 squared, 2^28 pixels, before the
  // allocation is sized.
  if (width < 1 || height < 1 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
  Surface* s = new Surface();
  s->width = width;
  s->height = height;
  s->pitch = width;
  s->pixels = new std::uint16_t[static_cast<size_t>(width) * height];
  std::memset(s->pixels, 0, static_cast<size_t>(width) * height * sizeof(std::uint16_t));
  return s;
}

void DestroySurface(Surface* surface) {
  // A null surface is accepted and ignored.
  if (!surface) return;
  delete[] surface->pixels;
  delete surface;
}

void Present(const Surface& back, const PresentRect& src) { detail::Current().Present(back, src); }
void SetPresentVsync(bool on) { detail::Current().SetVsync(on); }
void WaitVerticalBlank() { detail::Current().WaitVerticalBlank(); }

}  // namespace plat
