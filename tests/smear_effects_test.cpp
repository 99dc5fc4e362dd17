#include "engine/effects/displace.h"
#include "engine/effects/glow.h"
#include "engine/effects/smear.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/blits.h"
#include "engine/effects/polar_map.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "tests/effects_fixture.h"

namespace {

using Golden = GoldenCase<int(int object)>;

const Golden kGolden[] = {
    {"PutSmear0", [](int o) { return engDraw::PutSmear(100, 100, 0, 12, o, 0, 0, 40, 30); }, 0x6357d3d8},
    {"PutSmear1", [](int o) { return engDraw::PutSmear(100, 100, 1, 7, o, 0, 0, 40, 30); }, 0xb64ae67e},
    {"PutSmear2", [](int o) { return engDraw::PutSmear(100, 100, 2, 5, o, 0, 0, 40, 30); }, 0x2f4338a2},
    {"PutSmear3", [](int o) { return engDraw::PutSmear(-10, 100, 3, 9, o, 0, 0, 40, 30); }, 0xbb191644},
    {"PutDisplace", [](int o) { return engDraw::PutDisplace(100, 100, 0.7f, o, 0, 0, 40, 30); }, 0x3672c66e},
    {"PutGlow", [](int o) { return engDraw::PutGlow(100, 100, 1, 2, 0, 0xFF, 1, o, 10, 10, 14, 13); }, 0x9a104137},
    {"PutGlowRays", [](int o) { return engDraw::PutGlow(430, 100, 0, 0, 0, 0x95, 0, o, 0, 0, 40, 30); }, 0xc74c9cd3},
    {"PolarMap",
     [](int o) {
       engDraw::MakePolarMap(40, 30, 120, 90, -1, -1, -1, 0, 0, 0);
       return engDraw::PutPolarMap(50, 50, 7, 3, o);
     },
     0x599ed8a1},
    {"PolarMapModes",
     [](int o) {
       int done = 1;
       for (int m = 0; m < 7; ++m) {
         engDraw::MakePolarMap(40, 30, 50, 40, 10 + m, -1, 5, m % 5, m, 6 - m);
         done &= engDraw::PutPolarMap(10 + 55 * m, 300, m, 2 * m, o);
       }
       return done;
     },
     0xe2c89338},
};

class SmearTest : public EffectsTest {};

std::uint16_t Rgb(int r, int g, int b) { return static_cast<std::uint16_t>(r << 11 | g << 5 | b); }

}  // namespace

TEST_F(SmearTest, GoldenOutputOnEveryPath) {
  ForEachPath({LanePlace::kDisplace, LanePlace::kGlow}, [&](const char* path, bool) {
    for (const Golden& c : kGolden) {
      PaintBackPattern();
      GlowNoiseIndex = 0;
      EXPECT_EQ(c.op(picture_), 1) << c.name << " (" << path << ")";
      std::uint32_t crc = BackCrc();
      EXPECT_EQ(crc, c.crc) << c.name << " (" << path << ") 0x" << std::hex << crc;
    }
  });
}

TEST_F(SmearTest, SmearEdges) {
  // n past the visible width: kind 0 copies the picture as it is; past the
  // picture's own width its last column repeats.
  FillBack(0x1111);
  engDraw::PutSmear(100, 100, 0, 500, picture_, 0, 0, 40, 30);
  for (int r = 0; r < 30; ++r) {
    for (int c = 0; c < 40; ++c) ASSERT_EQ(Back(100 + c, 100 + r), Pattern(c, r) ? Pattern(c, r) : 0x1111);
    ASSERT_EQ(Back(439, 100 + r), Pattern(39, r) ? Pattern(39, r) : 0x1111);
  }
  // Kind 1 at x 100: columns 0 to 99 take column n's pixel, black included.
  FillBack(0x1111);
  engDraw::PutSmear(100, 100, 1, 3, picture_, 0, 0, 40, 30);
  for (int r = 0; r < 30; ++r) {
    EXPECT_EQ(Back(0, 100 + r), Pattern(3, r)) << r;
    EXPECT_EQ(Back(99, 100 + r), Pattern(3, r)) << r;
  }
  EXPECT_EQ(Back(0, 99), 0x1111);
  // Cut at the left edge: n counts from the first visible column.
  FillBack(0x1111);
  engDraw::PutSmear(-5, 100, 2, 2, picture_, 0, 0, 40, 30);
  EXPECT_EQ(Back(0, 120), Pattern(5, 2) ? Pattern(5, 2) : 0x1111);
}

