/*
 * Provides seeded pseudo-random numbers and tileable 2-D value noise. Random advances one 32-bit
 * state by xorshift steps, and unit and range derive floats from next. ValueNoise hashes the four
 * lattice corners around a point, wrapping their coordinates by period so the pattern tiles, and
 * blends them along a smoothstep curve. FractalNoise sums octaves of it at doubling frequency and
 * period with halving weight.
 */
#include "tools/assets/noise.h"

#include <cmath>

namespace assets {

uint32_t Random::next() {
  // xorshift32: small, fast and the same everywhere.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Keeps the top 24 bits and divides by 2^24, so the result lies in [0, 1) and every possible value
// is exactly representable as a float.
float Random::unit() { return float(next() >> 8) / 16777216.0f; }

float Random::range(float lo, float hi) { return lo + (hi - lo) * unit(); }

namespace {

float lattice(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return float(h & 0xFFFF) / 65535.0f;
}

// A modulo that stays non-negative for negative v: wrap(-1, 4) is ((-1 % 4) + 4) % 4 = 3, so cells
// left of zero repeat the same pattern.
int wrap(int v, int period) { return ((v % period) + period) % period; }

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float ValueNoise(float x, float y, int period, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = int(fx), iy = int(fy);
  // The eased fractions have zero slope at cell edges, which hides the grid in the blend.
  float tx = smooth(x - fx), ty = smooth(y - fy);
  int x0 = wrap(ix, period), x1 = wrap(ix + 1, period);
  int y0 = wrap(iy, period), y1 = wrap(iy + 1, period);
  float a = lattice(x0, y0, seed), b = lattice(x1, y0, seed);
  float c = lattice(x0, y1, seed), d = lattice(x1, y1, seed);
  float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float FractalNoise(float x, float y, int period, uint32_t seed, int octaves) {
  float sum = 0, weight = 0, amp = 1;
  for (int o = 0; o < octaves; ++o) {
    // Each octave gets the seed plus 101 times its index, so the octaves are not copies of one
    // another.
    sum += amp * ValueNoise(x, y, period, seed + uint32_t(o) * 101u);
    weight += amp;
    amp *= 0.5f;
    x *= 2;
    y *= 2;
    // Period doubles with the coordinates, so every octave still repeats over the same span:
    // period 4 over x in [0, 4) becomes period 8 over x in [0, 8).
    period *= 2;
  }
  // With three octaves the weights sum to 1 + 0.5 + 0.25 = 1.75, which averages the sum back into
  // [0, 1].
  return sum / weight;
}

}  // namespace assets
