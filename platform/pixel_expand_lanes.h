// RGB565 pixels widened eight a step in 32-bit lanes, written once for every
// lane set (with AVX2 the widening and the shifts are one instruction each):
// pixel_expand.cpp includes this header once for each set (each_lane_set.h);
// so no include guard.
#include <cstdint>
#include <cstring>

#include "platform/cpu_lanes.h"

namespace {

template <bool kBgra>
int ExpandLanes(std::uint32_t* dst, const std::uint16_t* src, int n) {
  typedef std::uint16_t Wide16 __attribute__((vector_size(16)));
  typedef std::uint32_t Wide32 __attribute__((vector_size(32)));
  constexpr int kLanes = 8;
  int x = 0;
  for (; x + kLanes <= n; x += kLanes) {
    Wide16 in;
    std::memcpy(&in, src + x, sizeof in);
    Wide32 p = __builtin_convertvector(in, Wide32);
    Wide32 r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    r = (r << 3) | (r >> 2);
    g = (g << 2) | (g >> 4);
    b = (b << 3) | (b >> 2);
    Wide32 out = 0xFF000000u | (kBgra ? r << 16 | g << 8 | b : b << 16 | g << 8 | r);
    std::memcpy(dst + x, &out, sizeof out);
  }
  return x;
}

// Gives how many of the n pixels it widened (whole steps). Each copy counts
// its own region's path, a row a call.
inline int ExpandRow(std::uint32_t* dst, const std::uint16_t* src, int n, bool bgra) {
  CountLanePath(LanePlace::kPixelWidening, kLaneRegionPath);
  return bgra ? ExpandLanes<true>(dst, src, n) : ExpandLanes<false>(dst, src, n);
}

}  // namespace
