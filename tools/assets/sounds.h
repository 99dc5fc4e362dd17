// The two sound effects, synthesised.
#pragma once

#include <vector>

namespace assets {

std::vector<float> ShotSound();   // a short bright zap
std::vector<float> BlastSound();  // an explosion: hard attack, long rumble

}  // namespace assets
