// Deterministic randomness: the same bytes come out on every run.
#pragma once

#include <cstdint>

namespace assets {

class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  uint32_t next();
  float unit();                     // [0, 1)
  float range(float lo, float hi);  // [lo, hi)

 private:
  uint32_t state_;
};

// Smooth value noise in [0, 1], repeating every `period` lattice cells along each axis.
float ValueNoise(float x, float y, int period, uint32_t seed);
// A few octaves of the same, each twice as fine.
float FractalNoise(float x, float y, int period, uint32_t seed, int octaves);

}  // namespace assets
