// RIFF WAVE files: PCM, 1 or 2 channels, 8 or 16 bits.
#pragma once
#include <cstddef>
#include <cstdint>

// The format block of a wave (18 bytes in the file's terms).
struct WaveFormatBlock {
  std::uint16_t formatTag;
  std::uint16_t channels;
  std::uint32_t samplesPerSec;
  std::uint32_t avgBytesPerSec;
  std::uint16_t blockAlign;
  std::uint16_t bitsPerSample;
  std::uint16_t cbSize;
};

constexpr std::uint32_t kWaveFormatSize = 18;

// Parses a whole file image; every chunk must lie inside it. On success fills
// the format and points `samples` into `bytes`; returns 0, else non-zero.
int ParseWave(const std::uint8_t* bytes, std::size_t size, WaveFormatBlock* format, const std::uint8_t** samples,
              std::uint32_t* dataSize);

// Reads a wave file into two blocks the caller frees with std::free. Returns 0
// on success; on failure the outputs are null and 0 and the result non-zero.
int ReadWaveFile(const char* path, WaveFormatBlock** format, std::uint32_t* formatSize, std::uint8_t** data,
                 std::uint32_t* dataSize);
