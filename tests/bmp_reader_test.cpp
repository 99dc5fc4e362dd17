/*
 * Tests the BMP decoder by building files in memory with BmpLayout, PackRows and BuildBmp,
 * decoding them through DecodeBmp, and checking each RGB565 pixel against an expected value. The
 * cases cover the supported depths in both row orders, masks in 40-byte and larger headers, the
 * 12-byte core header, RLE8 and RLE4 streams, and pictures at the size limits. A long list of
 * malformed files must each decode to null, and LoadBmpFile must give null for a missing path.
 * Decoded surfaces are held by SurfacePtr, which releases them through plat::DestroySurface.
 */
#include "engine/bmp_reader.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/bmp_builder.h"

namespace {

struct SurfaceDeleter {
  void operator()(plat::Surface* s) const { plat::DestroySurface(s); }
};
using SurfacePtr = std::unique_ptr<plat::Surface, SurfaceDeleter>;

// Passes the whole buffer with its exact size, so the truncated cases reach the decoder as short
// files.
SurfacePtr Decode(const std::vector<std::uint8_t>& file) { return SurfacePtr(DecodeBmp(file.data(), file.size())); }

constexpr int kW = 5, kH = 3;

// A distinct colour for every pixel of the 5 x 3 test picture.
std::uint32_t Colour(int x, int y) {
  // Red 50x, green 90y + 20 and blue 200 - 30x stay within 0 to 255 for the 5 x 3 picture, so no
  // channel spills into the next.
  return static_cast<std::uint32_t>((x * 50) << 16 | (y * 90 + 20) << 8 | (200 - x * 30));
}

// One pixel format: what PackRows stores for each pixel, and the pixel the decoder must return for
// it.
struct DepthCase {
  const char* label;
  int bpp;
  std::uint32_t compression;
  std::vector<std::uint32_t> masks;
  // Raw value stored for (x, y), and the RGB565 pixel expected back.
  std::function<std::uint32_t(int, int)> raw;
  std::function<std::uint16_t(int, int)> expected;
};

std::uint16_t Five55To565(std::uint32_t v) {
  std::uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
  // Widens 5-bit green to 6 bits by copying its top bit into the new low bit: 31 becomes 63, 16
  // becomes 33.
  return static_cast<std::uint16_t>(r << 11 | (g << 1 | g >> 4) << 5 | b);
}

std::vector<DepthCase> DepthCases() {
  auto paletteIndex = [](int bpp) {
    // Index (x + 5y) modulo the palette size, so 1-bit pictures alternate and 8-bit ones use 0 to
    // 14.
    return [bpp](int x, int y) { return static_cast<std::uint32_t>((x + y * kW) % (1 << bpp)); };
  };
  auto paletteColour = [](std::uint32_t i) {
    // Must give the same colours as TestPalette, which supplies the file's palette.
    return static_cast<std::uint32_t>((i * 37 % 256) << 16 | (255 - i) << 8 | (i * 11 % 256));
  };
  std::vector<DepthCase> cases;
  for (int bpp : {1, 4, 8}) {
    auto index = paletteIndex(bpp);
    cases.push_back({"indexed", bpp, 0, {}, index, [=](int x, int y) { return Rgb565Of(paletteColour(index(x, y))); }});
  }
  cases.push_back(
      {"555",
       16,
       0,
       {},
       [](int x, int y) { return static_cast<std::uint32_t>(x * 6 << 10 | y * 15 << 5 | (31 - x)); },
       [](int x, int y) { return Five55To565(static_cast<std::uint32_t>(x * 6 << 10 | y * 15 << 5 | (31 - x))); }});
  // These masks describe 565 itself, so the decoded pixel equals the stored value.
  cases.push_back({"565 fields",
                   16,
                   3,
                   {0xF800, 0x07E0, 0x001F},
                   [](int x, int y) { return static_cast<std::uint32_t>(Rgb565Of(Colour(x, y))); },
                   [](int x, int y) { return Rgb565Of(Colour(x, y)); }});
  cases.push_back({"24", 24, 0, {}, Colour, [](int x, int y) { return Rgb565Of(Colour(x, y)); }});
  cases.push_back({"32", 32, 0, {}, Colour, [](int x, int y) { return Rgb565Of(Colour(x, y)); }});
  // The masks put red in the top byte, hence each colour shifted left by 8, leaving the low byte
  // unused.
  cases.push_back({"32 fields",
                   32,
                   3,
                   {0xFF000000u, 0xFF0000, 0xFF00},
                   [](int x, int y) { return Colour(x, y) << 8; },
                   [](int x, int y) { return Rgb565Of(Colour(x, y)); }});
  return cases;
}

std::vector<std::uint32_t> TestPalette(int bpp) {
  std::vector<std::uint32_t> palette;
  // The same colour formula as paletteColour in DepthCases.
  for (std::uint32_t i = 0; i < (1u << bpp); ++i)
    palette.push_back((i * 37 % 256) << 16 | (255 - i) << 8 | (i * 11 % 256));
  return palette;
}

}  // namespace

