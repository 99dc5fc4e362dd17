/*
 * Encodes float samples as a mono 16-bit PCM WAVE file at kSampleRate: a 44-byte header, then each
 * sample clipped, scaled and stored little-endian.
 */
#include "tools/assets/wav_writer.h"

#include <algorithm>
#include <cmath>

namespace assets {

Bytes EncodeWav(const std::vector<float>& samples) {
  const uint32_t dataSize = uint32_t(samples.size()) * 2;
  Bytes out;
  PutText(out, "RIFF");
  // Counts everything after this field: 36 header bytes plus the sample data.
  PutLe(out, 36 + dataSize, 4);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, kSampleRate, 4);
  PutLe(out, kSampleRate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  PutText(out, "data");
  PutLe(out, dataSize, 4);
  for (float s : samples) {
    int v = int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    // Going through int16 and uint16 keeps the two's complement bits, so -1 is stored as 0xFFFF.
    PutLe(out, uint32_t(uint16_t(int16_t(v))), 2);
  }
  return out;
}

}  // namespace assets
