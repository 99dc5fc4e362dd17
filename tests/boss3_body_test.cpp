// The stage-3 boss on the boss body: its course through the keyframes and
// the loop, its burning spots, its sights from both lock arrays, and where
// its defeat's explosions land and where it leads.
#include "stages/stage3/boss3_body.h"

#include <vector>

#include "enemies/bosses/boss3_state.h"
#include "engine/end_frame.h"
#include "engine/layout.h"
#include "game/asset_handles.h"
#include "stages/stage3/stage3_scene.h"
#include "stages/stage_frame.h"
#include "tests/boss_test_support.h"

namespace {

using plat::headless::DrawLog;
using plat::headless::LogEntry;
using plat::headless::LogKind;

class Boss3Body : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    LoadPictures({{"IMAGE/BOSS41.BMP", {440, 380}},
                  {"IMAGE/ZBAK3B.BMP", {800, 80}},
                  {"IMAGE/ROCK1.BMP", {60, 60}},
                  {"IMAGE/BBAK1B.BMP", {640, 160}},
                  {"IMAGE/ZBAK1B.BMP", {600, 60}}});
    SceneNumber = PreviousScene = 5;
    FrameSeconds = 0.1f;  // one unit of the boss's clocks per call
  }
};

TEST_F(Boss3Body, ComesDownBobsHoldsSwaysAndLoopsBackIntoTheHold) {
  // One clock unit per call: a velocity row moves the boss a tenth of its
  // px/s per call. Rows that share a clock value act in table order.
  struct Step {
    int clock;
    float x, y;  // from the field's left edge
  } trace[] = {
      {1, 0, -480},     {30, 0, -480},                                   // waiting above the field
      {31, 0, -469.6f}, {74, 0, -22.4f},                                 // 104 px/s: still above the top edge
      {75, 0, 0},                                                        // the last step, then the snap
      {90, 0, 0},       {91, 0, 6},      {115, 0, 150},                  // bobbing down at 60...
      {116, 0, 144},    {140, 0, 0},                                     // ...and up
      {141, 0, 0},      {162, 8, 0},                                     // the hold, then the first sway step
      {171, 80, 0},     {190, -72, 0},   {200, 8, 0},                    // 80 px/s right, left, right
      {210, 108, 50},   {220, 8, 0},     {230, -92, 50},   {240, 0, 0},  // the loop, then the snap
      {250, 15, 0},     {260, 165, 0},   {280, -135, 0},   {290, 15, 0},
      {300, 215, 100},  {310, 15, 0},    {320, -185, 100}, {330, 15, 0},
  };
  int clock = 0;
  for (const Step& s : trace) {
    SCOPED_TRACE(s.clock);
    for (; clock < s.clock; ++clock) MoveBoss3();
    EXPECT_NEAR(Boss3State.x, FieldLeft + s.x, 1e-3);
    EXPECT_NEAR(Boss3State.y, s.y, 1e-3);
  }
  MoveBoss3();  // 331: no row, then back to 80
  EXPECT_EQ(Boss3State.moveClock, 80.0f);
  EXPECT_NEAR(Boss3State.x, FieldLeft + 15, 1e-3);
  MoveBoss3();  // 81: inside the hold, never the entry again
  EXPECT_EQ(Boss3State.x, FieldLeft + 0);
  EXPECT_EQ(Boss3State.y, 0);
}

TEST_F(Boss3Body, BurningSpotsPairedAtNinetyAndSeventyTheLowerPairSteppingNineteen) {
  struct Case {
    float hitPoints;
    int spots;
  } cases[] = {{91, 0}, {90, 2}, {71, 2}, {70, 4}, {0, 0}};
  const int x[] = {140, 220, 60, 300}, y[] = {70 + 5 * 28, 70 + 5 * 28, 150 + 5 * 19, 150 + 5 * 19};
  Boss3State.x = FieldLeft + 0;
  Boss3State.y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitPoints);
    Boss3State.hitPoints = c.hitPoints;
    Boss3State.fireFrame = 5;
    plat::headless::SetDrawLog(true);
    DrawBoss3();
    const std::vector<LogEntry> spots = BlitsOf(ImgZbak3b);
    ASSERT_EQ(static_cast<int>(spots.size()), c.spots);
    for (int i = 0; i < c.spots; ++i) {
      EXPECT_EQ(spots[i].x, FieldLeft + x[i]);
      EXPECT_EQ(spots[i].y, y[i]);
      EXPECT_EQ(spots[i].rect.left, 400);
    }
    plat::headless::SetDrawLog(false);
  }
}

TEST_F(Boss3Body, DrawsItsBodyAndTheSightsOfBothArraysPointByPoint) {
  Boss3State.x = FieldLeft + 3.7f;
  Boss3State.y = 12;
  Boss3State.hitFlag = 1;
  Boss3LeftLockPoints[0] = {10, 400, 1, 0};
  Boss3RightLockPoints[0] = {100, 400, 1, 0};
  Boss3LeftLockPoints[2] = {20, 450, 1, 0};
  Boss3RightLockPoints[1] = {200, 450, 0, 0};  // not locked: no sight
  plat::headless::SetDrawLog(true);
  DrawBoss3();
  EXPECT_EQ(Boss3State.hitFlag, 0);
  const std::vector<LogEntry> body = BlitsOf(ImgBoss41);
  ASSERT_EQ(body.size(), 1u);
  EXPECT_EQ(body[0].x, FieldLeft + 3);
  EXPECT_EQ(body[0].rect.bottom, 380);
  const std::vector<LogEntry> sights = BlitsOf(ImgRock1);
  ASSERT_EQ(sights.size(), 3u);
  EXPECT_EQ(sights[0].x, 10);
  EXPECT_EQ(sights[1].x, 100);
  EXPECT_EQ(sights[2].x, 20);
}

TEST_F(Boss3Body, DefeatScattersExplosionsOverItsBodyThenOpensStageFour) {
  Boss3State.x = FieldLeft + 0;
  Boss3State.y = 0;
  Boss3State.hitPoints = 0;
  for (int call = 1; call <= 70; ++call) {
    RunBoss3Defeat(kStage3.nextScene);
    for (const BossExplosionRecord& e : Boss3BigExplosions) {
      EXPECT_GE(e.x, FieldLeft - 100);
      EXPECT_LE(e.x, FieldLeft + 339);
      EXPECT_GE(e.y, 0);
      EXPECT_LE(e.y, 319);
    }
    for (const BossExplosionRecord& e : Boss3SmallExplosions) {
      EXPECT_GE(e.x, FieldLeft - 40);
      EXPECT_LE(e.x, FieldLeft + 399);
      EXPECT_LE(e.y, 309);
    }
  }
  EXPECT_EQ(SceneNumber, 5);
  RunBoss3Defeat(kStage3.nextScene);
  EXPECT_EQ(SceneNumber, 6);
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(TransitionState.steps, 30);
  EXPECT_EQ(Boss3State.hitPoints, kBoss3StartHitPoints);
  EXPECT_EQ(Boss3State.x, -500);
}

}  // namespace
