/*
 * Box-blurs a picture rectangle onto the back surface. PutBlur rejects n outside 1 to 45 and opens
 * the frame; Blur builds a BlurBox of three 64-byte-aligned rows of column sums in a buffer kept
 * from call to call, with one divisor for the cut box's pixel count. The box then goes to the
 * widest walk the machine runs: wide lanes, then AVX2, then plain.
 */
#include "engine/effects/blur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/effects/blur_box.h"
#include "engine/effects/box_divisor.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/lane_sets.h"
#include "platform/cpu_lanes.h"

// The rows' walks for each lane set.
#define LANE_HEADER "engine/effects/blur_lanes.h"
#include "platform/each_lane_set.h"

namespace {

// 31 x 45 x 45 = 62775 still fits a 16-bit lane.
constexpr int kBlurLimit = 45;

void Blur(const EffectFrame& f, int n) {
  if (f.w == 0 || f.h == 0) return;
  const int boxW = std::min(n, f.w), boxH = std::min(n, f.h);
  // Rows of sums on whole cache lines, from a 64-byte boundary on.
  const std::size_t stride = (static_cast<std::size_t>(f.w) + static_cast<std::size_t>(n) + 3 * kBlurMostLanes - 1) /
                             kBlurMostLanes * kBlurMostLanes;
  static std::vector<std::uint16_t> columns;
  std::uint16_t* sums = Scratch(columns, 3 * stride + kBlurMostLanes);
  // The extra kBlurMostLanes words (64 bytes) cover this shift of up to 63 bytes.
  sums += (64 - reinterpret_cast<std::uintptr_t>(sums) % 64) % 64 / sizeof(std::uint16_t);
  // The walk only adds and subtracts, so the sums must start at 0 despite the kept buffer.
  std::fill(sums, sums + 3 * stride, std::uint16_t{0});
  // With w = 10 and n = 4, columns 0 to 6 move their box and columns 7 to 9 take the box at column
  // 6.
  const BlurBox b{&f,
                  n,
                  boxW,
                  boxH,
                  f.w >= n ? f.w - n + 1 : 0,
                  std::max(f.w - n, 0),
                  {sums, sums + stride, sums + 2 * stride},
                  BoxDivisor(static_cast<unsigned>(boxW * boxH)),
                  f.src->pixels + static_cast<std::size_t>(f.src->pitch) * f.src->height};
#if defined(__x86_64__)
  if (HasWideLanes()) return wide::BlurWalk<WideSet>::Rows(b);
  if (HasAvx2()) return avx2::BlurWalk<Avx2Set>::Rows(b);
#endif
  BlurWalk<PlainSet>::Rows(b);
}

}  // namespace

namespace engDraw {

int PutBlur(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2) {
  // Outside 1 to 45 the box is meaningless or too costly to sum: nothing drawn.
  if (n < 1 || n > kBlurLimit) return 1;
  return OnFrame({x, y, object, sx1, sy1, sx2, sy2}, [n](const EffectFrame& f) { Blur(f, n); });
}

}  // namespace engDraw
