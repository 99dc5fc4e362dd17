// The stage-4 boss on the boss body: its keyframes with the sway and the
// diagonal loops and the loop back into the hold, its three burning spots at
// one threshold, the sights of both lock-point arrays, and its defeat's
// explosion areas, transition and next scene.
#include "stages/stage4/boss4_body.h"

#include <vector>

#include "enemies/bosses/boss4_state.h"
#include "engine/end_frame.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "game/asset_handles.h"
#include "stages/stage4/stage4_scene.h"
#include "stages/stage_frame.h"
#include "tests/boss_test_support.h"

namespace {

using plat::headless::LogEntry;

class Boss4Body : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    LoadPictures({{"IMAGE/BOSS51.BMP", {380, 460}},
                  {"IMAGE/BOS511.BMP", {480, 480}},
                  {"IMAGE/ZBAK3B.BMP", {800, 80}},
                  {"IMAGE/ROCK1.BMP", {60, 60}},
                  {"IMAGE/BBAK1B.BMP", {640, 160}},
                  {"IMAGE/ZBAK1B.BMP", {600, 60}}});
    SceneNumber = PreviousScene = 6;
    FrameSeconds = 0.1f;  // one unit of the boss's clocks per call
  }
  static void HoldAt(float x, float y) {
    Boss4State.x = x;
    Boss4State.y = y;
  }
};

TEST_F(Boss4Body, KeyframesBringItDownThenSwayAndLoopIntoTheHold) {
  struct Step {
    int clock;
    float x, y;  // from the field's left edge
  } trace[] = {
      {60, -500 - FieldLeft, 2550},  // still parked while the flyby rises
      {61, 30, -460},                // placed above the field
      {91, 30, -450},                // coming down at 100 px/s
      {134, 30, -20},
      {135, 30, 0},   // the last step down, then the snap
      {161, 30, 0},   // holding
      {162, 38, 0},   // the snap, then the first step right
      {171, 110, 0},  // ten steps of 8
      {172, 102, 0},  // then left for nineteen
      {190, -42, 0},
      {191, -34, 0},  // right again for ten
      {200, 38, 0},
      {210, 138, 50},  // down and right
      {220, 38, 0},    // up and left
      {230, -62, 50},  // down and left
      {240, 38, 0},    // up and right
  };
  int clock = 0;
  for (const Step& s : trace) {
    SCOPED_TRACE(s.clock);
    for (; clock < s.clock; ++clock) MoveBoss4();
    EXPECT_EQ(Boss4State.x, FieldLeft + s.x);
    EXPECT_EQ(Boss4State.y, s.y);
  }
  EXPECT_EQ(Boss4Flyby.y, 2550);  // parked once above -480
  // 241 lies in no range: nothing moves, and the clock goes back to 151,
  // inside the hold, which puts the boss back at its place on the next call.
  Boss4State.x = FieldLeft + 55;
  MoveBoss4();
  EXPECT_EQ(Boss4State.moveClock, 151.0f);
  EXPECT_EQ(Boss4State.x, FieldLeft + 55);
  MoveBoss4();
  EXPECT_EQ(Boss4State.x, FieldLeft + 30);
  EXPECT_EQ(Boss4State.y, 0);
}

TEST_F(Boss4Body, TheFlybyRisesFromTheBottomEdgeWithItsOwnPicture) {
  for (int i = 0; i < 22; ++i) MoveBoss4();
  EXPECT_EQ(Boss4Flyby.x, FieldLeft - 20);
  EXPECT_EQ(Boss4Flyby.y, 560);
  plat::headless::SetDrawLog(true);
  MoveBoss4();
  const std::vector<LogEntry> blits = BlitsOf(ImgBos511);
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_EQ(blits[0].y, 560);
  EXPECT_EQ(blits[0].rect.bottom, 40);  // clipped at the bottom edge
}

TEST_F(Boss4Body, AllThreeSpotsBurnAtSixtyAndTheSightsOfBothArraysShow) {
  struct Case {
    float hitPoints;
    int spots;
  } cases[] = {{61, 0}, {60, 3}, {0.5f, 3}, {0, 0}};
  const int x[] = {30, 270, 150}, y[] = {20, 20, 100};
  HoldAt(FieldLeft + 30, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitPoints);
    Boss4State.hitPoints = c.hitPoints;
    Boss4State.fireFrame = 2;
    plat::headless::SetDrawLog(true);
    DrawBoss4();
    const std::vector<LogEntry> spots = BlitsOf(ImgZbak3b);
    ASSERT_EQ(static_cast<int>(spots.size()), c.spots);
    for (int i = 0; i < c.spots; ++i) {
      EXPECT_EQ(spots[i].x, FieldLeft + 30 + x[i]);
      EXPECT_EQ(spots[i].y, y[i] + 2 * 28);
      EXPECT_EQ(spots[i].rect.left, 160);
    }
    plat::headless::SetDrawLog(false);
  }

  // Point 4 of each array, left first; the body is the 380 x 460 picture.
  Boss4State.hitPoints = 500;
  Boss4LeftLockPoints[4] = {10, 400, 1, 0};
  Boss4RightLockPoints[4] = {100, 400, 1, 0};
  Boss4RightLockPoints[3] = {200, 400, 1, 0};
  plat::headless::SetDrawLog(true);
  DrawBoss4();
  const std::vector<LogEntry> body = BlitsOf(ImgBoss51);
  ASSERT_EQ(body.size(), 1u);
  EXPECT_EQ(body[0].rect.right, 380);
  EXPECT_EQ(body[0].rect.bottom, 460);
  const std::vector<LogEntry> sights = BlitsOf(ImgRock1);
  ASSERT_EQ(sights.size(), 3u);
  EXPECT_EQ(sights[0].x, 200);
  EXPECT_EQ(sights[1].x, 10);
  EXPECT_EQ(sights[2].x, 100);
}

TEST_F(Boss4Body, DefeatExplodesOverItsBodyAndOpensStageFive) {
  HoldAt(FieldLeft + 30, 0);
  Boss4State.hitPoints = 0;
  for (int call = 1; call <= 70; ++call) {
    RunBoss4Defeat(kStage4.nextScene);
    for (const BossExplosionRecord& e : Boss4BigExplosions) {
      EXPECT_GE(e.x, FieldLeft + 30 - 100);
      EXPECT_LE(e.x, FieldLeft + 30 + 279);
      EXPECT_GE(e.y, 0);
      EXPECT_LE(e.y, 319);
    }
    for (const BossExplosionRecord& e : Boss4SmallExplosions) {
      EXPECT_GE(e.x, FieldLeft + 30 - 40);
      EXPECT_LE(e.x, FieldLeft + 30 + 339);
      EXPECT_LE(e.y, 319);
    }
  }
  EXPECT_EQ(SceneNumber, 6);  // exactly 70 does not end the stage
  RunBoss4Defeat(kStage4.nextScene);
  EXPECT_EQ(SceneNumber, 8);
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(TransitionState.type, 3);
  EXPECT_EQ(TransitionState.steps, 30);
  EXPECT_EQ(TransitionState.direction, -1);
  EXPECT_EQ(Boss4State.hitPoints, kBoss4StartHitPoints);
  EXPECT_EQ(Boss4State.x, -500);
}

}  // namespace