TEST_F(SmearTest, DisplaceLevels) {
  int lens = MakePicture(1, 40, [](int, int) { return Rgb(31, 0, 0); });
  PaintBack([](int, int y) { return static_cast<std::uint16_t>(0x100 + y); });
  std::uint32_t before = BackCrc();
  EXPECT_EQ(engDraw::PutDisplace(10, 10, 0.0f, lens, 0, 0, 1, 40), 1);
  EXPECT_EQ(BackCrc(), before);
  EXPECT_EQ(engDraw::PutDisplace(10, 10, 1.0f, lens, 0, 0, 1, 40), 1);
  EXPECT_EQ(Back(10, 10), 0x100 + 41);
  EXPECT_EQ(Back(10, 18), 0x100 + 49);
  // 31 rows down lies past the visible part: the place keeps its pixel.
  EXPECT_EQ(Back(10, 19), 0x100 + 19);
}

TEST_F(SmearTest, GlowEdges) {
  // rays 0 with drawSelf: a keyed copy that still walks the noise table.
  FillBack(0x1111);
  engDraw::Put(100, 100, picture_, 0, 0, 40, 30);
  std::uint32_t keyed = BackCrc();
  FillBack(0x1111);
  GlowNoiseIndex = 0;
  EXPECT_EQ(engDraw::PutGlow(100, 100, 0, 0, 0, 0, 1, picture_, 0, 0, 40, 30), 1);
  EXPECT_EQ(BackCrc(), keyed);
  int opaque = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) opaque += Pattern(x, y) != 0;
  }
  EXPECT_EQ(GlowNoiseIndex, opaque);
  // A white pixel with no noise: rays 30 pixels long, fading by one step.
  int white = MakePicture(1, 1, [](int, int) { return static_cast<std::uint16_t>(0xFFFF); });
  std::memset(NoiseTable, 0, sizeof(NoiseTable));
  FillBack(0);
  EXPECT_EQ(engDraw::PutGlow(200, 300, 0, 0, 0, 0x40 | 0x10 | 0x04, 0, white, 0, 0, 1, 1), 1);
  EXPECT_EQ(Back(200, 299), Rgb(30, 60, 30));
  EXPECT_EQ(Back(200, 270), Rgb(1, 2, 1));
  EXPECT_EQ(Back(200, 269), 0);
  EXPECT_EQ(Back(200, 300), Rgb(30, 60, 30));  // right ray, step 0
  EXPECT_EQ(Back(229, 300), Rgb(1, 2, 1));
  EXPECT_EQ(Back(230, 300), 0);
  EXPECT_EQ(Back(200, 301), Rgb(30, 60, 30));  // down-right starts straight below
  EXPECT_EQ(Back(201, 302), Rgb(29, 58, 29));
  // Wholly outside the view: 1 without locking.
  BackSurface->lost = true;
  EXPECT_EQ(engDraw::PutGlow(-50, 300, 0, 0, 0, 0xFF, 1, white, 0, 0, 1, 1), 1);
  BackSurface->lost = false;
}

TEST_F(SmearTest, PolarMapDefaultsAndWholeTurns) {
  engDraw::MakePolarMap(40, 30, 60, 50, -1, -1, -1, 0, 0, 0);
  EXPECT_EQ(PolarMapColumns, 60);
  EXPECT_EQ(PolarMapRows, 50);
  for (int i = 0; i < 60 * 50; ++i) {
    ASSERT_GE(PolarMapTable[i].u, 0);
    ASSERT_LT(PolarMapTable[i].u, 40);
    ASSERT_GE(PolarMapTable[i].v, 0);
    ASSERT_LT(PolarMapTable[i].v, 30);
  }
  // Straight right of the centre (30, 25) the angle is 0; straight below a quarter turn.
  EXPECT_EQ(PolarMapTable[25 * 60 + 40].u, 0);
  EXPECT_EQ(PolarMapTable[35 * 60 + 30].u, 10);
  FillBack(0);
  engDraw::PutPolarMap(10, 10, 0, 0, picture_);
  std::uint32_t still = BackCrc();
  FillBack(0);
  engDraw::PutPolarMap(10, 10, 40, 30, picture_);
  EXPECT_EQ(BackCrc(), still);
}
