// Stage 1's script on the stage-frame runner: what the first frame of a wave
// arms, how many steps the falling kinds make a frame, when the boss comes,
// when it attacks, its counter's wrap and the forced end.
#include <initializer_list>
#include <vector>

#include "enemies/bosses/boss1_state.h"
#include "enemies/enemy_pools.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "game/asset_handles.h"
#include "game/flow_state.h"
#include "game/new_game_reset.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "game/stage_reset.h"
#include "player/ship_state.h"
#include "stages/boss_reset.h"
#include "stages/stage1/stage1_scene.h"
#include "stages/stage_frame.h"
#include "tests/boss_test_support.h"

namespace {

class Stage1Script : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    LoadPictures({{"IMAGE/SZAK10.BMP", {70, 80}},
                  {"IMAGE/SZAK21.BMP", {90, 90}},
                  {"IMAGE/SZAK22.BMP", {90, 90}},
                  {"IMAGE/SZAK6.BMP", {79, 79}},
                  {"IMAGE/BOSS11.BMP", {440, 360}},
                  {"IMAGE/BOS111.BMP", {480, 480}},
                  {"IMAGE/BBAK1B.BMP", {640, 160}},
                  {"IMAGE/ZBAK1B.BMP", {600, 60}}});
    ResetNewGame();
    ResetStageObjects();
    ResetBosses();
    SceneNumber = PreviousScene = 2;
    SceneChanged = 0;
    PlayLevel = 1;
    Difficulty = 1;
    ExtraAttacks = 0;
    Lives = 999;  // no continue prompt in the way
    PlayerX = 190;
    PlayerY = 500;
  }
  // One frame with the stage clock at `t` before it advances.
  static void FrameFrom(float t, float seconds) {
    StageTimeline = t;
    FrameSeconds = seconds;
    RunStageFrame(kStage1);
  }
  // Shots of the boss's patterns in flight.
  static int BossShotsFlying() {
    int n = 0;
    for (int r = 0; r < kBoss1Shots.count; ++r) {
      const ShotPoolRow& row = kBoss1Shots.rows[r];
      for (int k = 0; k < row.count; ++k) {
        if (row.kind == ShotRecordKind::Drop) n += row.start.drop[k].active != 0 ? 1 : 0;
        if (row.kind == ShotRecordKind::Aimed) n += row.start.aimed[k].active != 0 ? 1 : 0;
      }
    }
    return n;
  }
  static bool FanTimersAre(int value) {
    for (const AimedShotRecord& r : Boss1AimedFan1Pool) {
      if (r.timer != value) return false;
    }
    return true;
  }
};

