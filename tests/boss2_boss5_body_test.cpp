// The stage-2 and stage-5 bosses on the boss body: where their keyframes put
// them and when the clock loops, which burning spots and sights they draw,
// and how their defeats end: explosions over their own bodies, the music
// stopped inside its window, both resets, the transition's length and the
// next scene. Positions are the field's, so the same cases hold in both
// builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss5_state.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/midi.h"
#include "game/asset_handles.h"
#include "game/stage_clock.h"
#include "stages/stage2/boss2_body.h"
#include "stages/stage2/boss2_drops.h"
#include "stages/stage2/stage2_scene.h"
#include "stages/stage5/boss5_body.h"
#include "stages/stage5/boss5_drops.h"
#include "stages/stage5/stage5_scene.h"
#include "stages/stage_frame.h"
#include "tests/boss_test_support.h"

namespace {

using plat::headless::DrawLog;
using plat::headless::LogEntry;
using plat::headless::LogKind;

class LaterBossBodies : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    LoadPictures({{"IMAGE/BOSS71.BMP", {500, 400}},
                  {"IMAGE/BOSS31.BMP", {460, 380}},
                  {"IMAGE/ZBAK3B.BMP", {800, 80}},
                  {"IMAGE/ZBAK4B.BMP", {800, 80}},
                  {"IMAGE/ROCK1.BMP", {60, 60}},
                  {"IMAGE/BBAK1B.BMP", {640, 160}},
                  {"IMAGE/ZBAK1B.BMP", {600, 60}}});
    SceneNumber = PreviousScene = 3;
    FrameSeconds = 0.1f;  // one unit of the boss's clocks per call
  }
};

struct Place {
  int clock;
  float x, y;
};

// Walks the boss's clock one unit a call and checks it at each place.
void Trace(void (*move)(), const BossState& boss, const std::vector<Place>& places, float within) {
  int clock = 0;
  for (const Place& p : places) {
    SCOPED_TRACE(p.clock);
    for (; clock < p.clock; ++clock) move();
    EXPECT_NEAR(boss.x, p.x, within);
    EXPECT_NEAR(boss.y, p.y, within);
  }
}

TEST_F(LaterBossBodies, Boss2FliesByComesDownAndSwaysUntilItsClockLoopsIntoTheHold) {
  struct Flyby {
    int clock;
    float x, y;
  } flyby[] = {
      {13, FieldLeft - 30, 600},                     // held on the bottom edge
      {14, FieldLeft - 30, 600},                     // between the ranges: nothing moves
      {15, FieldLeft - 30, 550},                     // rising at 500 px/s
      {35, FieldLeft - 30, -450}, {36, -500, 2550},  // above -480: parked
      {37, FieldLeft - 30, 2550},
  };
  int clock = 0;
  for (const Flyby& f : flyby) {
    SCOPED_TRACE(f.clock);
    for (; clock < f.clock; ++clock) MoveBoss2();
    EXPECT_EQ(Boss2Flyby.x, f.x);
    EXPECT_EQ(Boss2Flyby.y, f.y);
    EXPECT_EQ(Boss2State.x, -500);
  }

  ResetBosses();
  const float l = FieldLeft;
  Trace(MoveBoss2, Boss2State,
        {
            {60, -500, 2550},
            {61, l - 30, -400},     // put above the field
            {91, l - 30, -390.7f},  // coming down at 93 px/s
            {134, l - 30, 9.2f},
            {135, l - 30, 0},  // the descent's last step, then the hold
            {161, l - 30, 0},
            {162, l - 22, 0},  // the hold, then 80 px/s to the right
            {171, l + 50, 0},
            {190, l - 102, 0},
            {200, l - 22, 0},
            {210, l + 78, 0},  // 100 px/s
            {230, l - 122, 0},
            {240, l - 22, 0},
            {250, l - 30, 0},  // put back
            {270, l + 170, 0},
            {310, l - 230, 0},
            {330, l - 30, 0},
        },
        1e-3f);
  MoveBoss2();  // 331: no row, then back to 145
  EXPECT_EQ(Boss2State.moveClock, 145.0f);
  Boss2State.x = 55;
  MoveBoss2();
  EXPECT_EQ(Boss2State.x, l - 30);
  EXPECT_EQ(Boss2Flyby.y, 2550);  // the intro never runs again
}

