// The spare boss AltBoss4's aimed beams: six points from a gun on one heading,
// turned about the aim by 12, 24 or 36 degrees; a segment that grows by
// 100 px a second; freed whole once its tail has left; drawn as five pen lines
// per pass, six passes a Draw, each pass taking two random values even when
// no beam flies.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/bosses/alt_boss4_state.h"
#include "engine/frame_pacer.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "platform/gdi.h"
#include "platform/headless_log.h"
#include "player/bomb_state.h"
#include "player/ship_state.h"
#include "stages/boss_reset.h"
#include "stages/spare/alt_boss4_beams.h"
#include "tests/pixel_fixture.h"

namespace {

constexpr double kPiD = 3.141592653589793;
constexpr double kDegree = kPiD / 180;

struct Beam {
  AimedShotRecord* points;
  void (*fire)();
  void (*move)();
  void (*draw)();
};
const Beam kBeams[] = {
    {AltBoss4AimedBeam1Pool, FireAltBoss4AimedBeam1, MoveAltBoss4AimedBeam1, DrawAltBoss4AimedBeam1},
    {AltBoss4AimedBeam2Pool, FireAltBoss4AimedBeam2, MoveAltBoss4AimedBeam2, DrawAltBoss4AimedBeam2},
    {AltBoss4AimedBeam3Pool, FireAltBoss4AimedBeam3, MoveAltBoss4AimedBeam3, DrawAltBoss4AimedBeam3},
    {AltBoss4AimedBeam4Pool, FireAltBoss4AimedBeam4, MoveAltBoss4AimedBeam4, DrawAltBoss4AimedBeam4},
    {AltBoss4AimedBeam5Pool, FireAltBoss4AimedBeam5, MoveAltBoss4AimedBeam5, DrawAltBoss4AimedBeam5},
    {AltBoss4AimedBeam6Pool, FireAltBoss4AimedBeam6, MoveAltBoss4AimedBeam6, DrawAltBoss4AimedBeam6},
};

class AimedBeams : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    ResetBosses();
    // The boss at the field's top-left corner: the left gun at (205, 150),
    // the right one at (245, 150).
    AltBoss4State.x = FieldLeft + 0;
    AltBoss4State.y = 0;
    FrameSeconds = 0.25f;
    PlayerAlive = 1;
  }
  void TearDown() override {
    plat::headless::SetDrawLog(false);
    PixelTest::TearDown();
  }
  // The aim point (PlayerX + 25, PlayerY + 25) at (x, y).
  static void AimAt(float x, float y) {
    PlayerX = x - 25;
    PlayerY = y - 25;
  }
  static std::vector<plat::headless::LogEntry> Lines() {
    std::vector<plat::headless::LogEntry> lines;
    for (const plat::headless::LogEntry& e : plat::headless::DrawLog())
      if (e.kind == plat::headless::LogKind::kLine) lines.push_back(e);
    return lines;
  }
};

TEST_F(AimedBeams, FireAllSixPointsAtTheGunTurnedAboutTheAim) {
  struct Case {
    int beam;
    float aimX, aimY;  // from the field's left edge
    float gunX;
    double heading;
  } cases[] = {
      {0, 305, 250, 205, 45 * kDegree - 12 * kDegree},   // down right of the left gun, turned anticlockwise
      {1, 345, 250, 245, 45 * kDegree + 12 * kDegree},   // down right of the right gun, turned clockwise
      {2, 105, 250, 205, 135 * kDegree - 24 * kDegree},  // down left: pi is added after the turn
      {3, 245, 250, 245, 90 * kDegree + 24 * kDegree},   // straight below
      {4, 205, 125, 205, 270 * kDegree - 36 * kDegree},  // straight above counts as up
      {5, 345, 250, 245, 45 * kDegree + 36 * kDegree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beam);
    AimAt(FieldLeft + c.aimX, c.aimY);
    kBeams[c.beam].fire();
    const AimedShotRecord* p = kBeams[c.beam].points;
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(p[k].active, 1);
      EXPECT_EQ(p[k].x, FieldLeft + c.gunX);
      EXPECT_EQ(p[k].y, 150);
      EXPECT_EQ(p[k].spawnX, FieldLeft + c.gunX);
      EXPECT_EQ(p[k].speed, 260 + 20 * k);
      EXPECT_NEAR(p[k].heading, c.heading, 1e-5);
    }
  }
}

