/*
 * Checks the engDraw blends, blur and warp on 16-bit 565 pixels, drawing pictures made by the
 * EffectsTest fixture onto its back surface and reading pixels back. The golden table pins each
 * draw's whole output by a CRC, taken at two corners and required to match on every path the
 * fixture runs. The smaller tests use Over, a solid 4 x 4 source over a solid destination, to
 * check single pixels at the channel limits. Other cases cover the transparent key 0, clipping
 * against the view, a lost back surface, ramps and outline smoothing.
 */
#include "engine/effects/blend_effects.h"
#include "engine/effects/blur.h"
#include "engine/effects/warp.h"
#include "engine/effects/weight_blends.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "tests/effects_fixture.h"

namespace {

using Op = std::function<int(int x, int y, int object)>;

using Golden = GoldenCase<int(int x, int y, int object)>;

// Adds single-pixel helpers to EffectsTest; each Solid call makes a new picture, and each Over
// call repaints the whole destination before drawing.
class BlendTest : public EffectsTest {
 protected:
  // Returns the object slot of a 4 x 4 picture in which every pixel is value.
  int Solid(std::uint16_t value) {
    return MakePicture(4, 4, [value](int, int) { return value; });
  }
  // op of a solid 4 x 4 source over a solid destination: the pixel at (11, 11).
  std::uint16_t Over(std::uint16_t src, std::uint16_t dst, const Op& op) {
    int slot = Solid(src);
    FillBack(dst);
    // The draw must report 1; (11, 11) is then one pixel inside the picture's top-left corner,
    // away from its outline.
    EXPECT_EQ(op(10, 10, slot), 1);
    return Back(11, 11);
  }
};

// Packs 5-bit red, 6-bit green and 5-bit blue into one pixel with red highest, so Rgb(31, 63, 31)
// is 0xFFFF.
std::uint16_t Rgb(int r, int g, int b) { return static_cast<std::uint16_t>(r << 11 | g << 5 | b); }

// clang-format off
const Golden kGolden[] = {
    {"PutHalf", [](int x, int y, int o) { return engDraw::PutHalf(x, y, o, 0, 0, 40, 30); }, 0x6e459954},
    {"PutAlpha", [](int x, int y, int o) { return engDraw::PutAlpha(x, y, 0.3f, o, 0, 0, 40, 30); }, 0xaf461972},
    {"PutAlphaRgb", [](int x, int y, int o) { return engDraw::PutAlphaRgb(x, y, 0.2f, 0.5f, 0.9f, o, 0, 0, 40, 30); }, 0xe3acdb9b},
    {"PutCrossfade", [](int x, int y, int o) { return engDraw::PutCrossfade(x, y, 12, o, 0, 0, 40, 30); }, 0xf0b4bdd7},
    {"PutCrossfadeEx", [](int x, int y, int o) { return engDraw::PutCrossfadeEx(x, y, 3, 16, 28, o, 0, 0, 40, 30); }, 0x6789034c},
    {"PutAlphaRampV",
     [](int x, int y, int o) { return engDraw::PutAlphaRamp(x, y, 0.1f, 0.4f, 0.7f, 1, 5, 2, o, 0, 0, 40, 30); }, 0x5e7c27e9},
    {"PutAlphaRampH",
     [](int x, int y, int o) { return engDraw::PutAlphaRamp(x, y, 0.1f, 0.4f, 0.7f, 0, 3, 1, o, 0, 0, 40, 30); }, 0x9331bf2},
    {"PutCrossfadeRampV",
     [](int x, int y, int o) { return engDraw::PutCrossfadeRamp(x, y, 2, 10, 20, 1, 4, 3, o, 0, 0, 40, 30); }, 0x1bcd3dd6},
    {"PutCrossfadeRampH",
     [](int x, int y, int o) { return engDraw::PutCrossfadeRamp(x, y, 2, 10, 20, 0, 0, 1, o, 0, 0, 40, 30); }, 0x4784104c},
    {"PutAdd", [](int x, int y, int o) { return engDraw::PutAdd(x, y, o, 0, 0, 40, 30); }, 0xe4283e45},
    {"PutAddLevel", [](int x, int y, int o) { return engDraw::PutAddLevel(x, y, 0.4f, o, 0, 0, 40, 30); }, 0x164fd5de},
    {"PutSub", [](int x, int y, int o) { return engDraw::PutSub(x, y, o, 0, 0, 40, 30); }, 0xb78b015a},
    {"PutSmooth", [](int x, int y, int o) { return engDraw::PutSmooth(x, y, o, 0, 0, 40, 30); }, 0xe96eb5f1},
    {"PutChannels", [](int x, int y, int o) { return engDraw::PutChannels(x, y, 1, 0, 1, o, 0, 0, 40, 30); }, 0xa46067fd},
    {"PutBright", [](int x, int y, int o) { return engDraw::PutBright(x, y, 1.7f, o, 0, 0, 40, 30); }, 0xc48a231d},
    {"PutColorScale", [](int x, int y, int o) { return engDraw::PutColorScale(x, y, 0.5f, 1.2f, 2.0f, o, 0, 0, 40, 30); }, 0x6c8444f6},
    {"PutSubLevel", [](int x, int y, int o) { return engDraw::PutSubLevel(x, y, 20, o, 0, 0, 40, 30); }, 0xe4d19d3d},
    {"PutSubEx", [](int x, int y, int o) { return engDraw::PutSubEx(x, y, 5, 15, 25, o, 0, 0, 40, 30); }, 0xe8bdd5e9},
    {"PutBlur", [](int x, int y, int o) { return engDraw::PutBlur(x, y, 3, o, 0, 0, 40, 30); }, 0x57a83c0f},
    {"PutGreyscale", [](int x, int y, int o) { return engDraw::PutGreyscale(x, y, o, 0, 0, 40, 30); }, 0xecd63529},
    {"PutWarp", [](int x, int y, int o) { return engDraw::PutWarp(x, y, 12, 6, 1, 1.5f, 0.25f, o, 0, 0, 40, 30); }, 0x5eebf44d},
    {"PutWarpDots", [](int x, int y, int o) { return engDraw::PutWarp(x, y, -8, 3, 3, 0.8f, -0.5f, o, 0, 0, 40, 30); }, 0xd4a260e},
};
// clang-format on

}  // namespace

