// The wave reader against arbitrary file images: it must refuse or accept
// without reading outside the image, and what it accepts must lie inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WaveFormatBlock format;
  const std::uint8_t* samples = nullptr;
  std::uint32_t dataSize = 0;
  if (ParseWave(data, size, &format, &samples, &dataSize) == 0) {
    if (samples < data || samples + dataSize > data + size) std::abort();
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) std::abort();
  }
  return 0;
}
