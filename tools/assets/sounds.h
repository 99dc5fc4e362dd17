// The two sound effects, synthesised.
#pragma once

#include <vector>

namespace assets {

std::vector<float> shotSound();   // a short bright zap
std::vector<float> blastSound();  // an explosion: hard attack, long rumble

}  // namespace assets
