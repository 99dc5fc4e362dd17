// Our reader of Windows bitmap files: 1, 4, 8, 16, 24 and 32 bits per pixel,
// uncompressed, bit fields, RLE8 and RLE4, bottom-up or top-down rows.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/surface.h"

// Decodes a whole file image into a new RGB565 surface (colours truncated to
// 5-6-5 as GDI converts them); nullptr when the data is not a bitmap we can
// read whole. Never reads outside [data, data + size).
plat::Surface* DecodeBmp(const std::uint8_t* data, std::size_t size);
// Reads and decodes a file; nullptr when missing, unreadable or not a bitmap.
plat::Surface* LoadBmpFile(const char* path);
