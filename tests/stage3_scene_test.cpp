// The stage-3 frame: no set-up of its own, music, clock, power-up windows, the
// boss phase and its attack windows, and the crossers' and sweepers' drop
// shots that Difficulty 1 fires but only extra attacks move.
#include "stages/stage3/stage3_scene.h"

#include <string>

#include "enemies/bosses/boss3_state.h"
#include "enemies/kind_shot_pools.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "game/stage_reset.h"
#include "platform/audio.h"
#include "player/power_up_state.h"
#include "player/ship_state.h"
#include "stages/boss_reset.h"
#include "stages/stage_frame.h"
#include "tests/pixel_fixture.h"

namespace {

class Stage3Scene : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    ResetStageObjects();
    ResetBosses();
    SceneNumber = PreviousScene = 5;
    SceneChanged = 0;
    FrameSeconds = 0.0f;
    PlayLevel = 1;
    Difficulty = 1;
    ExtraAttacks = 0;
    Lives = 999;  // no continue prompt in the way
    PlayerX = 190;
    PlayerY = 450;
    PlayerAlive = 1;
  }
};

TEST_F(Stage3Scene, TheFirstFrameSetsNothingUpThenMusicAndClockRunAtSixteen) {
  // A pause that is still up when the scene begins holds it.
  Paused = 1;
  SceneChanged = 1;
  FrameSeconds = 0.5f;
  int presents = plat::headless::PresentCount();
  RunStageFrame(kStage3);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(StageTimeline, 0.0f);
  EXPECT_EQ(StageMusicCounter, 0);
  EXPECT_EQ(plat::headless::PresentCount(), presents);

  Paused = 0;
  RunStageFrame(kStage3);
  RunStageFrame(kStage3);
  EXPECT_FLOAT_EQ(StageTimeline, 16.0f);
  EXPECT_EQ(StageMusicCounter, 2);
  EXPECT_EQ(plat::headless::PresentCount(), presents + 2);
  int opened = 0;
  for (const std::string& c : plat::headless::MciCommandLog())
    opened += c.find("open") != std::string::npos && c.find("ZKMG3.MID") != std::string::npos;
  EXPECT_EQ(opened, 1);

  // The continue prompt answered with Y.
  ContinuePromptUp = 1;
  Paused = 1;
  LastKey = 'Y';
  BombStock = 0;
  RunStageFrame(kStage3);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(Lives, 111);
}

