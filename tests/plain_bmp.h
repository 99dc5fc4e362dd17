// A strict reader for what our picture generator promises (24-bit,
// uncompressed, bottom-up), written apart from the engine's reader so that
// tests can hold one against the other.
#pragma once
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace plain_bmp {

using Bytes = std::vector<uint8_t>;

inline Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline uint32_t le(const Bytes& b, size_t at, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
  return v;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, top row first
  uint32_t at(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

inline bool parseBmp(const Bytes& b, Picture& out) {
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t offset = le(b, 10, 4), header = le(b, 14, 4);
  const int32_t w = int32_t(le(b, 18, 4)), h = int32_t(le(b, 22, 4));
  if (header < 40 || le(b, 28, 2) != 24 || le(b, 30, 4) != 0 || w <= 0 || h <= 0) return false;
  const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
  if (offset + stride * size_t(h) > b.size()) return false;
  out.width = w;
  out.height = h;
  out.rgb.assign(size_t(w) * size_t(h), 0);
  for (int y = 0; y < h; ++y) {
    const size_t row = offset + stride * size_t(h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const size_t p = row + size_t(x) * 3;
      out.rgb[size_t(y) * size_t(w) + size_t(x)] = (uint32_t(b[p + 2]) << 16) | (uint32_t(b[p + 1]) << 8) | b[p];
    }
  }
  return true;
}

}  // namespace plain_bmp