TEST_F(AimedBeams, TheSegmentGrowsByAHundredPixelsASecondAlongItsHeading) {
  AimAt(FieldLeft + 205, 400);  // straight below the left gun: heading 90 - 12 degrees
  FireAltBoss4AimedBeam1();
  const AimedShotRecord* p = AltBoss4AimedBeam1Pool;
  const double heading = 78 * kDegree;
  for (int step = 1; step <= 2; ++step) {
    SCOPED_TRACE(step);
    MoveAltBoss4AimedBeam1();  // a quarter of a second
    for (int k = 0; k < 6; ++k) {
      const double travelled = (260 + 20 * k) * 0.25 * step;
      EXPECT_NEAR(p[k].x, FieldLeft + 205 + travelled * std::cos(heading), 1e-3);
      EXPECT_NEAR(p[k].y, 150 + travelled * std::sin(heading), 1e-3);
    }
    EXPECT_NEAR(std::hypot(p[5].x - p[0].x, p[5].y - p[0].y), 25.0 * step, 1e-3);
  }
}

TEST_F(AimedBeams, LiveUntilTheTailLeavesOutliveTheBombAndKillOnlyAtTheirPoints) {
  AimAt(FieldLeft + 305, 250);
  FireAltBoss4AimedBeam1();
  AimedShotRecord* p = AltBoss4AimedBeam1Pool;
  BombActive = 1;
  p[5].x = 900;  // the head far beyond the right edge
  p[0].x = -19;  // the tail still inside: x + 20 >= 0
  FrameSeconds = 0;
  MoveAltBoss4AimedBeam1();
  for (int k = 0; k < 6; ++k) EXPECT_EQ(p[k].active, 1);
  FireAltBoss4AimedBeam1();  // a live beam is not fired again
  EXPECT_EQ(p[0].x, -19);

  // A point at the box's corner kills; the line between two points does not.
  PlayerX = p[2].x - 10;
  PlayerY = p[2].y - 20;
  MoveAltBoss4AimedBeam1();
  EXPECT_EQ(PlayerAlive, 0);
  PlayerAlive = 1;
  p[1].y = 50;  // the line from point 1 to point 2 crosses the box
  p[2].y = 250;
  p[3].y = p[4].y = 400;
  MoveAltBoss4AimedBeam1();
  EXPECT_EQ(PlayerAlive, 1);

  p[0].x = -20.5f;  // the tail out: the whole beam is freed where it stands
  MoveAltBoss4AimedBeam1();
  for (int k = 0; k < 6; ++k) EXPECT_EQ(p[k].active, 0);
  EXPECT_EQ(p[0].x, -20.5f);
  FireAltBoss4AimedBeam1();
  EXPECT_EQ(p[0].x, FieldLeft + 205);
}

TEST_F(AimedBeams, EveryDrawTakesTwelveRandomValuesEvenWithNoBeam) {
  SeedRand(5);
  for (int i = 0; i < 12; ++i) Rand();
  const int next = Rand();
  SeedRand(5);
  plat::headless::SetDrawLog(true);
  DrawAltBoss4AimedBeam3();
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Rand(), next);
}

TEST_F(AimedBeams, SixPassesOfFiveLinesDarkenedByTheirPassesValues) {
  AimedShotRecord* p = AltBoss4AimedBeam2Pool;
  for (int k = 0; k < 6; ++k) {
    p[k].active = 1;
    p[k].x = FieldLeft + 10.9f + 30 * k;
    p[k].y = 300.5f + 10 * k;
  }
  SeedRand(9);
  int red[6], green[6];
  for (int pass = 0; pass < 6; ++pass) {
    red[pass] = Rand() % 100;
    green[pass] = Rand() % 100;
  }
  SeedRand(9);
  plat::headless::SetDrawLog(true);
  DrawAltBoss4AimedBeam2();
  const std::vector<plat::headless::LogEntry> lines = Lines();
  ASSERT_EQ(lines.size(), 30u);
  const int greens[] = {230, 220, 210, 200, 230};
  for (int pass = 0; pass < 6; ++pass) {
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(pass * 5 + k);
      const plat::headless::LogEntry& e = lines[pass * 5 + k];
      EXPECT_EQ(e.rect.left, FieldLeft + 10 + 30 * k);  // both ends truncated
      EXPECT_EQ(e.rect.top, 300 + 10 * k);
      EXPECT_EQ(e.rect.right, FieldLeft + 40 + 30 * k);
      EXPECT_EQ(e.rect.bottom, 310 + 10 * k);
      EXPECT_EQ(e.width, 5 + k);  // from a 5-pixel tail to a 9-pixel head
      EXPECT_EQ(e.color, plat::Rgb(250 - red[pass], greens[k] - green[pass], 5));
    }
  }
}

TEST_F(AimedBeams, AHeadFarOffTheSurfaceIsDrawnToTheSurfaceEdgeOnly) {
  AimedShotRecord* p = AltBoss4AimedBeam6Pool;
  for (int k = 0; k < 6; ++k) {
    p[k].active = 1;
    p[k].x = static_cast<float>(FieldLeft + 10 * k);
    p[k].y = 300;
  }
  p[5].x = 1e9f;
  DrawAltBoss4AimedBeam6();
  EXPECT_NE(Back(BackSurface->width - 1, 300), 0);
  EXPECT_EQ(Back(BackSurface->width - 1, 320), 0);
}

}  // namespace
