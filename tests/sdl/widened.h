// RGB565 as the screen shows it, and back.
#pragma once
#include <cstdint>

// An RGB565 pixel as the screen should show it, 0xRRGGBB: each channel's top
// bits repeated into its low bits, so black stays 0 and white is 255.
inline std::uint32_t Widened(std::uint16_t p) {
  const std::uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

// The RGB565 pixel of a 0xRRGGBB colour: each channel's top bits.
inline std::uint16_t Narrowed(std::uint32_t rgb) {
  return static_cast<std::uint16_t>((rgb >> 19 & 31) << 11 | (rgb >> 10 & 63) << 5 | (rgb >> 3 & 31));
}