TEST_F(LaterBossBodies, Boss5SlidesDownToItsRestAndLoopsThroughItsMovesFromThere) {
  const float l = FieldLeft;
  Trace(MoveBoss5, Boss5State,
        {
            {1, l - 10, -380},  // wholly above the field
            {30, l - 10, -380},
            {31, l - 10, -372.3f},  // both rows: put, then 77 px/s down
            {75, l - 10, -33.5f},
            {76, l - 10, 0},  // at rest
            {161, l - 10, 0},
            {162, l - 2, 0},  // between the rest and this row nothing puts it back
            {171, l + 70, 0},
            {190, l - 82, 0},
            {200, l - 2, 0},
            {210, l + 98, 50},  // diagonals at 100 and 50 px/s
            {220, l - 2, 0},
            {230, l - 102, 50},
            {240, l - 2, 0},
        },
        1e-3f);
  MoveBoss5();  // 241: back to 160
  EXPECT_EQ(Boss5State.moveClock, 160.0f);
  MoveBoss5();
  EXPECT_EQ(Boss5State.x, l - 10);
  EXPECT_EQ(Boss5State.y, 0);
  EXPECT_EQ(Boss5State.moveClock, 161.0f);
}

struct SpotCase {
  const char* name;
  void (*draw)();
  BossState* boss;
  float x;           // where the boss is held
  int upper, lower;  // the pictures of the two pairs
  int at[4][2];
};

TEST_F(LaterBossBodies, BurningSpotsShowAtNinetyAndSeventyAndNoneOnceDefeated) {
  const SpotCase bosses[] = {
      {"Boss2",
       DrawBoss2,
       &Boss2State,
       FieldLeft - 30,
       ImgZbak3b,
       ImgZbak3b,
       {{150, 70}, {270, 70}, {90, 0}, {330, 0}}},
      {"Boss5",
       DrawBoss5,
       &Boss5State,
       FieldLeft - 10,
       ImgZbak3b,
       ImgZbak4b,
       {{150, 60}, {230, 60}, {70, 10}, {310, 10}}},
  };
  struct Level {
    float hitPoints;
    int upper, lower;
  } levels[] = {{91, 0, 0}, {90, 2, 0}, {71, 2, 0}, {70, 2, 2}, {0.5f, 2, 2}, {0, 0, 0}};
  for (const SpotCase& b : bosses) {
    for (const Level& level : levels) {
      SCOPED_TRACE(std::string(b.name) + " " + std::to_string(level.hitPoints));
      b.boss->x = b.x;
      b.boss->y = 0;
      b.boss->hitPoints = level.hitPoints;
      b.boss->defeatClock = 0;
      b.boss->fireFrame = 2;
      plat::headless::SetDrawLog(true);
      b.draw();
      std::vector<LogEntry> spots = BlitsOf(b.upper);
      if (b.lower != b.upper) {
        const std::vector<LogEntry> more = BlitsOf(b.lower);
        ASSERT_EQ(static_cast<int>(more.size()), level.lower);
        spots.insert(spots.end(), more.begin(), more.end());
      }
      ASSERT_EQ(static_cast<int>(spots.size()), level.upper + level.lower);
      for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_EQ(spots[i].x, static_cast<int>(b.x) + b.at[i][0]);
        EXPECT_EQ(spots[i].y, b.at[i][1] + 2 * 28);  // 28 px lower per cell
        EXPECT_EQ(spots[i].rect.left, 160);
      }
      EXPECT_EQ(b.boss->fireFrame, 3);
      plat::headless::SetDrawLog(false);
    }
  }
}

TEST_F(LaterBossBodies, Boss2ShowsOnlyItsRightSightsAndBoss5BothInTurn) {
  Boss2State.x = Boss5State.x = 100;
  Boss2State.y = Boss5State.y = 0;
  Boss2LeftLockPoints[0] = {10, 400, 1, 0};
  Boss2RightLockPoints[0] = {100, 400, 1, 0};
  Boss2RightLockPoints[4] = {140, 400, 1, 0};
  Boss2RightLockPoints[2] = {120, 400, 0, 0};  // not locked: no sight
  plat::headless::SetDrawLog(true);
  DrawBoss2();
  std::vector<LogEntry> sights = BlitsOf(ImgRock1);
  ASSERT_EQ(sights.size(), 2u);
  EXPECT_EQ(sights[0].x, 100);
  EXPECT_EQ(sights[1].x, 140);
  plat::headless::SetDrawLog(false);

  Boss5LeftLockPoints[1] = {10, 400, 1, 0};
  Boss5RightLockPoints[0] = {100, 400, 1, 0};
  Boss5RightLockPoints[1] = {200, 400, 1, 0};
  plat::headless::SetDrawLog(true);
  DrawBoss5();
  sights = BlitsOf(ImgRock1);
  ASSERT_EQ(sights.size(), 3u);
  EXPECT_EQ(sights[0].x, 100);  // right 0, then left 1 and right 1
  EXPECT_EQ(sights[1].x, 10);
  EXPECT_EQ(sights[2].x, 200);
}

