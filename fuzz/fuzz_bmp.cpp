// Feeds arbitrary bytes to the BMP reader: it must refuse or decode, never
// read outside the data.
#include <cstddef>
#include <cstdint>

#include "engine/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::DestroySurface(DecodeBmp(data, size));
  return 0;
}