// Each member over the patterned back surface, once in the open and once cut
// by the view's left and bottom edges.
TEST_F(BlendTest, GoldenOutputOnEveryPath) {
  // These places go to ForEachPath; the body below runs once per path it reports, and every path
  // must reproduce the same stored CRC.
  const LanePlaces places = {LanePlace::kBlends, LanePlace::kWeightBlends, LanePlace::kBlur, LanePlace::kWarp};
  ForEachPath(places, [&](const char* path, bool) {
    // (100, 200) keeps the 40 x 30 source wholly in view; (-13, 585) loses 13 columns on the left
    // and rows below the view's bottom.
    const int corners[2][2] = {{100, 200}, {-13, 585}};
    for (const Golden& c : kGolden) {
      std::uint32_t crc = 0;
      for (const auto& at : corners) {
        // The pattern is repainted before each draw, so both CRCs start from the same surface and
        // the first draw's output cannot leak into the second.
        PaintBackPattern();
        ASSERT_EQ(c.op(at[0], at[1], picture_), 1) << c.name << " (" << path << ")";
        // Chains the two CRCs in order from 0, first x 31 + second, so a change at either corner
        // alters the stored value.
        crc = crc * 31 + BackCrc();
      }
      // On a mismatch the message gives the CRC actually got, in hex, beside the draw's name and
      // path.
      EXPECT_EQ(crc, c.crc) << c.name << " (" << path << ") 0x" << std::hex << crc;
    }
  });
}

