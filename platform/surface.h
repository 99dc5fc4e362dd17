// 16-bit RGB565 surfaces in memory: the stand-in for display surfaces.
#pragma once
#include <cstdint>

namespace plat {

// The largest side a surface may have, far beyond any picture. Every surface
// has pitch equal to width, so a pixel's offset, below kMaxSurfaceSide^2, fits
// the 32-bit lanes of the effects (they static_assert what they rely on).
constexpr int kMaxSurfaceSide = 16384;

struct Surface {
  int width = 0;
  int height = 0;
  int pitch = 0;                    // pixels per row: the width
  std::uint16_t* pixels = nullptr;  // width x height, row-major, zero-filled at creation
  bool lost = false;                // set only by a test hook; nothing on Linux loses memory
  int lockCount = 0;
  std::int32_t colorKey = -1;  // source-blit key (pixel value), -1 none
};

// Returns a zero-filled surface, or nullptr for a side below 1 or above kMaxSurfaceSide.
Surface* CreateSurface(int width, int height);
void DestroySurface(Surface* surface);

// Presents src (a rectangle of `back`) on the main window, scaled to the window's
// logical size. Headless: counts presents and keeps a copy of the frame.
struct PresentRect {
  int left, top, right, bottom;
};
void Present(const Surface& back, const PresentRect& src);
// Whether Present waits for the display's vertical blank.
void SetPresentVsync(bool on);
// Waits for the next vertical blank without presenting (headless: advances the clock to it).
void WaitVerticalBlank();

}  // namespace plat
