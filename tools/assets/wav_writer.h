// RIFF WAVE files: 16-bit mono PCM.
#pragma once

#include <vector>

#include "tools/assets/bytes.h"

namespace assets {

constexpr int kSampleRate = 22050;

// Samples in [-1, 1]; louder values are clipped.
Bytes EncodeWav(const std::vector<float>& samples);

}  // namespace assets
