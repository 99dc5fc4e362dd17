// What the box blur's row walks (blur_lanes.h) are given.
#pragma once
#include <cstdint>

#include "engine/effects/box_divisor.h"
#include "engine/effects/effect_frame.h"

// The n x n box from (c, r), moved back to end at the visible edge; a box
// larger than the visible part is cut to it and averaged over what it holds.
// Every box then holds the same count of pixels, so one divisor serves. Per
// channel, the sums of the box's rows down each column are kept from row to
// row (16-bit lanes hold 31 x 45 x 45): one row in, one row out.
struct BlurBox {
  const EffectFrame* f;
  int n, boxW, boxH;
  int moving;  // the columns whose box starts at them; the others take the box at `last`
  int last;
  std::uint16_t* sums[3];  // room for a box and two blocks of the widest lanes past the last column
  BoxDivisor divide;
  const std::uint16_t* sourceEnd;  // the end of the picture's pixels
};

// The widest lanes of the walks (AVX-512: 32 of 16 bits).
constexpr int kBlurMostLanes = 32;
