// Copies and fills between RGB565 surfaces, as the display API of the original
// did them: a rectangle that does not lie inside its surface is refused whole.
#pragma once
#include <cstdint>

#include "platform/surface.h"

namespace plat {

struct SurfaceRect {
  int left, top, right, bottom;
};

enum class BlitResult { Done, Refused, Lost };

// Copies `src` of `from` to (x, y) of `to`; keyed skips pixels equal to the
// source surface's colour key. Refused when either rectangle leaves its surface.
BlitResult BltFast(Surface& to, int x, int y, const Surface& from, const SurfaceRect& src, bool keyed);
// Fills `rect` of `to` with `value`; refused when the rectangle leaves the surface.
BlitResult ColorFill(Surface& to, const SurfaceRect& rect, std::uint16_t value);
// Brings a lost surface back; its pixels are whatever they were.
void RestoreSurface(Surface& s);

// Row kernels, exposed for the software effects and the benchmarks.
void CopyRowKeyed(std::uint16_t* dst, const std::uint16_t* src, int n, std::uint16_t key);
void FillRow(std::uint16_t* dst, int n, std::uint16_t value);

}  // namespace plat
