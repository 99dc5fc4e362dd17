// x / d without a division, for every x up to 31 d and d up to 2025 (a
// 45 x 45 box of 5-bit channels), in steps that 16-bit lanes have: a shift
// where d is a power of two, else the high half of x m, then a shift, where
// some m below 2^16 is exact for all those x, else the rounding-up form that
// is exact for every 16-bit x (t = high half of x m, then (t + (x - t) / 2)
// shifted). The lanes do the same steps (see blur_lanes.h).
#pragma once
#include <cstdint>

struct BoxDivisor {
  enum class Kind { Shift, Multiply, RoundUp };
  Kind kind = Kind::Shift;
  unsigned shift = 0;
  std::uint16_t m = 0;

  explicit BoxDivisor(unsigned d) {
    unsigned ceilLog = 0;
    while ((1u << ceilLog) < d) ++ceilLog;
    if ((d & (d - 1)) == 0) {
      shift = ceilLog;
      return;
    }
    // The largest shift whose m fits; exact when 31 d x (m d - 2^(16 + s)) < 2^(16 + s).
    for (unsigned s = 16; s-- > 0;) {
      const unsigned long long scale = 1ULL << (16 + s), mm = (scale + d - 1) / d;
      if (mm >= 65536) continue;
      if (31ULL * d * (mm * d - scale) < scale) {
        kind = Kind::Multiply, m = static_cast<std::uint16_t>(mm), shift = s;
        return;
      }
      break;
    }
    kind = Kind::RoundUp;
    m = static_cast<std::uint16_t>((65536ULL * ((1ULL << ceilLog) - d)) / d + 1);
    shift = ceilLog - 1;
  }

  unsigned operator()(unsigned x) const {
    switch (kind) {
      case Kind::Shift:
        return x >> shift;
      case Kind::Multiply:
        return ((x * m) >> 16) >> shift;
      case Kind::RoundUp:
        break;
    }
    const unsigned t = (x * m) >> 16;
    return (t + ((x - t) >> 1)) >> shift;
  }
};