TEST_F(BlendTest, EdgeValues) {
  const std::uint16_t white = 0xFFFF, black = 0;
  // White over black halves each channel: 31 >> 1 = 15, 63 >> 1 = 31, so 15 << 11 | 31 << 5 | 15 =
  // 0x7BEF.
  EXPECT_EQ(Over(white, black, [](int x, int y, int o) { return engDraw::PutHalf(x, y, o, 0, 0, 4, 4); }), 0x7BEF);
  // Adding to white saturates each channel; 0xFFDF is red 31, green 62, blue 31, the green's low
  // bit lost to 5-bit working.
  EXPECT_EQ(Over(white, Rgb(3, 40, 9), [](int x, int y, int o) { return engDraw::PutAdd(x, y, o, 0, 0, 4, 4); }),
            0xFFDF);
  const std::uint16_t src = Rgb(20, 41, 7), dst = Rgb(5, 13, 30);
  // Alpha 1 and alpha 0 return source and destination exactly, green keeping its low bit, unlike
  // the level-based draws below.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutAlpha(x, y, 1.0f, o, 0, 0, 4, 4); }), src);
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutAlpha(x, y, 0.0f, o, 0, 0, 4, 4); }), dst);
  // 5-bit precision: the 6-bit green loses its lowest bit.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutCrossfade(x, y, 0, o, 0, 0, 4, 4); }),
            Rgb(5, 12, 30));
  // Level 31 is the whole source and level 0 above the whole destination, both with green cut to 5
  // bits.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutCrossfade(x, y, 31, o, 0, 0, 4, 4); }),
            Rgb(20, 40, 7));
  // Adding at level 0 leaves the destination, yet it still passes through 5-bit green.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutAddLevel(x, y, 0.0f, o, 0, 0, 4, 4); }),
            Rgb(5, 12, 30));
  EXPECT_EQ(Over(Rgb(0, 63, 31), dst, [](int x, int y, int o) { return engDraw::PutSub(x, y, o, 0, 0, 4, 4); }),
            Rgb(5, 12, 30));
  EXPECT_EQ(Over(Rgb(31, 0, 1), dst, [](int x, int y, int o) { return engDraw::PutSub(x, y, o, 0, 0, 4, 4); }), 0);
  // PutSubLevel at 31 yields the source with green 41 cut to 40, and at 0 yields 0 whatever the
  // destination.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutSubLevel(x, y, 31, o, 0, 0, 4, 4); }),
            Rgb(20, 40, 7));
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutSubLevel(x, y, 0, o, 0, 0, 4, 4); }), 0);
  // Flags 1, 0, 0 keep the source's red and give 0 for green and blue.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutChannels(x, y, 1, 0, 0, o, 0, 0, 4, 4); }),
            Rgb(20, 0, 0));
  // A radius-1 blur over a solid source reproduces it at an inner pixel, green cut to 5 bits.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutBlur(x, y, 1, o, 0, 0, 4, 4); }),
            Rgb(20, 40, 7));
  // (20 + 20 + 7) / 3 = 15 at every 5-bit place.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutGreyscale(x, y, o, 0, 0, 4, 4); }),
            Rgb(15, 30, 15));
}

// Results beyond a channel are clamped instead of carrying into the next one.
TEST_F(BlendTest, ChannelsClampInsteadOfCarrying) {
  const std::uint16_t src = Rgb(20, 41, 7), dst = Rgb(5, 13, 30);
  // Doubling gives red 40 and green 82, clamped to 31 and 63; blue 7 x 2 = 14 fits.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutBright(x, y, 2.0f, o, 0, 0, 4, 4); }),
            Rgb(31, 63, 14));
  // Red x -1 clamps to 0, green 41 x 0.5 = 20.5 truncates to 20, blue 7 x 9 = 63 clamps to 31.
  EXPECT_EQ(Over(src, dst,
                 [](int x, int y, int o) { return engDraw::PutColorScale(x, y, -1.0f, 0.5f, 9.0f, o, 0, 0, 4, 4); }),
            Rgb(0, 20, 31));
  // alpha 2: 2s - d per channel, below 0 clamped to 0.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutAlpha(x, y, 2.0f, o, 0, 0, 4, 4); }),
            Rgb(31, 63, 0));
  // Levels beyond 0 to 31 act as the nearest end.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutCrossfade(x, y, 99, o, 0, 0, 4, 4); }),
            Rgb(20, 40, 7));
  // -5 acts as level 0, which gives 0 as in EdgeValues.
  EXPECT_EQ(Over(src, dst, [](int x, int y, int o) { return engDraw::PutSubLevel(x, y, -5, o, 0, 0, 4, 4); }), 0);
}

