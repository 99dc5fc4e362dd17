/*
 * Writes a canvas out as a 24-bit uncompressed bitmap: a 14-byte file header, a 40-byte info
 * header, then the pixel rows from the bottom up.
 */
#include "tools/assets/bmp_writer.h"

namespace assets {

Bytes EncodeBmp(const Canvas& canvas) {
  const uint32_t w = uint32_t(canvas.width()), h = uint32_t(canvas.height());
  // Each row is padded to a multiple of four bytes. Width 5 needs 15 bytes, so its stride is 16.
  const uint32_t stride = (w * 3 + 3) & ~3u;
  const uint32_t dataOffset = 14 + 40, imageSize = stride * h;
  Bytes out;
  out.reserve(dataOffset + imageSize);
  PutText(out, "BM");
  PutLe(out, dataOffset + imageSize, 4);
  PutLe(out, 0, 4);
  PutLe(out, dataOffset, 4);
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, w, 4);
  PutLe(out, h, 4);   // positive: bottom-up
  PutLe(out, 1, 2);   // planes
  PutLe(out, 24, 2);  // bits per pixel
  PutLe(out, 0, 4);   // BI_RGB
  PutLe(out, imageSize, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  const auto& px = canvas.pixels();
  for (uint32_t row = h; row-- > 0;) {
    for (uint32_t x = 0; x < w; ++x) {
      // Each pixel goes out as blue, green, red.
      const Rgb& c = px[size_t(row) * w + x];
      out.push_back(uint8_t(c.b));
      out.push_back(uint8_t(c.g));
      out.push_back(uint8_t(c.r));
    }
    for (uint32_t pad = w * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace assets
