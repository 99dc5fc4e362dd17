/*
 * Builds an uncompressed 24-bit BMP from RGB565 pixels in memory, then writes it through
 * OpenOutput, keeping errno meaningful for the caller after a failure.
 */
#include "tools/playtest/bmp_out.h"

#include <cerrno>
#include <cstdio>

#include "tools/playtest/output_files.h"

namespace {
void Put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& b, unsigned v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
}  // namespace

bool WriteBmp24(const std::string& path, const std::vector<std::uint16_t>& pixels, int width, int height) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) {
    errno = 0;
    return false;
  }
  // Each row pads to a multiple of four bytes: width 5 needs 15 bytes, rounded up to 16.
  unsigned rowBytes = (static_cast<unsigned>(width) * 3 + 3) & ~3u;
  unsigned imageBytes = rowBytes * static_cast<unsigned>(height);
  std::vector<unsigned char> b;
  b.reserve(54 + imageBytes);
  b.push_back('B');
  b.push_back('M');
  Put32(b, 54 + imageBytes);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<unsigned>(width));
  Put32(b, static_cast<unsigned>(height));
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, imageBytes);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  // BMP stores rows bottom-up, so the last pixel row goes out first.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      std::uint16_t p = pixels[static_cast<size_t>(y) * width + x];
      unsigned r = (p >> 11) & 31, g = (p >> 5) & 63, bl = p & 31;
      // Channels go out blue, green, red; copying the high bits into the low bits widens to the
      // full range, so 5-bit blue 31 becomes 248 | 7 = 255 while 0 stays 0.
      b.push_back(static_cast<unsigned char>((bl << 3) | (bl >> 2)));
      b.push_back(static_cast<unsigned char>((g << 2) | (g >> 4)));
      b.push_back(static_cast<unsigned char>((r << 3) | (r >> 2)));
    }
    for (unsigned pad = static_cast<unsigned>(width) * 3; pad < rowBytes; ++pad) b.push_back(0);
  }
  std::FILE* f = OpenOutput(path);
  if (!f) return false;
  const bool written = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // Saved before fclose, which may change errno, so a failed fwrite reports its own cause.
  const int failure = errno;
  if (std::fclose(f) != 0) return false;
  errno = failure;
  return written;
}
