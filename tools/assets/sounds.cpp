#include "tools/assets/sounds.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/noise.h"
#include "tools/assets/wav_writer.h"

namespace assets {

namespace {

constexpr float kTwoPi = 6.2831853f;

void normalise(std::vector<float>& s, float peak) {
  float top = 1e-6f;
  for (float v : s) top = std::max(top, std::fabs(v));
  for (float& v : s) v *= peak / top;
}

}  // namespace

std::vector<float> ShotSound() {
  const int n = kSampleRate * 11 / 100;  // 0.11 s; only the first ~65 ms is usually heard
  std::vector<float> s(size_t(n), 0.0f);
  Random rng(3);
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    float t = float(i) / kSampleRate;
    float freq = 2400.0f * std::exp(-t * 22.0f) + 420.0f;  // a falling chirp
    phase += kTwoPi * freq / kSampleRate;
    float square = std::sin(phase) > 0 ? 1.0f : -1.0f;
    float tone = 0.55f * square + 0.45f * std::sin(phase * 0.5f);
    float click = rng.range(-1, 1) * std::exp(-t * 160.0f);
    float env = std::min(1.0f, t * 2000.0f) * std::exp(-t * 30.0f);
    s[size_t(i)] = (tone * 0.8f + click * 0.5f) * env;
  }
  normalise(s, 0.7f);
  return s;
}

std::vector<float> BlastSound() {
  const int n = kSampleRate * 7 / 10;  // 0.7 s
  std::vector<float> s(size_t(n), 0.0f);
  Random rng(9);
  float low = 0, lower = 0, phase = 0;
  for (int i = 0; i < n; ++i) {
    float t = float(i) / kSampleRate;
    // Noise through a low-pass whose cutoff falls: a crack that turns into a rumble.
    float cutoff = 0.04f + 0.5f * std::exp(-t * 14.0f);
    low += cutoff * (rng.range(-1, 1) - low);
    lower += 0.5f * cutoff * (low - lower);
    phase += kTwoPi * (90.0f * std::exp(-t * 4.0f) + 35.0f) / kSampleRate;
    float thump = std::sin(phase) * std::exp(-t * 9.0f);
    float env = std::min(1.0f, t * 1500.0f) * std::exp(-t * 5.5f);
    s[size_t(i)] = (lower * 3.0f + low * 0.8f) * env + thump * 0.6f;
  }
  // Fade the tail so a restart never clicks.
  for (int i = n - 400; i < n; ++i) s[size_t(i)] *= float(n - i) / 400.0f;
  normalise(s, 0.9f);
  return s;
}

}  // namespace assets
