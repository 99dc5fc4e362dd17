/*
 * Holds fixed colour tables, eight shot triples and four heat ramps, each read through an index
 * clamped into range, and a ramp function that interpolates linearly between evenly spaced stops.
 */
#include "tools/assets/palette.h"

#include <algorithm>
#include <cmath>

namespace assets {

ShotColours ColoursOfShots(int palette) {
  static const ShotColours kShots[] = {
      {{200, 24, 16}, {248, 96, 40}, {248, 240, 200}},     // red
      {{176, 16, 160}, {248, 72, 216}, {248, 224, 248}},   // magenta
      {{96, 32, 200}, {168, 104, 248}, {240, 224, 248}},   // violet
      {{0, 112, 200}, {56, 200, 248}, {232, 248, 248}},    // cyan
      {{24, 152, 40}, {96, 240, 96}, {232, 248, 224}},     // green
      {{200, 136, 0}, {248, 216, 40}, {248, 248, 224}},    // yellow
      {{40, 72, 216}, {112, 160, 248}, {240, 244, 248}},   // blue
      {{216, 56, 104}, {248, 136, 168}, {248, 236, 240}},  // pink
  };
  // An out-of-range palette takes the first or last entry instead of reading past the table.
  return kShots[std::clamp(palette, 0, 7)];
}

Rgb ramp(const std::vector<Rgb>& stops, float t) {
  // With five stops and t = 0.6, t becomes 2.4, i is 2 and the mix weight 0.4; at t = 1 floor
  // gives 4, capped to 3 so i + 1 stays inside and the weight is 1. At least two stops are needed.
  t = std::clamp(t, 0.0f, 1.0f) * float(stops.size() - 1);
  size_t i = std::min(stops.size() - 2, size_t(std::floor(t)));
  return mix(stops[i], stops[i + 1], t - float(i));
}

const std::vector<Rgb>& HeatRamp(int index) {
  static const std::vector<Rgb> kRamps[] = {
      {{64, 12, 8}, {168, 32, 8}, {240, 112, 16}, {248, 208, 64}, {248, 248, 216}},
      {{96, 24, 8}, {216, 72, 8}, {248, 160, 32}, {248, 232, 112}, {248, 248, 248}},
      {{8, 16, 72}, {16, 72, 184}, {56, 160, 248}, {168, 224, 248}, {248, 248, 248}},
      {{40, 8, 64}, {128, 24, 168}, {216, 72, 216}, {248, 176, 240}, {248, 248, 248}},
  };
  return kRamps[std::clamp(index, 0, 3)];
}

}  // namespace assets
