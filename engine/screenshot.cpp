/*
 * Copies the top-left width by height part of the back surface into an uncompressed 24-bit BMP
 * built in memory, then writes it to the module directory plus name. Put16 and Put32 fill the
 * little-endian header fields. Each 16-bit pixel is split into channels through ComponentTable and
 * scaled to 8 bits. Rows are padded to four bytes and stored bottom-up.
 */
#include "engine/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"

namespace {

constexpr int kPixelDataOffset = 58;  // 14-byte file header, 40-byte info header, one empty palette entry

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  Put16(out, at, v & 0xFFFF);
  Put16(out, at + 2, v >> 16);
}

}  // namespace

namespace engDraw {

int SaveScreenshotBmp(const char* name, int width, int height) {
  // A missing or lost surface gives 0 before anything is built.
  if (!BackSurface || BackSurface->lost) return 0;
  width = std::clamp(width, 0, BackSurface->width);
  height = std::clamp(height, 0, BackSurface->height);
  // Each row is padded to a multiple of 4 bytes. For example, width 5 gives 15 bytes, and (15 + 3)
  // & ~3 is 16.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
  std::vector<std::uint8_t> file(kPixelDataOffset + imageBytes, 0);
  file[0] = 'B';
  file[1] = 'M';
  Put32(file, 2, kPixelDataOffset + imageBytes);
  Put32(file, 10, kPixelDataOffset);
  Put32(file, 14, 40);
  Put32(file, 18, static_cast<std::uint32_t>(width));
  Put32(file, 22, static_cast<std::uint32_t>(height));
  Put16(file, 26, 1);
  Put16(file, 28, 24);
  Put32(file, 34, imageBytes);
  // These are the horizontal and vertical resolution fields, in pixels per metre.
  Put32(file, 38, 2834);
  Put32(file, 42, 2834);
  // Bottom row first; the 5-bit channels come out as multiples of 8.
  std::size_t at = kPixelDataOffset;
  for (int y = height - 1; y >= 0; --y) {
    const std::uint16_t* row = BackSurface->pixels + static_cast<long>(y) * BackSurface->pitch;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* c = ComponentTable[row[x]];
      // BMP stores each pixel as blue, green, red, so c[2] is written first. A 5-bit value of 31
      // becomes 248.
      file[at + 3 * x] = static_cast<std::uint8_t>(c[2] * 8);
      file[at + 3 * x + 1] = static_cast<std::uint8_t>(c[1] * 8);
      file[at + 3 * x + 2] = static_cast<std::uint8_t>(c[0] * 8);
    }
    at += rowBytes;
  }
  std::string path = std::string(engSystem::ModuleDirectory(0)) + (name ? name : "");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 1;
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
  return 1;
}

}  // namespace engDraw