TEST_F(Stage3Scene, PowerUpWindowsAreClosedAtBothEnds) {
  struct Case {
    float t;
    bool released;
  } cases[] = {{99.9f, false}, {100, true},  {550, true},  {550.1f, false}, {800, true},
               {950, false},   {1000, true}, {1050, true}, {1050.1f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    PowerUp = {-500, 2550, 0, 0, 0};
    StageTimeline = c.t;
    RunStageFrame(kStage3);
    EXPECT_EQ(PowerUp.active == 1, c.released);
  }
}

TEST_F(Stage3Scene, TheBossRunsInsideItsWindowAttacksBelow780AndIsForcedDownFrom11000) {
  // Frames of 1/64 s: the clock gains 0.25 before the windows are tested.
  FrameSeconds = 1.0f / 64;
  struct Case {
    float t;
    int level;
    float hitPoints;
    int counterBefore;
    bool moved;
    int counterAfter;
    float hitPointsAfter;
  } cases[] = {
      {1469.75f, 1, 500, 0, false, 0, 500},   // 1470: the window is open
      {1470, 1, 500, 0, true, 1, 500},        //
      {2000, 1, 780, 0, true, 0, 780},        // not below the bound yet
      {2000, 1, 779.5f, 0, true, 1, 779.5f},  //
      {2000, 1, 0, 7, true, 7, 0},            // a defeated boss stops counting
      {2000, 1, 500, 4898, true, 4899, 500},  //
      {2000, 1, 500, 4899, true, 0, 500},     // 4900 wraps to 0
      {2000, 3, 500, 4899, true, 0, 500},     // at level 3 too
      {10999.5f, 1, 500, 0, true, 1, 500},    // 10999.75
      {10999.75f, 1, 500, 0, true, 1, 0},     // 11000: forced down
      {11099.75f, 1, 500, 0, false, 0, 500},  // 11100: the window is shut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    SCOPED_TRACE(c.counterBefore);
    ResetBosses();
    StageTimeline = c.t;
    PlayLevel = c.level;
    Boss3State.hitPoints = c.hitPoints;
    Boss3State.attackCounter = c.counterBefore;
    RunStageFrame(kStage3);
    EXPECT_EQ(Boss3State.moveClock > 0, c.moved);
    EXPECT_EQ(Boss3State.attackCounter, c.counterAfter);
    EXPECT_EQ(Boss3State.hitPoints, c.hitPointsAfter);
    // The defeat runs once: from the boss's draw when its hit points were
    // already gone, or from the forced end after the draw.
    EXPECT_FLOAT_EQ(Boss3State.defeatClock, c.hitPointsAfter > 0 ? 0 : 10.0f / 64);
  }
}

// One letter per pattern whose first call the frame made: a small fan 22,
// b bending stream 1, c fast stream 25, d fast stream 27, e slow stream 18,
// f whip 1, g whip 3, h curving stream 1, i large fan 1, j large fan 5,
// k large fan 19.
std::string PatternsCalled() {
  const bool called[] = {
      Boss3AimedFan22Pool[0].timer > 0,      Boss3BendStream1Pool[0].active != 0,
      Boss3AimedStream25Pool[0].active != 0, Boss3AimedStream27Pool[0].active != 0,
      Boss3AimedStream18Pool[0].active != 0, Boss3Whip1Pool[0].active != 0,
      Boss3Whip3Pool[0].active != 0,         Boss3CurveStream1Counter > 0,
      Boss3AimedFan1Pool[0].timer > 0,       Boss3AimedFan5Pool[0].timer > 0,
      Boss3AimedFan19Pool[0].timer > 0,
  };
  std::string s;
  for (int i = 0; i < static_cast<int>(sizeof called); ++i)
    if (called[i]) s += static_cast<char>('a' + i);
  return s;
}

TEST_F(Stage3Scene, AttackWindowsHoldTheAdvancedCounterWithBothEndsIn) {
  struct Case {
    int counter;  // after the frame's advance
    int extra;
    const char* called;
  } cases[] = {
      {29, 0, ""},     {30, 0, "a"},   {60, 0, "a"},    {61, 0, ""},      {100, 0, "b"},     {160, 0, "bc"},
      {200, 0, "bc"},  {201, 0, ""},   {250, 0, "e"},   {280, 0, "e"},    {300, 0, "d"},     {300, 1, "ad"},
      {380, 0, "cd"},  {401, 1, "cd"}, {500, 0, "acd"}, {510, 0, "ae"},   {600, 0, "f"},     {750, 0, "f"},
      {751, 0, ""},    {950, 0, "b"},  {1000, 0, "bd"}, {1050, 0, "bcd"}, {1200, 0, "bcde"}, {1250, 0, "efg"},
      {1500, 0, "fg"}, {1501, 0, ""},  {1510, 0, "h"},  {1900, 0, "h"},   {1919, 0, ""},     {1920, 0, "i"},
      {3120, 0, "k"},  {3519, 0, ""},  {3520, 0, "j"},  {4720, 0, "j"},   {4900, 0, "j"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    SCOPED_TRACE(c.extra);
    ResetBosses();
    // A still boss over the ship; no time passes, so nothing moves.
    Boss3State.x = FieldLeft + 0;
    Boss3State.y = 0;
    Boss3State.hitPoints = 500;
    Boss3State.attackCounter = c.counter - 1;
    StageTimeline = 2000;
    ExtraAttacks = c.extra;
    RunStageFrame(kStage3);
    EXPECT_EQ(PatternsCalled(), c.called);
    EXPECT_EQ(Boss3State.attackCounter, c.counter == 4900 ? 0 : c.counter);
  }
}

TEST_F(Stage3Scene, FirstDropShotsFireAtDifficulty1ButOnlyExtraAttacksMoveThem) {
  FrameSeconds = 1.0f / 64;
  // Left crosser's first and second drop, right crosser's first and second,
  // left sweeper's first and second: armed after one frame of the wave.
  struct Case {
    float t;
    int difficulty, extra;
    const char* armed;  // L1 L2 R1 R2 S1 S2, 1 armed
  } cases[] = {
      {380, 1, 0, "101011"}, {380, 2, 0, "000001"}, {380, 1, 1, "111111"},  {380, 2, 1, "010101"},
      {950, 1, 0, "101111"}, {950, 2, 0, "000101"}, {1300, 1, 0, "101111"}, {1300, 2, 1, "010101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "T " << c.t << ", Difficulty " << c.difficulty << ", extra " << c.extra);
    ResetStageObjects();
    ResetBosses();
    Lives = 999;
    StageTimeline = c.t;
    Difficulty = c.difficulty;
    ExtraAttacks = c.extra;
    RunStageFrame(kStage3);
    const DropShotRecord* shots[] = {&CrosserLeftDropShot1Pool[0],  &CrosserLeftDropShot2Pool[0],
                                     &CrosserRightDropShot1Pool[0], &CrosserRightDropShot2Pool[0],
                                     &SweeperLeftDropShot1Pool[0],  &SweeperLeftDropShot2Pool[0]};
    std::string armed;
    for (const DropShotRecord* s : shots) armed += s->active != 0 ? '1' : '0';
    EXPECT_EQ(armed, c.armed);

    // The next frame: a first drop stands where it was armed without extra
    // attacks, and moves twice with them; a second drop moves once, or twice.
    const DropShotRecord before[] = {*shots[0], *shots[1], *shots[4], *shots[5]};
    const DropShotRecord* after[] = {shots[0], shots[1], shots[4], shots[5]};
    RunStageFrame(kStage3);
    const int moves[] = {c.extra ? 2 : 0, c.extra ? 2 : 1, c.extra ? 2 : 0, c.extra ? 2 : 1};
    for (int k = 0; k < 4; ++k) {
      if (before[k].active == 0) continue;
      SCOPED_TRACE(k);
      EXPECT_FLOAT_EQ(after[k]->y, before[k].y + moves[k] * before[k].vy / 64);
    }
  }
}

}  // namespace
