// Little- and big-endian byte packing for the file writers.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

using Bytes = std::vector<uint8_t>;

inline void PutLe(Bytes& out, uint32_t v, int size) {
  for (int i = 0; i < size; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
inline void PutBe(Bytes& out, uint32_t v, int size) {
  for (int i = size - 1; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}
inline void PutText(Bytes& out, const char* s) {
  while (*s) out.push_back(uint8_t(*s++));
}

}  // namespace assets
