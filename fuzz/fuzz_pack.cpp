// Feeds arbitrary bytes to the picture pack reader as a pack file: it must
// find, refuse or decode, never read outside the file nor loop.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/picture_pack.h"
#include "engine/pixel_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool ready = false;
  if (!ready) {
    SetPixelFormat(0xF800, 0x07E0, 0x001F);
    ready = true;
  }
  if (size == 0) return 0;
  // The first entry's own name (when there is one) and a fixed one.
  char first[32] = "A.BMP";
  if (size > 4) {
    std::size_t n = std::min<std::size_t>(size - 4, sizeof(first) - 1);
    std::memcpy(first, data + 4, n);
    first[n] = 0;
  }
  for (const char* name : {static_cast<const char*>(first), "A.BMP"}) {
    std::FILE* f = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!f) return 0;
    plat::DestroySurface(ReadPackPicture(f, name));
    std::fclose(f);
  }
  return 0;
}
