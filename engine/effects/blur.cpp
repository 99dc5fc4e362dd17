#include "engine/effects/blur.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/effects/box_divisor.h"
#include "engine/effects/effect_frame.h"
#include "platform/cpu_lanes.h"

namespace {

constexpr int kBlurLimit = 45;
// The widest lanes below (AVX-512: 32 of 16 bits).
constexpr int kMostLanes = 32;

// The n x n box from (c, r), moved back to end at the visible edge; a box
// larger than the visible part is cut to it and averaged over what it holds.
// Every box then holds the same count of pixels, so one divisor serves. Per
// channel, the sums of the box's rows down each column are kept from row to
// row (16-bit lanes hold 31 x 45 x 45): one row in, one row out.
struct Box {
  const EffectFrame* f;
  int n, boxW, boxH;
  int moving;  // the columns whose box starts at them; the others take the box at `last`
  int last;
  std::uint16_t* sums[3];  // room for a box and two blocks of the widest lanes past the last column
  BoxDivisor divide;
  const std::uint16_t* sourceEnd;  // the end of the picture's pixels
};

}  // namespace

// The row walks once for the baseline (SSE2 on x86-64), once for AVX2 and
// once for AVX-512 (word lanes).
#define BLUR_LANES blur_base
#define BLUR_LANE_BYTES 16
#include "engine/effects/blur_lanes.h"
#if defined(__x86_64__)
#define BLUR_LANES blur_avx2
#define BLUR_LANE_BYTES 32
#define BLUR_LANES_TARGET "avx2"
#include "engine/effects/blur_lanes.h"
#define BLUR_LANES blur_wide
#define BLUR_LANE_BYTES 64
#define BLUR_LANES_TARGET "avx512f,avx512bw"
#include "engine/effects/blur_lanes.h"
#endif

namespace {

void Blur(const EffectFrame& f, int n) {
  if (f.w == 0 || f.h == 0) return;
  const int boxW = std::min(n, f.w), boxH = std::min(n, f.h);
  const std::size_t stride = static_cast<std::size_t>(f.w) + static_cast<std::size_t>(n) + 2 * kMostLanes;
  static std::vector<std::uint16_t> columns;
  std::uint16_t* sums = Scratch(columns, 3 * stride);
  std::fill(sums, sums + 3 * stride, std::uint16_t{0});
  const Box b{&f,
              n,
              boxW,
              boxH,
              f.w >= n ? f.w - n + 1 : 0,
              std::max(f.w - n, 0),
              {sums, sums + stride, sums + 2 * stride},
              BoxDivisor(static_cast<unsigned>(boxW * boxH)),
              f.src->pixels + static_cast<std::size_t>(f.src->pitch) * f.src->height};
#if defined(__x86_64__)
  if (HasWideLanes()) return blur_wide::BlurRows(b);
  if (HasAvx2()) return blur_avx2::BlurRows(b);
#endif
  blur_base::BlurRows(b);
}

}  // namespace

namespace engDraw {

int PutBlur(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2) {
  // Outside 1 to 45 the box is meaningless or too costly to sum: nothing drawn.
  if (n < 1 || n > kBlurLimit) return 1;
  return OnFrame({x, y, object, sx1, sy1, sx2, sy2}, [n](const EffectFrame& f) { Blur(f, n); });
}

}  // namespace engDraw
