#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes RGB565 pixels as a 24-bit bottom-up BMP; false when the file cannot
// be written, with errno saying why (0 for pixels that are no picture).
bool WriteBmp24(const std::string& path, const std::vector<std::uint16_t>& pixels, int width, int height);
