/*
 * Loads RIFF WAVE sound files. ReadWaveFile reads the whole file, up to 64 MiB, into one block,
 * and ParseWave walks its chunks, taking the first "fmt " and the first "data" chunk and accepting
 * only plain PCM. The format and the samples are then copied into two separate malloc blocks, and
 * the file image is freed. On any failure the result is 1 and the outputs are null and 0.
 */
#include "engine/wave_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Larger files are no sound effect of ours.
constexpr long kMaxWaveBytes = 64L << 20;

std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool PlayablePcm(const WaveFormatBlock& f) {
  // blockAlign must match the frame size; stereo 16-bit, for example, needs 4.
  return f.formatTag == 1 && (f.channels == 1 || f.channels == 2) && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
         f.samplesPerSec != 0 && f.blockAlign == f.channels * f.bitsPerSample / 8;
}

}  // namespace

int ParseWave(const std::uint8_t* bytes, std::size_t size, WaveFormatBlock* format, const std::uint8_t** samples,
              std::uint32_t* dataSize) {
  if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return 1;
  std::uint32_t riffSize = Le32(bytes + 4);
  // The RIFF size must at least cover the "WAVE" tag and must fit in the bytes after the 8-byte
  // header. Subtracting 8 cannot wrap, because size is at least 12.
  if (riffSize < 4 || riffSize > size - 8) return 1;
  const std::size_t end = 8 + static_cast<std::size_t>(riffSize);
  const std::uint8_t* fmt = nullptr;
  std::uint32_t fmtSize = 0;
  const std::uint8_t* data = nullptr;
  std::uint32_t dataBytes = 0;
  // A tail shorter than a chunk header is ignored.
  for (std::size_t pos = 12; pos + 8 <= end;) {
    std::uint32_t chunkSize = Le32(bytes + pos + 4);
    // The comparison is written as end - pos - 8 so that adding a large chunkSize cannot overflow.
    if (chunkSize > end - pos - 8) return 1;
    const std::uint8_t* body = bytes + pos + 8;
    // A later duplicate chunk is skipped.
    if (!fmt && std::memcmp(bytes + pos, "fmt ", 4) == 0) {
      fmt = body;
      fmtSize = chunkSize;
    } else if (!data && std::memcmp(bytes + pos, "data", 4) == 0) {
      data = body;
      dataBytes = chunkSize;
    }
    // Chunks start on even offsets.
    pos += 8 + static_cast<std::size_t>(chunkSize) + (chunkSize & 1);
  }
  // The format fields read below need 16 bytes.
  if (!fmt || fmtSize < 16 || !data) return 1;
  WaveFormatBlock f;
  f.formatTag = Le16(fmt);
  f.channels = Le16(fmt + 2);
  f.samplesPerSec = Le32(fmt + 4);
  f.avgBytesPerSec = Le32(fmt + 8);
  f.blockAlign = Le16(fmt + 12);
  f.bitsPerSample = Le16(fmt + 14);
  // No fmt extension bytes are copied.
  f.cbSize = 0;
  if (!PlayablePcm(f)) return 1;
  *format = f;
  *samples = data;
  *dataSize = dataBytes;
  return 0;
}

int ReadWaveFile(const char* path, WaveFormatBlock** format, std::uint32_t* formatSize, std::uint8_t** data,
                 std::uint32_t* dataSize) {
  *format = nullptr;
  *formatSize = 0;
  *data = nullptr;
  *dataSize = 0;
  std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
  if (!file) return 1;
  std::uint8_t* image = nullptr;
  long size = -1;
  // If the seek fails, size stays -1; an ftell error also gives -1. The size > 0 test rejects
  // both.
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  bool ok = size > 0 && size <= kMaxWaveBytes && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) image = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(size)));
  // A short read counts as failure.
  ok = ok && image && std::fread(image, 1, static_cast<std::size_t>(size), file) == static_cast<std::size_t>(size);
  std::fclose(file);
  WaveFormatBlock parsed;
  const std::uint8_t* samples = nullptr;
  std::uint32_t bytes = 0;
  ok = ok && ParseWave(image, static_cast<std::size_t>(size), &parsed, &samples, &bytes) == 0;
  if (ok) {
    *format = static_cast<WaveFormatBlock*>(std::malloc(sizeof(WaveFormatBlock)));
    *data = static_cast<std::uint8_t*>(std::malloc(bytes > 0 ? bytes : 1));
    ok = *format && *data;
  }
  if (ok) {
    **format = parsed;
    std::memcpy(*data, samples, bytes);
    *formatSize = kWaveFormatSize;
    *dataSize = bytes;
  } else {
    // free of a null pointer does nothing, so this handles either allocation failing alone.
    std::free(*format);
    std::free(*data);
    *format = nullptr;
    *data = nullptr;
  }
  // samples points into the image, so the image is freed only after the copy.
  std::free(image);
  return ok ? 0 : 1;
}
