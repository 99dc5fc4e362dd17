// What the enemy shot groups draw: cells of still pictures and strips at the
// shot's position truncated toward zero, strips stepping on per drawn frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "enemies/kinds/single_ship_shots.h"
#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/effects/rotate.h"
#include "game/asset_handles.h"
#include "tests/enemy_shot_fixture.h"
#include "tests/game_assets_fixture.h"

namespace {

// Cell c of a strip, or column c of a still picture: a colour of its own.
std::uint32_t ColourOf(int c) { return static_cast<std::uint32_t>((c + 1) * 8) << 16 | 0x0000F8u; }

class EnemyShotDrawTest : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    std::map<std::string, PictureFile> pictures;
    pictures["IMAGE/VAL2.BMP"] = {256, 16, [](int x, int) { return ColourOf(x / 16); }};
    pictures["IMAGE/VAL201.BMP"] = {200, 20, [](int x, int) { return ColourOf(x / 20); }};
    pictures["IMAGE/VAL13.BMP"] = {16, 16, [](int x, int) { return ColourOf(x); }};
    pictures["IMAGE/VALL301.BMP"] = {30, 30, [](int, int) { return ColourOf(0); }};
    // Lopsided, so that every turn shows.
    pictures["IMAGE/VALL3018.BMP"] = {30, 30, [](int x, int y) { return x < 20 && y < 10 ? ColourOf(3) : 0u; }};
    WriteAssets({}, pictures);
    LoadGameAssets();
    FrameSeconds = 1.0f / 60;
  }
  static AimedShotRecord Flying(float x, float y, int frame) {
    AimedShotRecord r = {};
    r.x = x;
    r.y = y;
    r.frame = frame;
    r.active = 1;
    return r;
  }
};

TEST_F(EnemyShotDrawTest, AnimatedDropShotsShowTheirCellAndStepOnOnlyWhileFlying) {
  JetBomberDropShot1Pool[0] = {15, 0, 100.7f, 200.9f, 0, 0, 0, 1};
  JetBomberDropShot1Pool[1] = {4, 0, 200, 200, 0, 0, 0, 0};
  DrawJetBomberDropShot1();
  EXPECT_EQ(Back(100, 200), Rgb565Of(ColourOf(15)));
  EXPECT_EQ(Back(115, 215), Rgb565Of(ColourOf(15)));
  EXPECT_EQ(Back(116, 200), 0);
  EXPECT_EQ(JetBomberDropShot1Pool[0].frame, 0);
  EXPECT_EQ(Back(200, 200), 0);
  EXPECT_EQ(JetBomberDropShot1Pool[1].frame, 4);
  DrawJetBomberDropShot1();
  EXPECT_EQ(Back(100, 200), Rgb565Of(ColourOf(0)));
  EXPECT_EQ(JetBomberDropShot1Pool[0].frame, 1);
}

TEST_F(EnemyShotDrawTest, PositionsAreTruncatedTowardZero) {
  JetCarrierDropShot1Pool[0] = {0, 0, -0.7f, 100, 0, 0, 0, 1};
  DrawJetCarrierDropShot1();
  EXPECT_EQ(Back(0, 100), Rgb565Of(ColourOf(0)));  // column 0 at x 0, not column 1
  EXPECT_EQ(Back(15, 100), Rgb565Of(ColourOf(15)));
  EXPECT_EQ(Back(16, 100), 0);
}

// The stage reset gives frames up to 9 to a 7-cell strip: such a frame is shown
// once and then starts again at 0.
TEST_F(EnemyShotDrawTest, ShotClearedLinesDrawEverySlotAndWrapFramesAtOrAboveTheirCellCount) {
  CrosserLeftAimedStream2Pool[0] = Flying(100, 100, 9);
  CrosserLeftAimedStream2Pool[1] = Flying(-500, 2550, 6);
  CrosserLeftAimedStream2Pool[1].active = 0;
  CrosserLeftAimedStream2Pool[2] = Flying(-500, 2550, 3);
  CrosserLeftAimedStream2Pool[2].active = 0;
  DrawCrosserLeftAimedStream2();
  EXPECT_EQ(Back(100, 100), Rgb565Of(ColourOf(9)));
  EXPECT_EQ(Back(119, 119), Rgb565Of(ColourOf(9)));
  EXPECT_EQ(CrosserLeftAimedStream2Pool[0].frame, 0);
  EXPECT_EQ(CrosserLeftAimedStream2Pool[1].frame, 0);
  EXPECT_EQ(CrosserLeftAimedStream2Pool[2].frame, 4);
  DrawCrosserLeftAimedStream2();
  EXPECT_EQ(Back(100, 100), Rgb565Of(ColourOf(0)));
}

