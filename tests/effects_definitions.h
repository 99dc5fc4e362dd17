// Pieces of the effects' definitions written out pixel by pixel, shared by
// the tests that compare the engine with them.
#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/effects/effect_frame.h"

// The 5-bit channel ch of a pixel (green's upper five bits) and back.
inline int Five(std::uint16_t p, int ch) { return ch == 0 ? p >> 11 : ch == 1 ? (p >> 6) & 31 : p & 31; }
inline std::uint16_t FromFive(const int v[3]) { return static_cast<std::uint16_t>(v[0] << 11 | v[1] << 6 | v[2]); }

// The blur at column c, row r: the mean of the n x n box of the frame's
// source there, moved inside the frame and cut to it where it is smaller.
inline std::uint16_t BoxMean(const EffectFrame& f, int n, int c, int r) {
  const int c0 = std::max(std::min(c, f.w - n), 0), r0 = std::max(std::min(r, f.h - n), 0);
  const int c1 = std::min(c0 + n, f.w), r1 = std::min(r0 + n, f.h);
  int sum[3] = {0, 0, 0};
  for (int rr = r0; rr < r1; ++rr) {
    for (int cc = c0; cc < c1; ++cc) {
      for (int ch = 0; ch < 3; ++ch) sum[ch] += Five(f.SrcRow(rr)[cc], ch);
    }
  }
  const int count = (c1 - c0) * (r1 - r0);
  const int v[3] = {sum[0] / count, sum[1] / count, sum[2] / count};
  return FromFive(v);
}
