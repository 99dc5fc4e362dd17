// Colour families shared by the painters.
#pragma once

#include <vector>

#include "tools/assets/canvas.h"

namespace assets {

// A shot's rim, body and hot core; the index is a ShotPalette.
struct ShotColours {
  Rgb rim, body, core;
};
ShotColours ColoursOfShots(int palette);

// Colour along a list of stops for t in [0, 1].
Rgb ramp(const std::vector<Rgb>& stops, float t);

// Heat ramps for fire and energy: 0 fire, 1 bright fire, 2 plasma blue, 3 violet.
const std::vector<Rgb>& HeatRamp(int index);

}  // namespace assets
