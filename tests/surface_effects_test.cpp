/*
 * Exercises the engDraw surface effects on the fixture's back surface, judging them by a CRC of it
 * or by single pixels read back. Each golden case gets the same preparation (fixture pattern,
 * ClearObject(0), SeedRand(7), running counters at zero), so its CRC depends only on the effect
 * and its arguments. The other tests use uniform fills, row-coded pictures or a constant
 * NoiseTable, where a result can be worked out by hand, to check borders, cells and saturation.
 */
#include "engine/effects/surface_effects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/blits.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "tests/effects_fixture.h"

namespace {

using Golden = GoldenCase<int()>;

// Two calls each, so that the running counters are part of the output.
const Golden kGolden[] = {
    {"RisingBlur", [] { return engDraw::RisingBlur(50, 60, 80, 70); }, 0xe09d240e},
    {"RisingBlurFade", [] { return engDraw::RisingBlurFade(1, 0, 1, 50, 60, 80, 70); }, 0xb753f2db},
    {"BlurRect", [] { return engDraw::BlurRect(50, 60, 80, 70); }, 0x7ff71784},
    {"BlurRectFade", [] { return engDraw::BlurRectFade(0, 1, 1, 50, 60, 80, 70); }, 0x7e9c0501},
    {"ZoomRect2x", [] { return engDraw::ZoomRect2x(50, 60, 30, 20, 0); }, 0x93d5473d},
    {"ZoomRect2xDotted", [] { return engDraw::ZoomRect2x(50, 60, 30, 20, 1); }, 0x160a0f01},
    {"ZoomRect4x", [] { return engDraw::ZoomRect4x(400, 60, 30, 20, 0); }, 0xc4ff7b0},
    {"ZoomRect4xDotted", [] { return engDraw::ZoomRect4x(50, 60, 30, 20, 1); }, 0x5f1d4f40},
    {"CircleMosaic", [] { return engDraw::CircleMosaic(200, 300, 70, 9); }, 0x74da08cb},
    {"CircleMosaicEdge", [] { return engDraw::CircleMosaic(10, 590, 50, 6); }, 0xb22cac17},
    {"NoiseRect", [] { return engDraw::NoiseRect(2, 50, 60, 80, 70); }, 0x7b1c476b},
    {"ChannelNoiseRect", [] { return engDraw::ChannelNoiseRect(1, 0, 1, 3, 50, 60, 80, 70); }, 0x1f908824},
};

class SurfaceEffectsTest : public EffectsTest {
 protected:
  // Packs 5-6-5 without masking: Rgb(9, 19, 5) = 9<<11 | 19<<5 | 5 = 19045, and a channel past its
  // width would spill into the next.
  static std::uint16_t Rgb(int r, int g, int b) { return static_cast<std::uint16_t>(r << 11 | g << 5 | b); }
};

}  // namespace

TEST_F(SurfaceEffectsTest, GoldenOutput) {
  for (const Golden& c : kGolden) {
    PaintBackPattern();
    engDraw::ClearObject(0);
    SeedRand(7);
    // Zeroed for every case, so a case's CRC does not depend on the cases run before it.
    RisingBlurRun = RisingBlurPos = RisingBlurFadeRun = RisingBlurFadePos = NoisePos = ChannelNoisePos = 0;
    EXPECT_EQ(c.op(), 1) << c.name;
    EXPECT_EQ(c.op(), 1) << c.name;
    std::uint32_t crc = BackCrc();
    EXPECT_EQ(crc, c.crc) << c.name << " 0x" << std::hex << crc;
  }
}

TEST_F(SurfaceEffectsTest, BlursOnUniformAreas) {
  const std::uint16_t v = Rgb(9, 19, 5);
  // Fewer than three columns: nothing inside to write.
  PaintBackPattern();
  std::uint32_t before = BackCrc();
  EXPECT_EQ(engDraw::BlurRect(10, 10, 2, 50), 1);
  EXPECT_EQ(BackCrc(), before);
  FillBack(v);
  EXPECT_EQ(engDraw::BlurRect(10, 10, 20, 20), 1);
  EXPECT_EQ(Back(10, 10), v);              // the border is read, not written
  EXPECT_EQ(Back(11, 11), Rgb(9, 18, 5));  // 5-bit green
  FillBack(v);
  EXPECT_EQ(engDraw::BlurRectFade(1, 1, 1, 10, 10, 20, 20), 1);
  EXPECT_EQ(Back(11, 11), Rgb(8, 16, 4));
  EXPECT_EQ(Back(12, 11), Rgb(7, 14, 3));
  EXPECT_EQ(Back(15, 17), Rgb(7, 14, 3));
  FillBack(v);
  EXPECT_EQ(engDraw::RisingBlur(10, 10, 20, 20), 1);
  // On a uniform area each interior pixel, 11 to 28 both ways, comes out either untouched or with
  // green's low bit gone, 19 becoming 18.
  for (int r = 11; r < 29; ++r) {
    for (int c = 11; c < 29; ++c) {
      std::uint16_t p = Back(c, r);
      ASSERT_TRUE(p == v || p == Rgb(9, 18, 5)) << c << "," << r;
    }
  }
  EXPECT_EQ(Back(15, 30), v);
}

