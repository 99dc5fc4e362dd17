/*
 * Tests SaveScreenshotBmp's 24-bit BMP output: header fields for a full 440 x 600 screen,
 * bottom-up rows padded to four bytes, clipping of oversized requests to the screen, and no file
 * for a lost back surface. Files are read back from dir_ byte for byte.
 */
#include "engine/screenshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/blits.h"
#include "tests/pixel_fixture.h"

namespace {

class ScreenshotTest : public PixelTest {
 protected:
  std::vector<std::uint8_t> Read(const std::string& name) {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  // Little-endian unsigned value of `bytes` bytes at offset `at`, built from the highest byte
  // down.
  static std::uint32_t Le(const std::vector<std::uint8_t>& f, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | f[at + i];
    return v;
  }
};

}  // namespace

TEST_F(ScreenshotTest, WholeScreenHeaders) {
  ASSERT_EQ(engDraw::SaveScreenshotBmp("SHOT.BMP", 440, 600), 1);
  std::vector<std::uint8_t> f = Read("SHOT.BMP");
  // 58 header bytes plus 440 x 3 x 600 = 792000 pixel bytes, as 1320-byte rows need no padding.
  ASSERT_EQ(f.size(), 792058u);
  const std::uint32_t fields[][3] = {
      {0, 2, 0x4D42}, {2, 4, 792058}, {6, 4, 0},   {10, 4, 58}, {14, 4, 40},     {18, 4, 440},
      {22, 4, 600},   {26, 2, 1},     {28, 2, 24}, {30, 4, 0},  {34, 4, 792000}, {38, 4, 2834},
      {42, 4, 2834},  {46, 4, 0},     {50, 4, 0},  {54, 4, 0},
  };
  for (const auto& field : fields) EXPECT_EQ(Le(f, field[0], field[1]), field[2]) << "offset " << field[0];
}

TEST_F(ScreenshotTest, RowsBottomUpWithPadding) {
  engDraw::ClearScreen();
  engDraw::FillRect(0, 1, 1, 2, 0xFFFF);  // white at (0, 1), the bottom row asked for
  engDraw::FillRect(4, 0, 5, 1, 0xF800);  // red at (4, 0)
  ASSERT_EQ(engDraw::SaveScreenshotBmp("S5.BMP", 5, 2), 1);
  std::vector<std::uint8_t> f = Read("S5.BMP");
  // Five pixels take 15 bytes, padded to 16 per row; the first row stored, at offset 58, is screen
  // row 1.
  ASSERT_EQ(f.size(), 58u + 16 * 2);
  std::vector<std::uint8_t> bottom(f.begin() + 58, f.begin() + 74);
  std::vector<std::uint8_t> top(f.begin() + 74, f.end());
  std::vector<std::uint8_t> wantBottom(16, 0), wantTop(16, 0);
  // The white pixel 0xFFFF is written as 248 in each of its three bytes.
  wantBottom[0] = wantBottom[1] = wantBottom[2] = 248;
  wantTop[14] = 248;  // blue, green, red of pixel 4
  EXPECT_EQ(bottom, wantBottom);
  EXPECT_EQ(top, wantTop);
}

TEST_F(ScreenshotTest, OversizedRequestIsCutAndLostSurfaceWritesNothing) {
  // The request is cut to the 440 x 600 screen, giving the full-screen file size.
  ASSERT_EQ(engDraw::SaveScreenshotBmp("BIG.BMP", 5000, 5000), 1);
  EXPECT_EQ(Read("BIG.BMP").size(), 792058u);
  BackSurface->lost = true;
  EXPECT_EQ(engDraw::SaveScreenshotBmp("LOST.BMP", 10, 10), 0);
  // A file that was never written reads as an empty vector, since the ifstream fails to open.
  EXPECT_TRUE(Read("LOST.BMP").empty());
}
