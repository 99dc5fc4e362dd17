// The stage-2 frame: no set-up of its own on the first frame, the music, the
// boss window, the attack counter's bound and wrap at levels 1 and 3, windows
// that meet running twice, the forced end and the jet carriers' drops drawn
// before they move.
#include <string>

#include "enemies/bosses/boss2_state.h"
#include "enemies/kind_shot_pools.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "game/stage_reset.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "platform/headless_log.h"
#include "stages/boss_reset.h"
#include "stages/stage2/stage2_scene.h"
#include "stages/stage_frame.h"
#include "tests/pixel_fixture.h"

namespace {

class Stage2Frame : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    ResetStageObjects();
    ResetBosses();
    SceneNumber = PreviousScene = 3;
    SceneChanged = 0;
    FrameSeconds = 0.0f;  // the clocks stay where a case puts them
    PlayLevel = 1;
    Difficulty = 1;
    ExtraAttacks = 0;
    Lives = 999;  // no continue prompt in the way
  }

  // One frame of the boss phase with the attack counter at `counter` before it.
  static void AttackFrame(int counter, float hitPoints = 500) {
    StageTimeline = 2000;
    Boss2State.hitPoints = hitPoints;
    Boss2State.attackCounter = counter;
    RunStageFrame(kStage2);
  }

  static int MidiOpens() {
    int opens = 0;
    for (const std::string& c : plat::headless::MciCommandLog()) {
      if (c.find("open") != std::string::npos && c.find("ZKMG2.MID") != std::string::npos) ++opens;
    }
    return opens;
  }
};

// The stage keeps what the last reset left: a pause carried into its first
// frame stays, where stage 1 would clear it.
TEST_F(Stage2Frame, FirstFrameDoesNoSetUpAndTheMusicStartsOnTheFirstUnpausedFrame) {
  SceneChanged = 1;
  Paused = 1;
  FrameSeconds = 0.5f;
  int presents = plat::headless::PresentCount();
  RunStageFrame(kStage2);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(StageMusicCounter, 0);
  EXPECT_FLOAT_EQ(StageTimeline, 0.0f);
  EXPECT_EQ(plat::headless::PresentCount(), presents);
  EXPECT_EQ(MidiOpens(), 0);

  Paused = 0;
  RunStageFrame(kStage2);
  EXPECT_EQ(StageMusicCounter, 1);
  EXPECT_FLOAT_EQ(StageTimeline, 9.0f);  // 18 units a second
  EXPECT_EQ(plat::headless::PresentCount(), presents + 1);
  EXPECT_EQ(MidiOpens(), 1);
  RunStageFrame(kStage2);
  EXPECT_EQ(StageMusicCounter, 2);
  EXPECT_EQ(MidiOpens(), 1);
}

TEST_F(Stage2Frame, TheContinueGivesFiveBombs) {
  Paused = 1;
  ContinuePromptUp = 1;
  LastKey = 'Y';
  BombStock = 0;
  Lives = 0;
  RunStageFrame(kStage2);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(Lives, 111);
}