TEST_F(SurfaceEffectsTest, RisingBlurTakesTheRowBelow) {
  // Red holds y & 31, so a pixel's red tells which row it came from.
  PaintBack([](int, int y) { return static_cast<std::uint16_t>(Rgb(y & 31, 0, 0)); });
  // Table value 0 everywhere: every pixel is a plain copy from below.
  std::memset(NoiseTable, 0, sizeof(NoiseTable));
  EXPECT_EQ(engDraw::RisingBlur(10, 10, 20, 20), 1);
  // Row 11 reads 12, the red of the row below; row 28 reads 29; the bottom row 29 keeps its own
  // 29.
  EXPECT_EQ(Back(15, 11), Rgb(12, 0, 0));
  EXPECT_EQ(Back(15, 28), Rgb(29, 0, 0));
  EXPECT_EQ(Back(15, 29), Rgb(29, 0, 0));
}

TEST_F(SurfaceEffectsTest, ZoomOneByOne) {
  FillBack(0x1111);
  engDraw::ClearObject(0);
  BackSurface->pixels[20 * BackSurface->pitch + 30] = 0x4321;
  // A 1x1 area zoomed twice fills the 2x2 block at (30..31, 20..21) with the source pixel; column
  // 32 keeps 0x1111.
  EXPECT_EQ(engDraw::ZoomRect2x(30, 20, 1, 1, 0), 1);
  EXPECT_EQ(Back(30, 20), 0x4321);
  EXPECT_EQ(Back(31, 21), 0x4321);
  EXPECT_EQ(Back(32, 20), 0x1111);
  BackSurface->pixels[20 * BackSurface->pitch + 30] = 0x2222;
  engDraw::ClearObject(0);
  // With the last argument 1 only the block's top-left takes the source; the other three pixels
  // come out 0.
  EXPECT_EQ(engDraw::ZoomRect2x(30, 20, 1, 1, 1), 1);
  EXPECT_EQ(Back(30, 20), 0x2222);
  EXPECT_EQ(Back(31, 20), 0);  // the buffer's own pixel
  EXPECT_EQ(Back(31, 21), 0);
}

TEST_F(SurfaceEffectsTest, MosaicLimits) {
  PaintBackPattern();
  std::uint32_t before = BackCrc();
  EXPECT_EQ(engDraw::CircleMosaic(200, 200, 50, 1), 1);
  EXPECT_EQ(BackCrc(), before);
  EXPECT_EQ(engDraw::CircleMosaic(200, 200, 0, 8), 1);
  EXPECT_EQ(BackCrc(), before);
  // A cell takes its top-left pixel; outside the circle nothing changes.
  EXPECT_EQ(engDraw::CircleMosaic(200, 200, 30, 10), 1);
  EXPECT_EQ(Back(205, 205), Back(200, 200));
  // (178, 178) lies 22√2 ≈ 31.1 from the centre, past radius 30, so it keeps the fixture pattern's
  // value, written out here.
  EXPECT_EQ(Back(178, 178), static_cast<std::uint16_t>(((178 / 3) & 31) << 11 | ((178 / 2) & 63) << 5 | (356 & 31)));
  // (179, 179) lies 21√2 ≈ 29.7 away, inside the circle; with cells of 10 counted from 200 it
  // falls in the cell that starts at 170.
  EXPECT_EQ(Back(179, 179), Back(170, 170));
}

TEST_F(SurfaceEffectsTest, NoiseAddsAndSaturates) {
  FillBack(Rgb(30, 60, 0));
  std::memset(NoiseTable, 2, sizeof(NoiseTable));
  EXPECT_EQ(engDraw::NoiseRect(0, 10, 10, 4, 4), 1);
  // Every channel gains the table's 2: red 30 saturates at 31, green 60 goes to 62, blue 0 to 2;
  // NoisePos steps once per pixel, 4 × 4 = 16.
  EXPECT_EQ(Back(10, 10), Rgb(31, 62, 2));
  EXPECT_EQ(NoisePos, 16);
  FillBack(Rgb(3, 6, 0));
  EXPECT_EQ(engDraw::ChannelNoiseRect(0, 1, 0, 4, 10, 10, 4, 4), 1);
  EXPECT_EQ(Back(10, 10), Rgb(3, 62, 0));  // 3 + 32 capped at 31
  // Past the table's end the position restarts below 1000.
  NoisePos = kNoiseEntries - 2;
  EXPECT_EQ(engDraw::NoiseRect(0, 10, 10, 3, 1), 1);
  EXPECT_LT(NoisePos, 1001);
}