TEST_F(BlendTest, TransparentSourceAndClipping) {
  // Pixels where x + y is even are 0, the transparent key; odd ones are white.
  int holes = MakePicture(4, 4, [](int x, int y) { return static_cast<std::uint16_t>((x + y) % 2 ? 0xFFFF : 0); });
  FillBack(0x1234);
  EXPECT_EQ(engDraw::PutAdd(10, 10, holes, 0, 0, 4, 4), 1);
  // Picture pixel (0, 0) is 0, so the destination keeps 0x1234.
  EXPECT_EQ(Back(10, 10), 0x1234);
  // Picture pixel (1, 0) is white added to 0x1234, saturating to 0xFFDF with green's low bit lost.
  EXPECT_EQ(Back(11, 10), 0xFFDF);
  // Entirely outside: 1 without locking, even with a lost back surface.
  BackSurface->lost = true;
  // At x 500 the picture lies wholly right of the view, so the draw returns before locking and the
  // lost surface is never touched.
  EXPECT_EQ(engDraw::PutHalf(500, 10, holes, 0, 0, 4, 4), 1);
  // Touching the right edge: width 0, locks (and fails here).
  EXPECT_EQ(engDraw::PutHalf(440, 10, holes, 0, 0, 4, 4), 0);
  BackSurface->lost = false;
  // With the surface back, the same zero-width draw succeeds.
  EXPECT_EQ(engDraw::PutHalf(440, 10, holes, 0, 0, 4, 4), 1);
}

TEST_F(BlendTest, RampsStepTowardTheSource) {
  // Vertical, start 0, every 1: F = 0.5 at row 0, one 1/32 lower each row, 0 from row 16.
  int tall = MakePicture(1, 20, [](int, int) { return static_cast<std::uint16_t>(0xFFFF); });
  FillBack(0);
  // A 1 x 20 white column over black, equal levels 0.5, then vertical, start 0 and a step every
  // row.
  EXPECT_EQ(engDraw::PutAlphaRamp(10, 10, 0.5f, 0.5f, 0.5f, 1, 0, 1, tall, 0, 0, 1, 20), 1);
  // Row 0 takes white at 16/32: red and blue 31 x 16/32 truncate to 15, green 63 x 16/32 to 31.
  EXPECT_EQ(Back(10, 10), Rgb(15, 31, 15));
  EXPECT_EQ(Back(10, 11), Rgb(16, 33, 16));  // trunc(31 x 17/32) = 16
  // Row 16 is the first with F 0, so the source shows whole, and rows up to 19 stay so.
  EXPECT_EQ(Back(10, 26), 0xFFFF);
  EXPECT_EQ(Back(10, 29), 0xFFFF);
  FillBack(0);
  EXPECT_EQ(engDraw::PutCrossfadeRamp(10, 10, 0, 0, 0, 1, 0, 1, tall, 0, 0, 1, 20), 1);
  EXPECT_EQ(Back(10, 10), 0);
  // Row 0 keeps the black destination; row 1 gives 1 at each 5-bit place, green showing as 2.
  EXPECT_EQ(Back(10, 11), Rgb(1, 2, 1));
}

TEST_F(BlendTest, SmoothAveragesOutlinesOnly) {
  // A lone pixel: it and its four destination neighbours (count 5).
  int lone = MakePicture(
      3, 3, [](int x, int y) { return static_cast<std::uint16_t>(x == 1 && y == 1 ? Rgb(31, 62, 31) : 0); });
  FillBack(Rgb(6, 12, 1));
  EXPECT_EQ(engDraw::PutSmooth(10, 10, lone, 0, 0, 3, 3), 1);
  EXPECT_EQ(Back(11, 11), Rgb(11, 22, 7));  // (31 + 4 x 6) / 5 = 11, (31 + 4 x 6) / 5, (31 + 4) / 5
  // The solid picture has no outline at the inner pixel (21, 21), which keeps the source exactly,
  // green 41 included.
  int solid = Solid(Rgb(20, 41, 7));
  EXPECT_EQ(engDraw::PutSmooth(20, 20, solid, 0, 0, 4, 4), 1);
  EXPECT_EQ(Back(21, 21), Rgb(20, 41, 7));
}