// The frame on which the clock passes a wave's start arms every slot of the
// kind where it enters; the kind's Draw has run before, so the ships show
// only from the next frame on.
TEST_F(Stage1Script, TheFirstFrameOfAWaveArmsEverySlotAtItsEntry) {
  struct Case {
    const char* kind;
    float from;
    EnemyRecord* pool;
    int slots;
    bool fixedX;
    float x, y;
    const int* picture;
  } cases[] = {
      {"JetDropper", 120, JetDropperPool, 3, false, 0, -80, &ImgSzak10},
      {"JetDropper again", 250, JetDropperPool, 3, false, 0, -80, &ImgSzak10},
      {"SideDiverLeft", 550, SideDiverLeftPool, 2, true, -90, 60, &ImgSzak21},
      {"SideDiverRight", 550, SideDiverRightPool, 2, true, 440, 60, &ImgSzak22},
      {"TrackerA", 650, TrackerAPool, 3, false, 0, -80, &ImgSzak6},
      {"TrackerB", 750, TrackerBPool, 3, false, 0, -80, &ImgSzak6},
      {"SlowDropper", 1150, SlowDropperPool, 3, false, 0, -80, &ImgSzak6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ResetStageObjects();
    FrameFrom(c.from, 0);  // at the start itself the open window holds nothing
    for (int k = 0; k < c.slots; ++k) EXPECT_EQ(c.pool[k].alive, 0);

    plat::headless::SetDrawLog(true);
    FrameFrom(c.from - 0.01f, 0.001f);  // the clock passes the start
    EXPECT_TRUE(BlitsOf(*c.picture).empty());
    for (int k = 0; k < c.slots; ++k) {
      EXPECT_EQ(c.pool[k].alive, 1);
      EXPECT_EQ(c.pool[k].y, c.y);
      if (c.fixedX) {
        EXPECT_EQ(c.pool[k].x, c.x);
      }
    }

    plat::headless::SetDrawLog(false);
    plat::headless::SetDrawLog(true);
    FrameSeconds = 0.05f;  // every kind comes at least 2 px into view
    RunStageFrame(kStage1);
    EXPECT_EQ(BlitsOf(*c.picture).size(), static_cast<size_t>(c.slots));
    plat::headless::SetDrawLog(false);
  }
}

// Jet droppers make two steps every frame; slow droppers three inside their
// two waves and one outside them.
TEST_F(Stage1Script, FallingKindsStepTwiceOrThreeTimesAFrameWhereTheScriptSays) {
  struct Case {
    const char* kind;
    EnemyRecord* ship;
    float t;
    int steps;
  } cases[] = {
      {"JetDropper outside its waves", &JetDropperPool[0], 500, 2},
      {"JetDropper inside its wave", &JetDropperPool[0], 300, 2},
      {"SlowDropper in its first wave", &SlowDropperPool[0], 850, 3},
      {"SlowDropper between its waves", &SlowDropperPool[0], 950, 1},
      {"SlowDropper in its second wave", &SlowDropperPool[0], 1170, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ResetStageObjects();
    EnemyRecord& ship = *c.ship;
    ship.alive = 1;
    ship.x = 100;
    ship.y = 100;
    ship.vy = 100;  // 2 px in a frame of 0.02 s
    FrameFrom(c.t, 0.02f);
    EXPECT_NEAR(ship.y, 100 + 2 * c.steps, 1e-3);
  }
}

// The boss comes on the first frame with the clock above 1100: its move puts
// the flyby below the field and starts its clock.
TEST_F(Stage1Script, TheBossStaysParkedUntilTheClockPasses1100) {
  FrameFrom(1100, 0);
  EXPECT_EQ(Boss1State.moveClock, 0);
  EXPECT_EQ(Boss1Flyby.y, 2550);
  EXPECT_EQ(Boss1State.x, -500);

  FrameFrom(1100, 0.05f);  // T 1101, move clock 0.5
  EXPECT_FLOAT_EQ(Boss1State.moveClock, 0.5f);
  EXPECT_EQ(Boss1Flyby.y, 600);
  EXPECT_EQ(Boss1State.x, -500);  // the boss itself is placed from clock 60
}

// At 1010 hit points or more the attack counter stands still and no pattern
// is armed, however long the boss holds; the first frame below the bound
// counts 1, which runs the first fan's and the side streams' schedules.
TEST_F(Stage1Script, ABossAtFullHitPointsNeverAttacks) {
  for (float hitPoints : {1020.0f, 1010.0f}) {
    SCOPED_TRACE(hitPoints);
    ResetStageObjects();
    ResetBosses();
    Boss1State.hitPoints = hitPoints;
    StageTimeline = 1101;
    FrameSeconds = 0.1f;
    for (int frame = 0; frame < 300; ++frame) RunStageFrame(kStage1);  // 30 s: entered, held, quiet
    EXPECT_EQ(Boss1State.y, 0);                                        // at its hold
    EXPECT_EQ(Boss1State.attackCounter, 0);
    EXPECT_EQ(BossShotsFlying(), 0);
    EXPECT_EQ(Boss1SpinStream3Counter, 0);
    EXPECT_TRUE(FanTimersAre(0));
  }

  Boss1State.hitPoints = 1009.5f;
  RunStageFrame(kStage1);
  EXPECT_EQ(Boss1State.attackCounter, 1);
  EXPECT_TRUE(FanTimersAre(1));           // from the window "up to 200"
  EXPECT_EQ(Boss1SpinStream3Counter, 1);  // from the window "up to 3000"
  EXPECT_EQ(Boss1SpinStream5Counter, 1);
  EXPECT_EQ(Boss1SpinStream1Counter, 0);  // its window opens at 1400
}

// Counter 4300 still runs the windows that reach it, then goes back to 0; the
// next attack frame counts 1. The patterns' own timers are not touched.
TEST_F(Stage1Script, TheAttackCounterWrapsAt4300AndThePatternTimersRunOn) {
  Boss1State.hitPoints = 500;
  Boss1State.attackCounter = 4299;
  Boss1SpinStream1Counter = 100;
  Boss1SpinStream4Counter = 200;
  Boss1SpinStream3Counter = 50;
  for (AimedShotRecord& r : Boss1AimedFan1Pool) r.timer = 77;

  FrameFrom(2000, 1.0f / 60);
  EXPECT_EQ(Boss1State.attackCounter, 0);
  EXPECT_EQ(Boss1SpinStream1Counter, 101);  // 1400 to 4300
  EXPECT_EQ(Boss1SpinStream4Counter, 201);  // 2000 to 4300
  EXPECT_EQ(Boss1SpinStream3Counter, 50);   // up to 3000: not at 4300
  EXPECT_TRUE(FanTimersAre(77));

  RunStageFrame(kStage1);
  EXPECT_EQ(Boss1State.attackCounter, 1);
  EXPECT_EQ(Boss1SpinStream1Counter, 101);
  EXPECT_EQ(Boss1SpinStream3Counter, 51);
  EXPECT_TRUE(FanTimersAre(78));
}

// From T 10000 the hit points go to 0 and the script runs the defeat itself:
// once on that frame (the body's own ran while the boss still lived), then
// twice a frame, each run with its explosion sound and its clock step.
TEST_F(Stage1Script, TheForcedEndRunsTheDefeatTwiceAFrame) {
  Boss1State.hitPoints = 1020;
  FrameFrom(9999, 0.05f);  // T 10000, each defeat run adds 0.5
  EXPECT_EQ(Boss1State.hitPoints, 0);
  EXPECT_FLOAT_EQ(Boss1State.defeatClock, 0.5f);

  plat::headless::SetDrawLog(true);
  RunStageFrame(kStage1);
  EXPECT_FLOAT_EQ(Boss1State.defeatClock, 1.5f);
  EXPECT_EQ(SoundsOf(SndBom), 2);
}

// FrameSeconds never exceeds 0.1 s, so the clock moves at most 2 units a frame
// and the defeat, at 2 units of its clock a frame, ends the stage long before
// the boss window closes at 10100: the longest frames cannot strand the stage.
TEST_F(Stage1Script, FramesOfATenthOfASecondStillEndTheStage) {
  // The first frame at or past 10000 runs the defeat once (its clock at 1),
  // every later one twice (+2): the clock passes 70 on the 35th frame after.
  struct Case {
    float start;
    int frames;  // until the scene changes
    float lastT;
  } cases[] = {{9990, 5 + 35, 10070}, {9999, 1 + 35, 10071}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    ResetStageObjects();
    ResetBosses();
    SceneNumber = 2;
    StageTimeline = c.start;
    FrameSeconds = 0.1f;
    int frames = 0;
    float lastT = 0;
    while (SceneNumber == 2 && frames < 100) {
      RunStageFrame(kStage1);
      ++frames;
      if (SceneNumber == 2) lastT = StageTimeline;
    }
    EXPECT_EQ(SceneNumber, 3);
    EXPECT_EQ(frames, c.frames);
    EXPECT_FLOAT_EQ(lastT + 2, c.lastT);  // the clock of the frame that ended the stage
    EXPECT_EQ(StageTimeline, 0);          // the reset ran
  }
}

// A jet dropper whose explosion shows its last cell in a frame's Draw is free
// by the time that frame's waves run: with W4 (250-400) open, SpawnJetDropper
// arms the slot again at once, at y -80; with no window open it stays free.
TEST_F(Stage1Script, AShipFreedByItsLastExplosionCellIsArmedAgainInTheSameFrameInsideItsWindow) {
  struct Case {
    float t;
    bool armedAgain;
  } cases[] = {{300, true}, {460, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ResetStageObjects();
    for (EnemyRecord& ship : JetDropperPool) {
      ship.alive = 1;
      ship.x = 100;
      ship.y = 100;
    }
    EnemyRecord& ship = JetDropperPool[1];
    ship.dying = 1;
    ship.explosionPass = 1;
    ship.explosionFrame = 9;  // the last cell of the second pass
    FrameFrom(c.t, 0);
    EXPECT_EQ(ship.alive, c.armedAgain ? 1 : 0);
    EXPECT_EQ(ship.dying, 0);
    EXPECT_EQ(ship.explosionPass, 0);
    EXPECT_EQ(ship.y, c.armedAgain ? -80.0f : 2550.0f);
    EXPECT_EQ(JetDropperPool[0].y, 100.0f);  // live ships are left alone
  }
}

}  // namespace