TEST_F(EnemyShotDrawTest, PerShipLinesDrawOnlyTheirFlyingShots) {
  CrosserRightAimedStream1Pool[2][3] = Flying(100, 100, 0);
  CrosserRightAimedStream1Pool[2][3].active = 0;
  DrawCrosserRightAimedStream1();
  EXPECT_EQ(Back(100, 100), 0);
  CrosserRightAimedStream1Pool[2][3].active = 1;
  DrawCrosserRightAimedStream1();
  EXPECT_EQ(Back(100, 100), Rgb565Of(ColourOf(0)));
  EXPECT_EQ(Back(129, 129), Rgb565Of(ColourOf(0)));
}

// The second whips of the whip ships are drawn turned by 360 minus the
// heading in whole degrees: 323 at the starting heading of +36 degrees (a
// hair above in single precision), 269 at pi/2.
CurlShotRecord TestWhipPool[7];

TEST_F(EnemyShotDrawTest, TurnedWhipsAreRotatedToTheirHeading) {
  constexpr WhipLash lash = {+1, 280, 35, 36, {163, 171, 178, 184, 188, 191, 193}};
  constexpr WhipGroup whip = Whip(TestWhipPool, ShipsOf(WhipShipRightPool), lash, Still(ImgVall3018, 30, 30),
                                  WhipDraw::kTurned, FreedShots::kParked)
                                 .FiredFrom(85, 10);
  struct Case {
    float heading;
    int degrees;
  };
  for (const Case& c : {Case{0.628318548f, 323}, Case{1.57079637f, 269}}) {
    for (CurlShotRecord& s : TestWhipPool) s = {0, -500, 2550, 0, 0, 0, 0, 0, 0};
    TestWhipPool[2] = {0, 100, 100, 0, 0, c.heading, 0, 0, 1};
    engDraw::ClearScreen();
    DrawWhips(whip);
    std::vector<std::uint16_t> drawn;
    for (int y = 95; y < 135; ++y)
      for (int x = 95; x < 135; ++x) drawn.push_back(Back(x, y));
    for (int degrees : {c.degrees, c.degrees + 1}) {
      engDraw::ClearScreen();
      engDraw::PutRotate(100, 100, 130, 130, degrees, ImgVall3018, 0, 0, 30, 30);
      std::vector<std::uint16_t> direct;
      for (int y = 95; y < 135; ++y)
        for (int x = 95; x < 135; ++x) direct.push_back(Back(x, y));
      EXPECT_EQ(drawn == direct, degrees == c.degrees) << degrees;
    }
  }
}

// The whip ships' second whips turn per frame while their curl clock runs per
// second: at 0.1 s frames the tip turns 17 times and is drawn at 302 degrees;
// at 0.001 s frames it turns some 1750 times and 360 minus its heading lies
// far below 0, which the rotation takes modulo 360 (about 234 degrees).
TEST_F(EnemyShotDrawTest, AWhipShipsTurnedWhipIsDrawnAtAnyFrameRate) {
  struct Case {
    float frameSeconds;
    int frames;
    int degrees;  // the turn as drawn, within a degree or two
  };
  for (const Case& c : {Case{0.1f, 20, 302}, Case{0.001f, 1800, 234}}) {
    SCOPED_TRACE(c.frameSeconds);
    for (CurlShotRecord& s : WhipShipLeftWhip2Pool[0]) s = {};
    FrameSeconds = c.frameSeconds;
    PlayerAlive = 0;
    WhipShipLeftPool[0].x = 100;
    WhipShipLeftPool[0].y = 100;
    FireWhipShipLeftWhip2();
    for (int frame = 0; frame < c.frames; ++frame) MoveWhipShipLeftWhip2();
    CurlShotRecord& tip = WhipShipLeftWhip2Pool[0][6];
    ASSERT_EQ(tip.active, 1);
    const int raw = TruncToInt(360.0 - tip.heading * 180.0 / 3.141592653589793);
    const int turn = (raw % 360 + 360) % 360;
    EXPECT_NEAR(turn, c.degrees, 2);
    EXPECT_EQ(raw < 0, c.frameSeconds < 0.01f);

    // Only the tip drawn, over a clear screen: as the rotation at the turn.
    for (int j = 0; j < 6; ++j) WhipShipLeftWhip2Pool[0][j].active = 0;
    tip.x = 100;
    tip.y = 100;
    engDraw::ClearScreen();
    DrawWhipShipLeftWhip2();
    std::vector<std::uint16_t> drawn;
    for (int y = 95; y < 135; ++y)
      for (int x = 95; x < 135; ++x) drawn.push_back(Back(x, y));
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), 0), static_cast<long>(drawn.size()));
    engDraw::ClearScreen();
    engDraw::PutRotate(100, 100, 130, 130, turn, ImgVall3018, 0, 0, 30, 30);
    std::vector<std::uint16_t> direct;
    for (int y = 95; y < 135; ++y)
      for (int x = 95; x < 135; ++x) direct.push_back(Back(x, y));
    EXPECT_EQ(drawn, direct);
  }
}

}  // namespace
