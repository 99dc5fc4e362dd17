#include <gtest/gtest.h>

#include "engine/blits.h"
#include "engine/frame_pacer.h"
#include "engine/random.h"
#include "game/backdrop.h"
#include "game/new_game_reset.h"
#include "game/stage_clock.h"
#include "tests/game_assets_fixture.h"

namespace {

// Strip pictures whose colour tells the picture row, so each screen row shows
// which tile covers it.
std::uint32_t RowColour(int, int y) { return 0x000800u * static_cast<std::uint32_t>(y % 30 + 1) | 0x080000u; }

class BackdropTest : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    std::map<std::string, PictureFile> pictures;
    for (const char* strip : {"IMAGE/BBACK1S.BMP", "IMAGE/BBACK3S.BMP", "IMAGE/BBACK8S.BMP"})
      pictures[strip] = {440, 480, RowColour};
    pictures["IMAGE/MYMY.BMP"] = {224, 80, [](int x, int y) { return y >= 70 ? 0x100000u * (x / 3 % 8 + 1) : 0; }};
    WriteAssets({}, pictures);
    LoadGameAssets();
    ResetNewGame();
    FrameSeconds = 0;
    StageTimeline = 0;
  }
};

}  // namespace

// Ranges hold both ends: on a boundary both neighbouring rows add.
TEST_F(BackdropTest, LayerSpeedOnWindowBoundaries) {
  struct Case {
    int layer;
    float t, speed;
  } cases[] = {
      {0, 0, 130},    {0, 5000, 130},  {2, 499.5f, 140},     {2, 500, 290}, {2, 500.5f, 150},
      {2, 1150, 450}, {2, 99999, 150}, {6, 700, 640},        {6, 720, 0},   {6, 750, 360},
      {6, 1100, 660}, {7, 1000, 450},  {4, 620, 2550 + 450}, {5, 600, 340}, {3, 400, 340},
  };
  for (const Case& c : cases) EXPECT_EQ(BackdropLayerSpeed(c.layer, c.t), c.speed) << c.layer << " at " << c.t;
}

TEST_F(BackdropTest, NewGameStacksTheStripsEdgeToEdge) {
  EXPECT_EQ(BackdropLayer1Tiles[0].y, 120.0f);
  EXPECT_EQ(BackdropLayer1Tiles[4999].y, 120.0f - 480.0f * 4999);
  EXPECT_EQ(BackdropLayer3Tiles[7].x, 0.0f);
  EXPECT_EQ(SwayBackdropBTiles[3].x, -100.0f);
  EXPECT_EQ(BackdropLayer6Tiles[3].x, -100.0f);
  EXPECT_EQ(BackdropLayer8Tiles[0].x, -500.0f);
  EXPECT_EQ(BackdropLayer8Tiles[1].y, -360.0f);
}

// One frame at T 500 moves by 140 + 150 px/s; every screen row is covered by
// the tile stacked over it, even with the off-field tiles rejected early.
TEST_F(BackdropTest, StripDrawsItsTilesAndScrollsAtTheTimelineSpeed) {
  StageTimeline = 500;
  FrameSeconds = 0.1f;
  ScrollBackdropLayer3();
  for (int y = 0; y < 600; ++y) {
    int row = y >= 120 ? y - 120 : y + 360;
    ASSERT_EQ(Back(5, y), Rgb565Of(RowColour(0, row))) << y;
  }
  EXPECT_EQ(BackdropLayer3Tiles[0].y, 120.0f + 29.0f);
  EXPECT_EQ(BackdropLayer3Tiles[4999].y, 120.0f - 480.0f * 4999 + 29.0f);
  EXPECT_EQ(RefusedBlitCount, 0);

  // Layer 8 starts off the field and takes its own x after the first frame.
  engDraw::ClearScreen();
  ScrollBackdropLayer8();
  EXPECT_EQ(Back(5, 300), 0);
  EXPECT_EQ(BackdropLayer8Tiles[0].x, 0.0f);
  ScrollBackdropLayer8();
  EXPECT_NE(Back(5, 300), 0);
}

