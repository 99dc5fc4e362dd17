/*
 * Tests the display set-up that PixelTest leaves and that engDraw::Screen builds again. It covers
 * the windowed 440x600 layout with its four internal objects, full-screen mode with depth
 * fallbacks, a desired client size, and failures reported by message box. It also checks the
 * RGB565 shifts and the lookup tables built for it. The last test shows the noise table takes
 * exactly kNoiseEntries draws from the shared random generator.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/pixel_tables.h"
#include "engine/random.h"
#include "tests/pixel_fixture.h"

namespace {

// True when any box the headless back end has shown so far contains `text` and carries the
// engine's error caption, so a box from earlier in the same test also matches.
bool BoxShown(const char* text) {
  for (const auto& box : plat::headless::ShownBoxes()) {
    if (box.text.find(text) != std::string::npos && box.caption == "エラー発生") return true;
  }
  return false;
}

}  // namespace

using DisplaySetup = PixelTest;

TEST_F(DisplaySetup, WindowedLayoutAndInternalObjects) {
  EXPECT_EQ(ScreenWidth, 440);
  EXPECT_EQ(ScreenHeight, 600);
  EXPECT_EQ(ViewRect.left, 0);
  EXPECT_EQ(ViewRect.right, 440);
  EXPECT_EQ(ViewRect.bottom, 600);
  EXPECT_EQ(PresentSourceRect.right, 440);
  ASSERT_NE(BackSurface, nullptr);
  EXPECT_EQ(BackSurface->width, 440);
  EXPECT_EQ(FullScreenDepth, 16);
  // The internal objects fill slots 0 to 3 at the screen's size with colour key 0, and slot 4 is
  // the first one left empty.
  const char* names[] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  for (int slot = 0; slot < 4; ++slot) {
    const ObjectRecord& r = ObjectTable[slot];
    EXPECT_STREQ(r.name, names[slot]);
    ASSERT_NE(r.surface, nullptr);
    EXPECT_EQ(r.surface->width, 440);
    EXPECT_EQ(r.height, 600);
    EXPECT_EQ(r.surface->colorKey, 0);
    EXPECT_EQ(r.memoryKind, 2);
  }
  EXPECT_EQ(ObjectTable[4].name[0], 0);
  EXPECT_EQ(ObjectTable[4].surface, nullptr);
}

TEST_F(DisplaySetup, FullScreenLayoutAndDepthFallbacks) {
  FullScreen = 1;
  // Full screen is chosen by setting FullScreen before Screen; the view then centres the 440-wide
  // field in 800, from 180 to 620.
  ASSERT_EQ(engDraw::Screen(800, 600, 2), 1);
  engDraw::SetViewRect(180, 0, 620, 600);
  EXPECT_EQ(BackSurface->width, 800);
  EXPECT_EQ(ObjectTable[1].surface->width, 800);

  // Asking for depth 24 with no fallbacks fails here, so Screen returns 0, shows the box and
  // leaves no back surface.
  engDraw::SetFullScreenDepth(24, 0, 0);
  EXPECT_EQ(engDraw::Screen(800, 600, 2), 0);
  EXPECT_TRUE(BoxShown("engDraw::Screen : 解像度が変更できません"));
  EXPECT_EQ(BackSurface, nullptr);

  // With fallbacks 32 and 16 the last one is taken, so the stored depth reads 16.
  engDraw::SetFullScreenDepth(24, 32, 16);
  EXPECT_EQ(engDraw::Screen(800, 600, 2), 1);
  EXPECT_EQ(FullScreenDepth, 16);
}

TEST_F(DisplaySetup, DesiredSizeAndFailedBackSurface) {
  DesiredClientWidth = 320;
  DesiredClientHeight = 200;
  // A width of -1 takes DesiredClientWidth and DesiredClientHeight instead.
  ASSERT_EQ(engDraw::Screen(-1, 0, 2), 1);
  EXPECT_EQ(ScreenWidth, 320);
  EXPECT_EQ(ViewRect.bottom, 200);

  // A width of 0 fails to make the back surface, and object 0 is left with no surface either.
  EXPECT_EQ(engDraw::Screen(0, 600, 2), 0);
  EXPECT_TRUE(BoxShown("engDraw::Screen : 裏画面が生成できません"));
  EXPECT_EQ(ObjectTable[0].surface, nullptr);
}

TEST_F(DisplaySetup, PixelFormatOfRgb565) {
  EXPECT_EQ(RedShift, 11);
  EXPECT_EQ(GreenShift, 5);
  EXPECT_EQ(BlueShift, 0);
  EXPECT_EQ(GreenMax, 63u);
  EXPECT_EQ(RedShift5, 11);
  EXPECT_EQ(GreenShift5, 6);
  EXPECT_EQ(BlueShift5, 0);
  EXPECT_EQ(HalfMask, 0x7BEFu);
  EXPECT_EQ(HalfMask2, 0x7BEF7BEFu);
  EXPECT_EQ(PixelMask, 0xFFFFu);
}

TEST_F(DisplaySetup, SineTableEntries) {
  const int cases[][2] = {{0, 0}, {1, 6}, {30, 179}, {90, 360}, {210, -180}, {270, -360}, {449, 359}};
  for (const auto& c : cases) EXPECT_EQ(SineTable[c[0]], c[1]) << "entry " << c[0];
}

TEST_F(DisplaySetup, BlendTablesAtTheirEdges) {
  // Each 16-bit pixel maps to three 5-bit channels, green keeping only its upper five bits, so
  // 0x0020 reads as all zero.
  auto component = [](int pixel) {
    return std::vector<int>{ComponentTable[pixel][0], ComponentTable[pixel][1], ComponentTable[pixel][2]};
  };
  EXPECT_EQ(component(0xFFFF), (std::vector<int>{31, 31, 31}));
  EXPECT_EQ(component(0xF800), (std::vector<int>{31, 0, 0}));
  EXPECT_EQ(component(0x0020), (std::vector<int>{0, 0, 0}));  // lowest green bit halved away
  EXPECT_EQ(component(0x0040), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(component(0x001F), (std::vector<int>{0, 0, 31}));

  // The tables hold 32 levels of two 5-bit inputs per channel, indexed channel*32768 + level*1024
  // + a*32 + b, with the result already shifted into the channel's place.
  auto fade = [](const std::uint16_t* table, int ch, int k, int a, int b) {
    return table[ch * 32768 + k * 1024 + a * 32 + b];
  };
  for (int a : {0, 17, 31}) {
    for (int b : {0, 9, 31}) {
      EXPECT_EQ(fade(CrossfadeTable, 0, 0, a, b), a << 11) << a << " " << b;
      EXPECT_EQ(fade(CrossfadeTable, 1, 31, a, b), b << 6);
      EXPECT_EQ(fade(AdditiveTable, 2, 0, a, b), std::min(a + b, 31));
    }
  }
  EXPECT_EQ(fade(CrossfadeTable, 2, 16, 20, 20), (20 - 16) + (20 - 15));
  EXPECT_EQ(fade(AdditiveTable, 0, 31, 31, 31), 31 << 11);
  EXPECT_EQ(fade(AdditiveTable, 1, 31, 31, 0), 0);
  // Subtractive entries are indexed channel*1024 + a*32 + b: green 9 minus 5 gives 4 at bit 6,
  // while 5 minus 9 stops at 0.
  EXPECT_EQ(SubtractiveTable[1 * 1024 + 9 * 32 + 5], 4 << 6);
  EXPECT_EQ(SubtractiveTable[0 * 1024 + 5 * 32 + 9], 0);
  EXPECT_EQ(GreyTable[0], 0);
  EXPECT_EQ(GreyTable[2], 0);
  EXPECT_EQ(GreyTable[93], 31);
}

// Reseeding with 7 and replaying the draws matches every entry, and the next value after set-up
// matching too proves Screen took those draws and no others.
TEST_F(DisplaySetup, NoiseTableTakesTheNext10000Draws) {
  SeedRand(7);
  ASSERT_EQ(engDraw::Screen(440, 600, 2), 1);
  int afterSetUp = Rand();
  SeedRand(7);
  for (int i = 0; i < kNoiseEntries; ++i) ASSERT_EQ(NoiseTable[i], Rand() % 3) << i;
  EXPECT_EQ(afterSetUp, Rand());
}
