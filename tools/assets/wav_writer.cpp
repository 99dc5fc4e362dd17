#include "tools/assets/wav_writer.h"

#include <algorithm>
#include <cmath>

namespace assets {

Bytes encodeWav(const std::vector<float>& samples) {
  const uint32_t dataSize = uint32_t(samples.size()) * 2;
  Bytes out;
  putText(out, "RIFF");
  putLe(out, 36 + dataSize, 4);
  putText(out, "WAVE");
  putText(out, "fmt ");
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // PCM
  putLe(out, 1, 2);  // mono
  putLe(out, kSampleRate, 4);
  putLe(out, kSampleRate * 2, 4);
  putLe(out, 2, 2);
  putLe(out, 16, 2);
  putText(out, "data");
  putLe(out, dataSize, 4);
  for (float s : samples) {
    int v = int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    putLe(out, uint32_t(uint16_t(int16_t(v))), 2);
  }
  return out;
}

}  // namespace assets
