// RGB565 rows widened to 8 bits a channel for a display that takes no 16-bit
// pixels: each channel's top bits are repeated into its low bits, so black
// stays 0 and white becomes 255.
#pragma once
#include <cstdint>

namespace plat {

// The 32-bit pixel's channel order, as it lies in memory.
enum class WideOrder {
  kRgba,  // bytes R, G, B, A
  kBgra,  // bytes B, G, R, A
};

// Writes n pixels of src to dst, alpha 255.
void ExpandRow565(std::uint32_t* dst, const std::uint16_t* src, int n, WideOrder order);

}  // namespace plat