TEST_F(BackdropTest, LastTileGoesBackOnTopOnceTheStripHasPassed) {
  FrameSeconds = 0.1f;
  BackdropLayer1Tiles[4999].y = -5;  // 13 px per frame brings it to 8
  ScrollBackdropLayer1();
  EXPECT_EQ(BackdropLayer1Tiles[4999].y, -480.0f * 4999);
  EXPECT_EQ(BackdropLayer1Tiles[4999].x, 100.0f);
  EXPECT_EQ(BackdropLayer1Tiles[4998].y, 120.0f - 480.0f * 4998 + 13.0f);
}

TEST_F(BackdropTest, SwayLayersFollowTheDriftWithinTheirClamp) {
  FrameSeconds = 0.5f;
  for (BackdropTileRecord& t : SwayBackdropATiles) t.drift = 50;
  for (BackdropTileRecord& t : SwayBackdropBTiles) t.drift = 55;
  ScrollSwayBackdropA();
  EXPECT_EQ(SwayBackdropATiles[10].x, -75.0f);
  EXPECT_EQ(SwayBackdropATiles[10].drift, 0.0f);
  ScrollSwayBackdropA();  // reset to -100 first: the sway never builds up
  EXPECT_EQ(SwayBackdropATiles[10].x, -100.0f);
  for (int frame = 0; frame < 10; ++frame) {
    for (BackdropTileRecord& t : SwayBackdropBTiles) t.drift = 55;
    ScrollSwayBackdropB();
  }
  EXPECT_EQ(SwayBackdropBTiles[10].x, 100.0f);
  StageTimeline = 720;  // sway layer C has no row here
  ScrollSwayBackdropC();
  EXPECT_EQ(SwayBackdropCTiles[0].y, 120.0f);
}

// Stars that fall out of the field restart in order, four draws each.
TEST_F(BackdropTest, StarFieldRespawnsInDrawOrder) {
  for (int i = 0; i < kStarCount; ++i) StarField[i] = {i % 7, 10.0f * i, i % 2 ? 601.0f : 600.0f, 0, 100};
  SeedRand(77);
  DrawStarField(130, 140);
  SeedRand(77);
  for (int i = 0; i < kStarCount; ++i) {
    const StarRecord& s = StarField[i];
    if (i % 2 == 0) {
      EXPECT_EQ(s.y, 600.0f) << i;  // exactly 600 stays
      continue;
    }
    EXPECT_EQ(s.kind, Rand() % 7) << i;
    EXPECT_EQ(s.x, static_cast<float>(Rand() % 640));
    EXPECT_EQ(s.y, static_cast<float>(-(Rand() % 50)));
    EXPECT_EQ(s.speed, static_cast<float>(140 + Rand() % 130));
    EXPECT_GE(s.y, -49.0f);
  }
  // A zero spread gives the base speed instead of dividing by zero.
  StarField[0].y = 700;
  DrawStarField(0, 80);
  EXPECT_EQ(StarField[0].speed, 80.0f);
}

TEST_F(BackdropTest, StarsDrawTheirStreakCell) {
  for (StarRecord& s : StarField) s = {0, -500, 0, 0, 0};
  StarField[3] = {5, 100, 200, 0, 0};
  DrawStarField(80, 80);
  EXPECT_EQ(Back(101, 205), Rgb565Of(0x100000u * ((139 + 15) / 3 % 8 + 1)));
  EXPECT_EQ(Back(103, 205), 0);
}

TEST_F(BackdropTest, SideStripStacksOnItsFirstPass) {
  ScrollSideStripLeft();
  EXPECT_EQ(SideStripLeftTiles[0].y, 0.0f);
  EXPECT_EQ(SideStripLeftTiles[2].y, -960.0f);
  EXPECT_EQ(SideStripRightTiles[2].y, 0.0f);
  ScrollSideStripRight();
  EXPECT_EQ(SideStripRightTiles[2].x, 540.0f);
}
