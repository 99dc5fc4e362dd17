#include "engine/effects/split_sums.h"

#include <algorithm>
#include <cmath>

// The bounds are difference constraints between p[s] and z[d] = -q[d]:
// p[s] <= z[d] + high(s, d) and z[d] <= p[s] - low(s, d). Bellman-Ford from
// any start settles within 2n sweeps when they can all hold, and a start near
// the real-valued answer settles in two or three.
bool SplitSums(const std::uint8_t* result, int n, int bits, float sourceSlope, float destSlope, std::uint16_t* p,
               std::uint16_t* q) {
  const long long unit = 1LL << bits;
  auto start = [unit](float slope, int i) {
    const double v = static_cast<double>(slope) * i * static_cast<double>(unit);
    return std::isfinite(v) && std::fabs(v) < 1e12 ? std::llround(v) : 0LL;
  };
  long long ps[64], zs[64];
  for (int i = 0; i < n; ++i) {
    ps[i] = start(sourceSlope, i) + unit / 2;
    zs[i] = -start(destSlope, i);
  }
  for (int sweep = 0; sweep <= 2 * n + 1; ++sweep) {
    bool changed = false;
    for (int s = 0; s < n; ++s) {
      long long least = ps[s];
      for (int d = 0; d < n; ++d) least = std::min(least, zs[d] + result[s * n + d] * unit + unit - 1);
      changed |= least < ps[s];
      ps[s] = least;
    }
    for (int d = 0; d < n; ++d) {
      long long least = zs[d];
      for (int s = 0; s < n; ++s) least = std::min(least, ps[s] - result[s * n + d] * unit);
      changed |= least < zs[d];
      zs[d] = least;
    }
    if (!changed) {
      for (int i = 0; i < n; ++i) {
        p[i] = static_cast<std::uint16_t>(ps[i]);
        q[i] = static_cast<std::uint16_t>(-zs[i]);
      }
      return true;
    }
  }
  return false;
}
