#include "platform/pixel_expand.h"

#include <cstring>

#include "platform/cpu_lanes.h"

namespace plat {
namespace {

typedef std::uint16_t Wide16 __attribute__((vector_size(16)));
typedef std::uint32_t Wide32 __attribute__((vector_size(32)));

constexpr int kLanes = 8;

std::uint32_t ExpandOne(std::uint32_t p, bool bgra) {
  std::uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  r = (r << 3) | (r >> 2);
  g = (g << 2) | (g >> 4);
  b = (b << 3) | (b >> 2);
  return 0xFF000000u | (bgra ? r << 16 | g << 8 | b : b << 16 | g << 8 | r);
}

// Eight pixels a step in 32-bit lanes; built once for the baseline and once
// for AVX2, where the widening and the shifts are one instruction each.
template <bool kBgra>
__attribute__((always_inline)) inline int ExpandLanes(std::uint32_t* dst, const std::uint16_t* src, int n) {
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

#if defined(__x86_64__)
__attribute__((target("avx2"))) int ExpandLanesAvx2(std::uint32_t* dst, const std::uint16_t* src, int n, bool bgra) {
  return bgra ? ExpandLanes<true>(dst, src, n) : ExpandLanes<false>(dst, src, n);
}
#endif

}  // namespace

void ExpandRow565(std::uint32_t* dst, const std::uint16_t* src, int n, WideOrder order) {
  const bool bgra = order == WideOrder::kBgra;
  int x = 0;
#if defined(__x86_64__)
  if (HasAvx2()) {
    x = ExpandLanesAvx2(dst, src, n, bgra);
  } else
#endif
  {
    x = bgra ? ExpandLanes<true>(dst, src, n) : ExpandLanes<false>(dst, src, n);
  }
  for (; x < n; ++x) dst[x] = ExpandOne(src[x], bgra);
}

}  // namespace plat
