/*
 * Widens RGB565 rows to 32-bit pixels: the eight-pixel lane step takes whole steps, the AVX2 copy
 * when the CPU has it, and ExpandOne finishes the rest with the same arithmetic.
 */
#include "platform/pixel_expand.h"

#include <cstring>

#include "platform/cpu_lanes.h"

// The eight-pixel steps for each lane set (the wide set's copy goes unused).
#define LANE_HEADER "platform/pixel_expand_lanes.h"
#include "platform/each_lane_set.h"

namespace plat {
namespace {

std::uint32_t ExpandOne(std::uint32_t p, bool bgra) {
  std::uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  // Red 31 gives 248 | 7 = 255 and red 0 stays 0, so the full range is reached.
  r = (r << 3) | (r >> 2);
  g = (g << 2) | (g >> 4);
  b = (b << 3) | (b >> 2);
  return 0xFF000000u | (bgra ? r << 16 | g << 8 | b : b << 16 | g << 8 | r);
}

}  // namespace

void ExpandRow565(std::uint32_t* dst, const std::uint16_t* src, int n, WideOrder order) {
  const bool bgra = order == WideOrder::kBgra;
  int x = 0;
#if defined(__x86_64__)
  if (HasAvx2()) {
    x = avx2::ExpandRow(dst, src, n, bgra);
  } else
#endif
  {
    x = ExpandRow(dst, src, n, bgra);
  }
  // The fewer than eight pixels left over, for example 3 of an 11-pixel row.
  for (; x < n; ++x) dst[x] = ExpandOne(src[x], bgra);
}

}  // namespace plat
