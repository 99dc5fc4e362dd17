// The sound-pack reader against arbitrary pack images: the entry search and
// the format check must refuse or accept without reading outside the file, and
// an entry they accept must lie inside it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/sound_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // fmemopen refuses an empty buffer; an empty pack holds nothing anyway.
  if (size == 0) return 0;
  std::vector<std::uint8_t> copy(data, data + size);
  for (const char* name : {"A.WAV", "a.wav", "NOT THERE"}) {
    std::FILE* pack = fmemopen(copy.data(), copy.size(), "rb");
    if (!pack) return 0;
    SoundPackEntryInfo entry{};
    if (SoundPackFind(pack, name, &entry)) {
      if (entry.formatOffset < 0 ||
          static_cast<std::uint64_t>(entry.formatOffset) + entry.formatSize + entry.dataSize > size)
        std::abort();
      WaveFormatBlock format{};
      if (SoundPackReadFormat(pack, entry, &format)) {
        if (format.avgBytesPerSec == 0 || format.blockAlign != format.channels * format.bitsPerSample / 8) std::abort();
        std::vector<std::uint8_t> samples(entry.dataSize);
        if (!samples.empty() && std::fread(samples.data(), 1, samples.size(), pack) != samples.size()) std::abort();
      }
    }
    std::fclose(pack);
  }
  return 0;
}
