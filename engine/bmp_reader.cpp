/*
 * Parses a BMP file image held in memory and decodes it into a new 16-bit 5-6-5 surface.
 * Decoder::Run parses the headers into Header: sizes, depth, compression, bit-field masks, and a
 * palette already converted to 5-6-5. It checks that the file holds enough bytes for the claimed
 * pixels and creates the surface. It then fills the surface with the row decoder or the RLE
 * decoder, and destroys the surface if decoding fails. LoadBmpFile reads a whole file of at most
 * kFileLimit bytes and hands it to DecodeBmp.
 */
#include "engine/bmp_reader.h"

#include <cstdio>
#include <vector>

namespace {

// The game's largest picture is 640 x 480; a side past this is no picture of ours.
constexpr long long kSideLimit = 4096;
// An RLE stream covers its picture with runs of at most 255 pixels for 2
// bytes, so a stream shorter than this for its pixel count cannot be whole.
constexpr long long kRlePixelsPerByte = 128;
// The largest file a picture within the limits needs: headers, palette,
// masks and 32-bit rows.
constexpr long kFileLimit = 14 + 124 + 12 + 256 * 4 + kSideLimit * kSideLimit * 4;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Little-endian reads; in U32, p[3] is cast before its 24-bit shift so that the top byte shifts as
// unsigned.
std::uint32_t U16(const std::uint8_t* p) { return p[0] | p[1] << 8; }
std::uint32_t U32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Keeps the top 5, 6 and 5 bits: red 255, green 128 and blue 7 give 31 << 11 | 32 << 5 | 0.
std::uint16_t Rgb565(unsigned red, unsigned green, unsigned blue) {
  return static_cast<std::uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
}

// One channel of a bit-field pixel, widened to 8 bits by repeating its bits
// (5-bit 31 becomes 255, and 5-6-5 data comes back unchanged).
struct Field {
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  // shift counts the trailing zeros, and bits counts from the lowest set bit to the highest, so
  // gaps inside a mask are counted too: 0x07E0 gives shift 5 and bits 6.
  void Set(std::uint32_t m) {
    mask = m;
    shift = bits = 0;
    while (m != 0 && (m & 1u) == 0) {
      m >>= 1;
      ++shift;
    }
    while (m != 0) {
      m >>= 1;
      ++bits;
    }
  }
  unsigned Eight(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    std::uint32_t v = (pixel & mask) >> shift;
    // Fields wider than 8 bits keep only their top 8.
    if (bits >= 8) return v >> (bits - 8);
    std::uint32_t wide = 0;
    int filled = 0;
    // Worked example for 5-bit v 31: the loop runs twice, so wide is 31 << 5 | 31 = 1023 and
    // filled is 10, and 1023 >> 2 gives 255.
    for (; filled < 8; filled += bits) wide = wide << bits | v;
    return wide >> (filled - 8);
  }
};

struct Header {
  long long width = 0, height = 0;
  bool topDown = false;
  int bpp = 0;
  std::uint32_t compression = kRgb;
  std::size_t pixelOffset = 0;
  Field fields[3];
  std::uint16_t palette[256] = {};
};

// Decodes one image per object. out_ is the surface being filled: it is destroyed here on failure
// and otherwise returned to the caller.
class Decoder {
 public:
  Decoder(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  plat::Surface* Run();

 private:
  bool ParseHeader();
  // Rows are padded to 4 bytes; a width of 3 at 24 bpp gives (72 + 31) / 32 * 4 = 12 bytes.
  long long Stride() const { return (h_.width * h_.bpp + 31) / 32 * 4; }
  bool FileHoldsPixels() const;
  bool ReadPalette(std::size_t at, int entries, int entrySize);
  bool DecodeRows();
  bool DecodeRle();
  void Put(long long x, long long row, std::uint16_t value);
  // Indices past the entries actually read give black (0) rather than a zero-initialised or stale
  // slot.
  std::uint16_t Indexed(unsigned index) const { return index < paletteSize_ ? h_.palette[index] : 0; }

  const std::uint8_t* data_;
  std::size_t size_;
  Header h_;
  unsigned paletteSize_ = 0;
  plat::Surface* out_ = nullptr;
};

bool Decoder::ParseHeader() {
  // 18 bytes cover the 14-byte file header and the info header's size field.
  if (size_ < 18 || data_[0] != 'B' || data_[1] != 'M') return false;
  h_.pixelOffset = U32(data_ + 10);
  std::uint32_t infoSize = U32(data_ + 14);
  const std::uint8_t* info = data_ + 14;
  int paletteEntry = 4;
  std::size_t paletteAt = 14 + static_cast<std::size_t>(infoSize);
  std::uint32_t colorsUsed = 0;
  // The 12-byte core header has 16-bit width and height, no compression field, and 3-byte palette
  // entries.
  if (infoSize == 12) {
    if (size_ < 26) return false;
    h_.width = U16(info + 4);
    h_.height = U16(info + 6);
    if (U16(info + 8) != 1) return false;
    h_.bpp = static_cast<int>(U16(info + 10));
    paletteEntry = 3;
  } else {
    // Every other accepted header is 40 to 124 bytes and shares the 40-byte layout: signed 32-bit
    // sizes, compression at offset 16, colours used at offset 32.
    if (infoSize < 40 || infoSize > 124 || size_ < 14 + static_cast<std::size_t>(infoSize)) return false;
    h_.width = static_cast<std::int32_t>(U32(info + 4));
    h_.height = static_cast<std::int32_t>(U32(info + 8));
    if (U16(info + 12) != 1) return false;
    h_.bpp = static_cast<int>(U16(info + 14));
    h_.compression = U32(info + 16);
    colorsUsed = U32(info + 32);
    if (h_.compression == kBitFields) {
      // Masks sit in the larger headers, or right after the basic one.
      std::size_t masksAt = infoSize >= 52 ? 14 + 40 : paletteAt;
      if (masksAt + 12 > size_) return false;
      for (int ch = 0; ch < 3; ++ch) h_.fields[ch].Set(U32(data_ + masksAt + 4 * ch));
      if (infoSize < 52) paletteAt += 12;
    }
  }
  // A negative height marks rows stored top first; long long keeps the negation of the most
  // negative int32 from overflowing, and the limit then refuses it.
  if (h_.height < 0) {
    h_.topDown = true;
    h_.height = -h_.height;
  }
  if (h_.width <= 0 || h_.height <= 0 || h_.width > kSideLimit || h_.height > kSideLimit) return false;
  switch (h_.compression) {
    case kRgb:
      if (h_.bpp != 1 && h_.bpp != 4 && h_.bpp != 8 && h_.bpp != 16 && h_.bpp != 24 && h_.bpp != 32) return false;
      if (h_.bpp == 16) {
        // Uncompressed 16-bit data is 5-5-5 and 32-bit data is 8-8-8, both read through the same
        // Field path as bit fields.
        h_.fields[0].Set(0x7C00), h_.fields[1].Set(0x03E0), h_.fields[2].Set(0x001F);
      } else if (h_.bpp == 32) {
        h_.fields[0].Set(0xFF0000), h_.fields[1].Set(0xFF00), h_.fields[2].Set(0xFF);
      }
      break;
    case kRle8:
    case kRle4:
      // RLE is accepted only with its matching depth and with bottom-up rows.
      if (h_.bpp != (h_.compression == kRle8 ? 8 : 4) || h_.topDown) return false;
      break;
    case kBitFields:
      if (h_.bpp != 16 && h_.bpp != 32) return false;
      break;
    default:
      return false;
  }
  if (h_.bpp <= 8) {
    // A colorsUsed of 0, or one above 2^bpp, means a full palette: 8 bpp with 0 reads 256 entries.
    int full = 1 << h_.bpp;
    int entries =
        colorsUsed == 0 || colorsUsed > static_cast<std::uint32_t>(full) ? full : static_cast<int>(colorsUsed);
    if (!ReadPalette(paletteAt, entries, paletteEntry)) return false;
  }
  // pixelOffset must lie inside the data before FileHoldsPixels subtracts it from size_.
  return h_.pixelOffset < size_ && FileHoldsPixels();
}

// Checked before the surface is made, so that memory and time follow the
// file's real size, not what its header claims.
bool Decoder::FileHoldsPixels() const {
  long long available = static_cast<long long>(size_ - h_.pixelOffset);
  // For example, a 640 x 480 RLE picture (307200 pixels) needs at least 2400 bytes after the
  // offset.
  if (h_.compression == kRle8 || h_.compression == kRle4) return h_.width * h_.height <= kRlePixelsPerByte * available;
  // For example, 640 x 480 at 24 bpp has a stride of 1920 and needs 921600 bytes after the offset.
  return Stride() * h_.height <= available;
}

bool Decoder::ReadPalette(std::size_t at, int entries, int entrySize) {
  // Every entry must lie wholly inside the data; each entry stores blue, green and red in that
  // order.
  if (at + static_cast<std::size_t>(entries) * entrySize > size_) return false;
  for (int i = 0; i < entries; ++i) {
    const std::uint8_t* e = data_ + at + static_cast<std::size_t>(i) * entrySize;
    h_.palette[i] = Rgb565(e[2], e[1], e[0]);
  }
  paletteSize_ = static_cast<unsigned>(entries);
  return true;
}

void Decoder::Put(long long x, long long row, std::uint16_t value) {
  // row counts in file order; bottom-up files store the bottom screen row first. There is no
  // bounds check here, so callers must keep x and row inside the picture.
  long long y = h_.topDown ? row : h_.height - 1 - row;
  out_->pixels[y * out_->pitch + x] = value;
}

// One loop per depth, so that the choice is made once a row, not once a pixel.
bool Decoder::DecodeRows() {
  const long long stride = Stride();
  const int width = static_cast<int>(h_.width), bpp = h_.bpp;
  for (long long row = 0; row < h_.height; ++row) {
    const std::uint8_t* p = data_ + h_.pixelOffset + row * stride;
    std::uint16_t* out = out_->pixels + (h_.topDown ? row : h_.height - 1 - row) * out_->pitch;
    if (bpp <= 8) {
      const unsigned mask = (1u << bpp) - 1;
      // Pixels fill each byte from its high bits: at 4 bpp, x 2 reads the high nibble of byte 1
      // (shift 4), and x 3 reads its low nibble (shift 0).
      for (int x = 0, bit = 0; x < width; ++x, bit += bpp) out[x] = Indexed((p[bit / 8] >> (8 - bpp - bit % 8)) & mask);
    } else if (bpp == 24) {
      for (int x = 0; x < width; ++x, p += 3) out[x] = Rgb565(p[2], p[1], p[0]);
    } else {
      for (int x = 0; x < width; ++x, p += bpp / 8) {
        std::uint32_t pixel = bpp == 16 ? U16(p) : U32(p);
        out[x] = Rgb565(h_.fields[0].Eight(pixel), h_.fields[1].Eight(pixel), h_.fields[2].Eight(pixel));
      }
    }
  }
  return true;
}

// Runs and escapes of RLE8 and RLE4; pixels the stream skips stay black.
// A stream that ends before its end-of-bitmap mark is refused as truncated.
bool Decoder::DecodeRle() {
  bool four = h_.compression == kRle4;
  std::size_t at = h_.pixelOffset;
  long long x = 0, row = 0;
  // In RLE4 each byte holds two pixels, high nibble first, and a run alternates between them by
  // index.
  auto pixelOf = [&](unsigned byte, long long i) { return four ? (i % 2 == 0 ? byte >> 4 : byte & 15) : byte; };
  while (at + 2 <= size_) {
    // A record is a count and a value; a count of 0 makes the value an escape: 0 ends the line, 1
    // ends the bitmap, 2 is a delta, and anything higher starts a literal run.
    unsigned count = data_[at], value = data_[at + 1];
    at += 2;
    if (count > 0) {
      for (unsigned i = 0; i < count; ++i, ++x) {
        // Pixels past the picture's edge are consumed but not written.
        if (x < h_.width && row < h_.height) Put(x, row, Indexed(pixelOf(value, i)));
      }
      continue;
    }
    if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      return true;
    } else if (value == 2) {
      if (at + 2 > size_) return false;
      // A delta moves right and on by whole rows in file order, leaving the pixels it skips black.
      x += data_[at];
      row += data_[at + 1];
      at += 2;
    } else {
      std::size_t bytes = four ? (value + 1) / 2 : value;
      if (at + bytes > size_) return false;
      for (unsigned i = 0; i < value; ++i, ++x) {
        unsigned byte = data_[at + (four ? i / 2 : i)];
        if (x < h_.width && row < h_.height) Put(x, row, Indexed(pixelOf(byte, i)));
      }
      // Literal data is padded to an even byte count: an RLE8 literal of 3 bytes advances 4, and
      // an RLE4 literal of 5 pixels (3 bytes) also advances 4.
      at += (bytes + 1) & ~static_cast<std::size_t>(1);
    }
    // Once the last row is passed, the picture counts as complete even without an end-of-bitmap
    // mark.
    if (row >= h_.height) return true;
  }
  // Running out of data before either ending is treated as truncation.
  return false;
}

plat::Surface* Decoder::Run() {
  if (!ParseHeader()) return nullptr;
  // Both sides are within kSideLimit here, so the int casts hold.
  out_ = plat::CreateSurface(static_cast<int>(h_.width), static_cast<int>(h_.height));
  if (!out_) return nullptr;
  bool rle = h_.compression == kRle8 || h_.compression == kRle4;
  if (!(rle ? DecodeRle() : DecodeRows())) {
    plat::DestroySurface(out_);
    return nullptr;
  }
  return out_;
}

}  // namespace

plat::Surface* DecodeBmp(const std::uint8_t* data, std::size_t size) {
  if (!data) return nullptr;
  return Decoder(data, size).Run();
}

plat::Surface* LoadBmpFile(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return nullptr;
  std::vector<std::uint8_t> bytes;
  long size = -1;
  // The size comes from seeking to the end; a failed seek or ftell leaves -1, so bytes stays empty
  // and decoding fails.
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (size > 0 && size <= kFileLimit && std::fseek(f, 0, SEEK_SET) == 0) {
    bytes.resize(static_cast<std::size_t>(size));
    // A short read clears bytes, which decoding then refuses.
    if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
  }
  std::fclose(f);
  return DecodeBmp(bytes.data(), bytes.size());
}