TEST(BmpReader, EveryDepthInBothRowOrders) {
  for (const DepthCase& c : DepthCases()) {
    for (bool topDown : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.label << " " << c.bpp << (topDown ? " top-down" : " bottom-up"));
      BmpLayout spec;
      spec.width = kW;
      // A negative height marks top-down rows; the expected pixels are the same in both orders.
      spec.height = topDown ? -kH : kH;
      spec.bpp = c.bpp;
      spec.compression = c.compression;
      spec.masks = c.masks;
      // Only the indexed depths get a palette, of 2, 16 or 256 entries.
      if (c.bpp <= 8) spec.palette = TestPalette(c.bpp);
      spec.pixels = PackRows(kW, kH, c.bpp, topDown, c.raw);
      SurfacePtr s = Decode(BuildBmp(spec));
      ASSERT_NE(s, nullptr);
      ASSERT_EQ(s->width, kW);
      ASSERT_EQ(s->height, kH);
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) EXPECT_EQ(s->pixels[y * s->pitch + x], c.expected(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(BmpReader, FieldsInTheLargerHeadersAndTheCoreHeader) {
  BmpLayout v5;
  // A 124-byte header, so BuildBmp writes the masks inside it rather than after it.
  v5.infoSize = 124;
  v5.width = kW;
  v5.height = kH;
  v5.bpp = 16;
  v5.compression = 3;
  v5.masks = {0xF800, 0x07E0, 0x001F};
  v5.pixels =
      PackRows(kW, kH, 16, false, [](int x, int y) { return static_cast<std::uint32_t>(Rgb565Of(Colour(x, y))); });
  SurfacePtr s = Decode(BuildBmp(v5));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->pixels[2 * kW + 4], Rgb565Of(Colour(4, 2)));

  BmpLayout core;
  core.infoSize = 12;
  core.width = kW;
  core.height = kH;
  core.bpp = 8;
  // After a core header, palette entries take 3 bytes each.
  core.palette = TestPalette(8);
  core.pixels = PackRows(kW, kH, 8, false, [](int x, int y) { return static_cast<std::uint32_t>(x + y * kW); });
  s = Decode(BuildBmp(core));
  ASSERT_NE(s, nullptr);
  // Pixel (3, 1) has index 3 + 5 = 8.
  EXPECT_EQ(s->pixels[1 * kW + 3], Rgb565Of(TestPalette(8)[8]));
}

TEST(BmpReader, RunLengthEncodedRows) {
  // RLE8, 4 x 2 bottom-up: run of 3 of index 1, absolute 1 then end of line;
  // delta to (2, 1) then a run of 2 of index 2; end of bitmap.
  BmpLayout rle8;
  rle8.width = 4;
  rle8.height = 2;
  rle8.bpp = 8;
  rle8.compression = 1;
  rle8.palette = {0x000000, 0xFF0000, 0x00FF00};
  // The absolute code 0, 3 carries pixels 2, 2, 1 and a pad byte; one pixel fits before the row's
  // end, and the rest are cut.
  rle8.pixels = {3, 1, 0, 3, 2, 2, 1, 0, 0, 0, 0, 2, 2, 0, 2, 2, 0, 1};
  SurfacePtr s = Decode(BuildBmp(rle8));
  ASSERT_NE(s, nullptr);
  const std::uint16_t red = Rgb565Of(0xFF0000), green = Rgb565Of(0x00FF00);
  // Top row first: the delta skipped pixels 0 and 1, which stay 0, then comes the green run; the
  // bottom row holds the first run and the absolute pixel.
  std::vector<std::uint16_t> want = {0, 0, green, green, red, red, red, green};
  EXPECT_EQ(std::vector<std::uint16_t>(s->pixels, s->pixels + 8), want);

  // RLE4: a run of 3 alternating 1 and 2, then absolute 2, 1, 2 (cut at the
  // row's end); end of bitmap.
  BmpLayout rle4 = rle8;
  rle4.height = 1;
  rle4.bpp = 4;
  rle4.compression = 2;
  rle4.pixels = {3, 0x12, 0, 3, 0x21, 0x20, 0, 1};
  s = Decode(BuildBmp(rle4));
  ASSERT_NE(s, nullptr);
  want = {red, green, red, green};
  EXPECT_EQ(std::vector<std::uint16_t>(s->pixels, s->pixels + 4), want);
}

TEST(BmpReader, RefusesBrokenFiles) {
  BmpLayout good;
  good.width = kW;
  good.height = kH;
  good.bpp = 24;
  good.pixels = PackRows(kW, kH, 24, false, Colour);
  // The unaltered file must decode, so each failure below comes from its own change.
  ASSERT_NE(Decode(BuildBmp(good)), nullptr);

  struct Broken {
    const char* label;
    std::function<std::vector<std::uint8_t>()> make;
  };
  // Rebuilds the good layout with one edit applied.
  auto with = [good](const std::function<void(BmpLayout&)>& change) {
    return [good, change] {
      BmpLayout s = good;
      change(s);
      return BuildBmp(s);
    };
  };
  // Overwrites 4 bytes of the built file; after the 14-byte file header, offset 10 is the pixel
  // offset, 14 the header size, 18 the width and 22 the height.
  auto patched = [good](size_t at, std::uint32_t value) {
    return [good, at, value] {
      std::vector<std::uint8_t> f = BuildBmp(good);
      for (int i = 0; i < 4; ++i) f[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
      return f;
    };
  };
  // A picture of `pixels` as stored, with a two-colour palette.
  auto sized = [](int width, int height, int bpp, std::uint32_t compression, std::vector<std::uint8_t> pixels) {
    return [=] {
      BmpLayout s;
      s.width = width;
      s.height = height;
      s.bpp = bpp;
      s.compression = compression;
      s.palette = {0, 0xFFFFFF};
      s.pixels = pixels;
      return BuildBmp(s);
    };
  };
  const Broken cases[] = {
      {"empty", [] { return std::vector<std::uint8_t>(); }},
      {"signature only",
       [] {
         return std::vector<std::uint8_t>{'B', 'M'};
       }},
      {"wrong signature",
       [good] {
         std::vector<std::uint8_t> f = BuildBmp(good);
         f[1] = 'X';
         return f;
       }},
      {"one pixel byte short",
       [good] {
         std::vector<std::uint8_t> f = BuildBmp(good);
         f.pop_back();
         return f;
       }},
      {"width 0", with([](BmpLayout& s) { s.width = 0; })},
      {"height 0", with([](BmpLayout& s) { s.height = 0; })},
      {"negative width", with([](BmpLayout& s) { s.width = -5; })},
      {"7 bits per pixel", with([](BmpLayout& s) { s.bpp = 7; })},
      {"JPEG compression", with([](BmpLayout& s) { s.compression = 4; })},
      {"bit fields on 24 bits", with([](BmpLayout& s) {
         s.compression = 3;
         s.masks = {0xFF0000, 0xFF00, 0xFF};
       })},
      {"huge size in a small file", patched(18, 100000)},
      {"height beyond the pixel limit", patched(22, 0x7FFFFFFF)},
      {"most negative height", patched(22, 0x80000000u)},
      {"pixel data offset past the end", patched(10, 0x7FFFFFF0)},
      {"header size beyond the file", patched(14, 124)},
      {"unknown header size", patched(14, 20)},
      {"palette past the end",
       [] {
         BmpLayout s;
         s.width = 1;
         s.height = 1;
         s.bpp = 8;
         s.palette = std::vector<std::uint32_t>(256, 0);
         s.pixels = {0, 0, 0, 0};
         std::vector<std::uint8_t> f = BuildBmp(s);
         // Keeps both headers but only 100 of the palette's 1024 bytes.
         f.resize(14 + 40 + 100);
         return f;
       }},
      {"RLE8 without an end mark", with([](BmpLayout& s) {
         s.bpp = 8;
         s.compression = 1;
         s.palette = {0};
         // Two runs and no end-of-bitmap code.
         s.pixels = {2, 0, 2, 0};
       })},
      {"RLE8 absolute run past the end", with([](BmpLayout& s) {
         s.bpp = 8;
         s.compression = 1;
         s.palette = {0};
         // An absolute run of 9 with only one pixel byte left.
         s.pixels = {0, 9, 1};
       })},
      {"4097 wide, every row whole", sized(4097, 1, 8, 0, std::vector<std::uint8_t>(4100, 0))},
      {"4097 high, every row whole", sized(1, 4097, 1, 0, std::vector<std::uint8_t>(4 * 4097, 0))},
      // 33 pixels: 8 bytes a row.
      {"1-bit rows one byte short", sized(33, 4, 1, 0, std::vector<std::uint8_t>(8 * 4 - 1, 0))},
      // 2 stream bytes cannot cover 16 M pixels with runs.
      {"RLE8 stream far too short for its picture", sized(4096, 4096, 8, 1, {0, 1})},
      {"RLE top-down", with([](BmpLayout& s) {
         s.height = -kH;
         s.bpp = 8;
         s.compression = 1;
         s.palette = {0};
         // 0, 1 is a valid end code, so only the negative height can make this fail.
         s.pixels = {0, 1};
       })},
  };
  for (const Broken& c : cases) {
    // Each must give null; the label names the case that did not.
    EXPECT_EQ(Decode(c.make()), nullptr) << c.label;
  }
}

// The limits' edges: 4096 on a side, and an RLE stream of runs covering its
// picture (ten codes of 255 pixels and an end mark: 2550 pixels in 22 bytes).
TEST(BmpReader, PicturesAtTheLimitsLoad) {
  BmpLayout wide;
  wide.width = 4096;
  wide.height = 1;
  wide.bpp = 8;
  wide.palette = {0, 0xFF0000};
  // One byte per pixel, so 4096 bytes are exactly the padded row.
  wide.pixels.assign(4096, 1);
  SurfacePtr s = Decode(BuildBmp(wide));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->pixels[4095], Rgb565Of(0xFF0000));

  BmpLayout runs;
  runs.width = 2550;
  runs.height = 1;
  runs.bpp = 8;
  runs.compression = 1;
  runs.palette = {0, 0x00FF00};
  // Each 255, 1 pair is a run of 255 pixels of index 1, and ten of them cover all 2550.
  for (int i = 0; i < 10; ++i) runs.pixels.insert(runs.pixels.end(), {255, 1});
  // The end-of-bitmap code.
  runs.pixels.insert(runs.pixels.end(), {0, 1});
  s = Decode(BuildBmp(runs));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->pixels[2549], Rgb565Of(0x00FF00));
}

// A path that cannot be opened gives null rather than a surface.
TEST(BmpReader, MissingFile) { EXPECT_EQ(LoadBmpFile("/nonexistent/none.bmp"), nullptr); }