// The boss's first move puts its flyby at the bottom of the field; outside
// the open window the boss stays untouched.
TEST_F(Stage2Frame, TheBossPhaseIsOpenAtBothEnds) {
  struct Case {
    float t;
    bool runs;
  } cases[] = {{1060, false}, {1060.5f, true}, {11099, true}, {11100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ResetBosses();
    StageTimeline = c.t;
    RunStageFrame(kStage2);
    EXPECT_EQ(Boss2Flyby.y, c.runs ? 600.0f : 2550.0f);
  }
}

// The counter moves only while 0 < hit points < 980, so an unhurt boss never
// attacks and a beaten one stops.
TEST_F(Stage2Frame, TheAttackCounterAdvancesOnlyBelow980HitPointsAndAbove0) {
  struct Case {
    float hitPoints;
    int after;
  } cases[] = {{1000, 5}, {980, 5}, {979.5f, 6}, {0.5f, 6}, {0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitPoints);
    AttackFrame(5, c.hitPoints);
    EXPECT_EQ(Boss2State.attackCounter, c.after);
  }
}

// Levels 1 and 2 wrap after the frame that reaches 2300, level 3 after 3710;
// the level-3 rows run only at level 3, even where the counter meets them.
TEST_F(Stage2Frame, TheCounterWrapsAt2300OrAt3710OnLevel3) {
  struct Case {
    int level, before, after;
    int fan1, fan6, heavy1, heavy2;  // cycle timers after the frame
  } cases[] = {
      {1, 1319, 1320, 1, 0, 0, 0}, {3, 1319, 1320, 1, 0, 1, 0}, {1, 2299, 0, 0, 1, 0, 0},    {2, 2299, 0, 0, 1, 0, 0},
      {3, 2299, 2300, 0, 1, 1, 1}, {3, 2719, 2720, 1, 0, 0, 0}, {3, 3699, 3700, 0, 1, 0, 0}, {3, 3709, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    SCOPED_TRACE(c.level);
    ResetBosses();
    PlayLevel = c.level;
    AttackFrame(c.before);
    EXPECT_EQ(Boss2State.attackCounter, c.after);
    EXPECT_EQ(Boss2AimedFan1Pool[0].timer, c.fan1);
    EXPECT_EQ(Boss2AimedFan6Pool[0].timer, c.fan6);
    EXPECT_EQ(Boss2HeavyDrop1Pool[0].timer, c.heavy1);
    EXPECT_EQ(Boss2HeavyDrop2Pool[0].timer, c.heavy2);
  }
}

// After a wrap the next frame counts 1, which fires the small spreads from
// the boss holding at the top of the field.
TEST_F(Stage2Frame, TheSmallSpreadsFireOnTheFirstCountAfterTheWrap) {
  Boss2State.moveClock = 150;
  AttackFrame(2299);
  ASSERT_EQ(Boss2State.attackCounter, 0);
  EXPECT_EQ(Boss2SmallSpread9Pool[0].active, 0);
  AttackFrame(0);
  EXPECT_EQ(Boss2State.attackCounter, 1);
  EXPECT_EQ(Boss2SmallSpread1Pool[0].active, 1);
  EXPECT_EQ(Boss2SmallSpread9Pool[3].active, 1);
}

// Where two windows of one family meet, its schedule runs twice that frame.
TEST_F(Stage2Frame, RowsWhereWindowsMeetRunTwice) {
  struct Case {
    int counter;  // after the advance
    int volley1, volley2, volley3, volley4, volley5, wideLeft, ringLeft;
  } cases[] = {
      {249, 0, 1, 1, 1, 1, 0, 0}, {250, 0, 2, 2, 2, 2, 0, 0}, {251, 0, 1, 1, 1, 1, 0, 0},
      {500, 1, 1, 1, 0, 0, 0, 1}, {700, 0, 2, 2, 0, 0, 1, 0}, {750, 0, 1, 1, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    ResetBosses();
    AttackFrame(c.counter - 1);
    EXPECT_EQ(Boss2ArcVolley1Pool[0].timer, c.volley1);
    EXPECT_EQ(Boss2ArcVolley2Pool[0].timer, c.volley2);
    EXPECT_EQ(Boss2ArcVolley3Pool[0].timer, c.volley3);
    EXPECT_EQ(Boss2ArcVolley4Pool[0].timer, c.volley4);
    EXPECT_EQ(Boss2ArcVolley5Pool[0].timer, c.volley5);
    EXPECT_EQ(Boss2WideArcVolleyLeftPool[0].timer, c.wideLeft);
    EXPECT_EQ(Boss2AimedRingLeftPool[0].timer, c.ringLeft);
  }
}

// From T 11000 the stage beats the boss itself; once the boss's own draw
// runs the defeat too, its clock goes twice as fast. The defeat's reset puts
// the stage clock back to 0, so the scene changes once.
TEST_F(Stage2Frame, TheForcedEndRunsTheDefeatBesideTheBossDraw) {
  FrameSeconds = 0.1f;  // 1.8 stage units and 1 defeat unit a call
  StageTimeline = 10990;
  Boss2State.hitPoints = 500;
  RunStageFrame(kStage2);
  EXPECT_EQ(Boss2State.hitPoints, 500);

  StageTimeline = 11000;
  RunStageFrame(kStage2);
  EXPECT_EQ(Boss2State.hitPoints, 0);
  EXPECT_FLOAT_EQ(Boss2State.defeatClock, 1.0f);
  RunStageFrame(kStage2);
  EXPECT_FLOAT_EQ(Boss2State.defeatClock, 3.0f);

  Boss2State.defeatClock = 69.5f;
  RunStageFrame(kStage2);
  EXPECT_EQ(SceneNumber, 5);
  EXPECT_FLOAT_EQ(StageTimeline, 0.0f);
  EXPECT_FLOAT_EQ(Boss2State.defeatClock, 0.0f);
  EXPECT_EQ(Boss2State.hitPoints, 1000);
}

// The jet carriers' drops are drawn where they stood and then moved (twice
// with the extra attacks); other drops are moved and then drawn.
TEST_F(Stage2Frame, JetCarrierDropsAreDrawnBeforeTheyMove) {
  struct Case {
    int extra;
    float carrierY;
  } cases[] = {{0, 336}, {1, 351}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    ExtraAttacks = c.extra;
    FrameSeconds = 0.1f;
    StageTimeline = 10;  // before every wave
    JetCarrierDropShot1Pool[0] = {0, 0, 123, 321, 0, 150, 0, 1};
    CrosserLeftDropShot1Pool[0] = {0, 0, 223, 321, 0, 150, 0, 1};
    plat::headless::SetDrawLog(true);
    RunStageFrame(kStage2);
    bool carrierBefore = false, crosserBefore = false, crosserAfter = false;
    for (const plat::headless::LogEntry& e : plat::headless::DrawLog()) {
      if (e.kind != plat::headless::LogKind::kBlit) continue;
      carrierBefore = carrierBefore || (e.x == 123 && e.y == 321);
      crosserBefore = crosserBefore || (e.x == 223 && e.y == 321);
      crosserAfter = crosserAfter || (e.x == 223 && e.y == 336);
    }
    plat::headless::SetDrawLog(false);
    EXPECT_TRUE(carrierBefore);
    EXPECT_FALSE(crosserBefore);
    EXPECT_TRUE(crosserAfter);
    EXPECT_EQ(JetCarrierDropShot1Pool[0].y, c.carrierY);
  }
}

}  // namespace