struct DefeatCase {
  const char* name;
  void (*defeat)(int nextScene);
  BossState* boss;
  BossExplosionRecord* big;
  BossExplosionRecord* small;
  int width, height;  // the explosions' spread over the body
  float startHitPoints;
  const StageRow* stage;  // the row that fights it
  int nextScene, steps;
  DropShotRecord* pool;  // one of the boss's pools, in flight before the end
};

TEST_F(LaterBossBodies, DefeatsExplodeOverTheBodyStopTheMusicAndOpenTheNextScene) {
  const DefeatCase cases[] = {
      {"Boss2", RunBoss2Defeat, &Boss2State, Boss2BigExplosions, Boss2SmallExplosions, 500, 350, 1000, &kStage2, 5, 60,
       Boss2SplitDropPool},
      {"Boss5", RunBoss5Defeat, &Boss5State, Boss5BigExplosions, Boss5SmallExplosions, 460, 320, 1500, &kStage5, 10, 30,
       Boss5TwinDropOuterPool},
  };
  for (const DefeatCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetBosses();
    SceneNumber = 3;
    StageTimeline = 10500;
    c.boss->x = FieldLeft + 20;
    c.boss->y = 10;
    c.boss->hitPoints = 0;
    c.pool[5] = {0, 0, 100, 300, 0, 250, 0, 1};
    for (int call = 1; call <= 70; ++call) {
      SCOPED_TRACE(call);
      plat::headless::ClearMciCommandLog();
      MidiOpen = 1;
      c.defeat(c.stage->nextScene);
      EXPECT_EQ(c.boss->defeatClock, static_cast<float>(call));
      EXPECT_EQ(MusicStopped(), call > 50 && call < 60);
      for (int i = 0; i < kBossBigExplosions; ++i) {
        EXPECT_GE(c.big[i].x, FieldLeft + 20 - 100);
        EXPECT_LE(c.big[i].x, FieldLeft + 20 - 100 + c.width - 1);
        EXPECT_GE(c.big[i].y, 10);
        EXPECT_LE(c.big[i].y, 10 + c.height - 1);
      }
      for (int i = 0; i < kBossSmallExplosions; ++i) {
        EXPECT_GE(c.small[i].x, FieldLeft + 20 - 40);
        EXPECT_LE(c.small[i].x, FieldLeft + 20 - 40 + c.width - 1);
      }
    }
    EXPECT_EQ(SceneNumber, 3);  // exactly 70 does not end it
    c.defeat(c.stage->nextScene);
    EXPECT_EQ(SceneNumber, c.nextScene);
    EXPECT_EQ(PreviousScene, 0);
    EXPECT_EQ(TransitionState.type, 3);
    EXPECT_EQ(TransitionState.steps, c.steps);
    EXPECT_EQ(TransitionState.counter, c.steps);
    EXPECT_EQ(TransitionState.direction, -1);
    // Both resets: the stage clock, the boss and its pools.
    EXPECT_EQ(StageTimeline, 0);
    EXPECT_EQ(c.boss->hitPoints, c.startHitPoints);
    EXPECT_EQ(c.boss->defeatClock, 0);
    EXPECT_EQ(c.boss->x, -500);
    EXPECT_EQ(c.boss->y, 2550);
    EXPECT_EQ(c.pool[5].active, 0);
    EXPECT_EQ(c.pool[5].y, 2550);
    plat::headless::SetDrawLog(true);
    c.defeat(c.stage->nextScene);  // back at full hit points: nothing
    EXPECT_TRUE(DrawLog().empty());
    plat::headless::SetDrawLog(false);
  }
}

}  // namespace
