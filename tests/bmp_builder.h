// Builds Windows bitmap files in memory for the tests.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Describes one bitmap file for BuildBmp; fields go into the headers unchecked, so tests can build
// broken files as well as good ones.
struct BmpLayout {
  int infoSize = 40;  // 12, 40 or a larger header
  int width = 0;
  int height = 0;  // negative: rows stored top-down
  int bpp = 24;
  // Written only in headers of 40 bytes or more; 1 and 2 select the run-length forms, 3 the bit
  // fields.
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<std::uint32_t> masks;    // red, green, blue for bit fields
  std::vector<std::uint8_t> pixels;    // the pixel data exactly as stored
};

// Appends the low bytes of v, least significant first, the order every BMP field uses.
inline void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline std::vector<std::uint8_t> BuildBmp(const BmpLayout& s) {
  std::vector<std::uint8_t> info;
  // The 12-byte core header has 16-bit width and height and no compression, size or colour-count
  // fields.
  if (s.infoSize == 12) {
    PutLe(info, 12, 4);
    PutLe(info, s.width, 2);
    PutLe(info, s.height, 2);
    PutLe(info, 1, 2);
    PutLe(info, s.bpp, 2);
  } else {
    PutLe(info, s.infoSize, 4);
    PutLe(info, static_cast<std::uint32_t>(s.width), 4);
    PutLe(info, static_cast<std::uint32_t>(s.height), 4);
    PutLe(info, 1, 2);
    PutLe(info, s.bpp, 2);
    PutLe(info, s.compression, 4);
    // Image size field: the number of stored pixel bytes.
    PutLe(info, static_cast<std::uint32_t>(s.pixels.size()), 4);
    PutLe(info, 2834, 4);
    PutLe(info, 2834, 4);
    // Colours-used field: the palette's length.
    PutLe(info, static_cast<std::uint32_t>(s.palette.size()), 4);
    PutLe(info, 0, 4);
    if (s.infoSize > 40) {
      // Headers longer than 40 bytes carry the red, green and blue masks right after the first 40;
      // missing masks are written as 0.
      for (size_t i = 0; i < 3; ++i) PutLe(info, i < s.masks.size() ? s.masks[i] : 0, 4);
    }
    // Pads the longer headers with zeros to infoSize; for 40 it changes nothing.
    info.resize(s.infoSize, 0);
    if (s.infoSize == 40) {
      // With a 40-byte header the masks follow it, ahead of any palette.
      for (std::uint32_t m : s.masks) PutLe(info, m, 4);
    }
  }
  // Each entry is stored as blue, green, red and a 0 byte, or just the first three after a core
  // header.
  for (std::uint32_t c : s.palette) PutLe(info, c, s.infoSize == 12 ? 3 : 4);
  std::vector<std::uint8_t> file;
  file.push_back('B');
  file.push_back('M');
  PutLe(file, static_cast<std::uint32_t>(14 + info.size() + s.pixels.size()), 4);
  PutLe(file, 0, 4);
  // The pixel offset counts the palette and any masks, since both went into info.
  PutLe(file, static_cast<std::uint32_t>(14 + info.size()), 4);
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), s.pixels.begin(), s.pixels.end());
  return file;
}

// Packs uncompressed rows; value(x, y) is the raw pixel (index or colour
// bits) of picture row y from the top. Bottom-up unless topDown.
inline std::vector<std::uint8_t> PackRows(int width, int height, int bpp, bool topDown,
                                          const std::function<std::uint32_t(int, int)>& value) {
  // Rows are padded to 4 bytes: 5 pixels at 24 bits give (120 + 31) / 32 x 4 = 16.
  int stride = (width * bpp + 31) / 32 * 4;
  std::vector<std::uint8_t> data(static_cast<size_t>(stride) * height, 0);
  for (int r = 0; r < height; ++r) {
    int y = topDown ? r : height - 1 - r;
    std::uint8_t* row = data.data() + static_cast<size_t>(r) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t v = value(x, y);
      if (bpp < 8) {
        int bit = x * bpp;
        // Sub-byte pixels fill from the high bits: at 4 bits, x 0 takes the top nibble (shift 4)
        // and x 1 the low one.
        row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bpp - bit % 8));
      } else {
        // Wider pixels are written little-endian, so 0xRRGGBB becomes blue, green, red.
        for (int b = 0; b < bpp / 8; ++b) row[x * (bpp / 8) + b] = static_cast<std::uint8_t>(v >> (8 * b));
      }
    }
  }
  return data;
}

inline std::uint16_t Rgb565Of(std::uint32_t rgb) {
  // Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF0000 gives 0xF800.
  return static_cast<std::uint16_t>(((rgb >> 19) & 31) << 11 | ((rgb >> 10) & 63) << 5 | ((rgb >> 3) & 31));
}
