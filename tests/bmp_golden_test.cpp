// The bitmaps that load today load the same: the pictures our generator
// writes, and the layouts ImageMagick writes (tests/fixtures/bmp, remade by
// its make_fixtures.sh), by a hash of their decoded RGB565 pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/bmp_reader.h"
#include "tests/bmp_builder.h"
#include "tests/plain_bmp.h"
#include "tools/assets/catalogue.h"

namespace {

struct SurfaceDeleter {
  void operator()(plat::Surface* s) const { plat::DestroySurface(s); }
};
using SurfacePtr = std::unique_ptr<plat::Surface, SurfaceDeleter>;

// FNV-1a over the pixels, row by row, low byte first.
std::uint64_t PixelHash(const plat::Surface& s) {
  std::uint64_t h = 14695981039346656037ull;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      std::uint16_t p = s.pixels[y * s.pitch + x];
      for (int byte : {p & 0xFF, p >> 8}) h = (h ^ static_cast<std::uint64_t>(byte)) * 1099511628211ull;
    }
  }
  return h;
}

TEST(BmpGolden, ImageMagickLayoutsDecodeAsBefore) {
  // Hashes taken with the reader before its size checks came in.
  const struct {
    const char* file;
    int width, height;
    std::uint64_t hash;
  } cases[] = {
      {"im_bmp3_1.bmp", 13, 7, 0xb4847f1d931620ebull},  {"im_bmp3_4.bmp", 13, 7, 0x13f47c3f516f6824ull},
      {"im_bmp3_8.bmp", 13, 7, 0x80d2efc3eae2274full},  {"im_bmp3_rle8.bmp", 13, 7, 0x80d2efc3eae2274full},
      {"im_bmp3_24.bmp", 13, 7, 0x80d2efc3eae2274full}, {"im_os2_4.bmp", 13, 7, 0x13f47c3f516f6824ull},
      {"im_os2_8.bmp", 13, 7, 0x80d2efc3eae2274full},   {"im_v5_8.bmp", 13, 7, 0x80d2efc3eae2274full},
      {"im_v5_24.bmp", 13, 7, 0x80d2efc3eae2274full},   {"im_v5_32.bmp", 13, 7, 0x80d2efc3eae2274full},
      {"im_v5_565.bmp", 13, 7, 0x4dbe4a3710b8d214ull},  {"im_v5_555.bmp", 13, 7, 0x1d7509728e8d45faull},
      {"im_v5_1555.bmp", 13, 7, 0x1d7509728e8d45faull},
  };
  for (const auto& c : cases) {
    SurfacePtr s(LoadBmpFile((std::string(SHOOTER_SOURCE_DIR) + "/tests/fixtures/bmp/" + c.file).c_str()));
    ASSERT_NE(s, nullptr) << c.file;
    EXPECT_EQ(s->width, c.width) << c.file;
    EXPECT_EQ(s->height, c.height) << c.file;
    EXPECT_EQ(PixelHash(*s), c.hash) << c.file << " 0x" << std::hex << PixelHash(*s);
  }
}

// Every generated picture decodes to its file's 24-bit colours cut to RGB565,
// as a plain reading of the file gives them.
TEST(BmpGolden, GeneratedPicturesDecodeToTheirFilesColours) {
  for (const assets::AssetRow& e : assets::PictureFiles()) {
    SCOPED_TRACE(e.path);
    const std::string path = std::string(SHOOTER_BUILD_DIR) + "/" + e.path;
    plain_bmp::Picture want;
    ASSERT_TRUE(plain_bmp::parseBmp(plain_bmp::readFile(path), want));
    SurfacePtr s(LoadBmpFile(path.c_str()));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->width, want.width);
    ASSERT_EQ(s->height, want.height);
    int differing = 0;
    for (int y = 0; y < want.height; ++y) {
      for (int x = 0; x < want.width; ++x) differing += s->pixels[y * s->pitch + x] != Rgb565Of(want.at(x, y));
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
