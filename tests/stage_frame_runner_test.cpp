// The stage-frame runner over a test row whose calls write one letter each:
// windows, play-mode conditions, the boss phase and the per-stage player step.
#include <string>

#include "enemies/bosses/boss1_state.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "player/bomb_state.h"
#include "player/shot_state.h"
#include "stages/stage_frame.h"
#include "tests/pixel_fixture.h"

namespace {

std::string g_calls;

template <char C>
void Note() {
  g_calls += C;
}

int g_defeatScene = -1;
void NoteDefeat(int nextScene) {
  g_calls += 'X';
  g_defeatScene = nextScene;
}

constexpr PlayCondition kAlways = PlayCondition::kAlways;

// M move, D draw, x extra move (ExtraAttacks 1), S spawn, f fire unless
// ExtraAttacks 1; B boss move, W boss draw, X defeat (after the draw and
// again at the forced end), a and c attacks;
// b boss shot, e enemy shot, d second enemy move (Difficulty not 1);
// s salvo (PlayLevel 3), h homing move.
constexpr StageCall kKinds[] = {
    {Note<'M'>, kAlways}, {Note<'M'>, kAlways}, {Note<'D'>, kAlways}, {Note<'x'>, PlayCondition::kExtraAttacks1}};
constexpr StageCall kWave[] = {{Note<'S'>, kAlways}, {Note<'f'>, PlayCondition::kExtraAttacksNot1}};
constexpr StageStep kEnemies[] = {EveryFrame(Calls(kKinds)), During(120, 170, Calls(kWave))};
constexpr StageCall kAttackA[] = {{Note<'a'>, kAlways}};
constexpr StageCall kAttackC[] = {{Note<'c'>, kAlways}};
constexpr AttackWindow kAttacks[] = {{1, 1, Calls(kAttackA)}, {3, 4, Calls(kAttackC)}};
constexpr StageCall kBossShots[] = {{Note<'b'>, kAlways}};
constexpr StageCall kEnemyShots[] = {{Note<'e'>, kAlways}, {Note<'d'>, PlayCondition::kDifficultyNot1}};
constexpr StageCall kHoming[] = {{Note<'s'>, PlayCondition::kPlayLevel3}, {Note<'h'>, kAlways}};
constexpr BackdropDraw kNoBackdrop[] = {Stars(80, 80)};

StageRow TestRow() {
  return {
      "MIDI/ZKMG1.MID",
      20,
      FirstFrame::kSetUp,
      3,
      {Backdrop(kNoBackdrop), Backdrop(kNoBackdrop)},
      BossPhase(&kBoss1Info, Note<'B'>, Note<'W'>, NoteDefeat)
          .In(1100, 10100)
          .AttacksBelow(1010)
          .WrapsAt(4)
          .WrapsFromLevelAt(3, 5)
          .Attacks(kAttacks)
          .ForcedEnd(10000, 10100),
      3,  // the next scene
      Steps(kEnemies),
      {nullptr, 0},
      PowerUpOrder::kDrawThenMove,
      Calls(kBossShots),
      Calls(kEnemyShots),
      SidePanels::kNone,
      BombSchedule::kAfterFireA,
      Calls(kHoming),
      LockOnBlock::kRuns,
  };
}

class StageFrameRunner : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    SceneNumber = PreviousScene = 2;
    SceneChanged = 0;
    FrameSeconds = 0.0f;  // the clock stays where a case puts it
    Lives = 999;
    PlayLevel = 1;
    Difficulty = 1;
    ExtraAttacks = 0;
    g_calls.clear();
  }
};

TEST_F(StageFrameRunner, WalksTheRowInFrameOrderUnderItsWindowsAndConditions) {
  struct Case {
    float t;
    int extra, difficulty, level;
    float hitPoints;
    int counterBefore;
    const char* calls;
    int counterAfter;
    float hitPointsAfter;
  } cases[] = {
      // The wave's open window and the play-mode conditions.
      {120, 0, 1, 1, 1020, 0, "MMDbeh", 0, 1020},
      {120.5f, 0, 1, 1, 1020, 0, "MMDSfbeh", 0, 1020},
      {169.9f, 1, 2, 3, 1020, 0, "MMDxSbedsh", 0, 1020},
      {170, 0, 1, 1, 1020, 0, "MMDbeh", 0, 1020},
      // The boss window is open; the attack step waits for the hit points to
      // fall below its bound and stops again at 0.
      {1100, 0, 1, 1, 1000, 0, "MMDbeh", 0, 1000},
      {1100.5f, 0, 1, 1, 1010, 0, "BWXMMDbeh", 0, 1010},
      {2000, 0, 1, 1, 1009, 0, "BWXaMMDbeh", 1, 1009},
      {2000, 0, 1, 1, 0, 2, "BWXMMDbeh", 2, 0},
      // Closed attack windows on the new count, then the wrap (5 at level 3).
      {2000, 0, 1, 1, 500, 2, "BWXcMMDbeh", 3, 500},
      {2000, 0, 1, 1, 500, 3, "BWXcMMDbeh", 0, 500},
      {2000, 0, 1, 3, 500, 3, "BWXcMMDbesh", 4, 500},
      {2000, 0, 1, 3, 500, 4, "BWXMMDbesh", 0, 500},
      // The forced end: hit points to 0 and the defeat again, after the attack step.
      {10000, 0, 1, 1, 500, 0, "BWXaXMMDbeh", 1, 0},
      {10099.9f, 0, 1, 1, 0, 0, "BWXXMMDbeh", 0, 0},
      {10100, 0, 1, 1, 500, 0, "MMDbeh", 0, 500},
  };
  const StageRow row = TestRow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    StageTimeline = c.t;
    ExtraAttacks = c.extra;
    Difficulty = c.difficulty;
    PlayLevel = c.level;
    Boss1State.hitPoints = c.hitPoints;
    Boss1State.attackCounter = c.counterBefore;
    g_calls.clear();
    g_defeatScene = -1;
    RunStageFrame(row);
    EXPECT_EQ(g_calls, c.calls);
    if (g_calls.find('X') != std::string::npos) {
      EXPECT_EQ(g_defeatScene, row.nextScene);
    }
    EXPECT_EQ(Boss1State.attackCounter, c.counterAfter);
    EXPECT_EQ(Boss1State.hitPoints, c.hitPointsAfter);
  }
}

TEST_F(StageFrameRunner, HitPointWindowsRunAfterTheAttackWindowsAndBeforeTheWrap) {
  static constexpr StageCall kBand[] = {{Note<'p'>, kAlways}};
  static constexpr AttackWindow kBands[] = {{400, 500, Calls(kBand)}};
  StageRow row = TestRow();
  row.boss.hitPointWindows = Attacks(kBands);
  StageTimeline = 2000;
  struct Case {
    float hitPoints;
    const char* calls;
  } cases[] = {{500, "BWXcpMMDbeh"}, {500.5f, "BWXcMMDbeh"}, {400, "BWXcpMMDbeh"}, {399.9f, "BWXcMMDbeh"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitPoints);
    Boss1State.hitPoints = c.hitPoints;
    Boss1State.attackCounter = 3;
    g_calls.clear();
    RunStageFrame(row);
    EXPECT_EQ(g_calls, c.calls);
    EXPECT_EQ(Boss1State.attackCounter, 0);
  }
}

TEST_F(StageFrameRunner, ABossWithoutABodyHasNoPhase) {
  StageRow row = TestRow();
  row.boss.move = nullptr;
  StageTimeline = 10050;
  Boss1State.hitPoints = 500;
  RunStageFrame(row);
  EXPECT_EQ(g_calls, "MMDbeh");
  EXPECT_EQ(Boss1State.hitPoints, 500);
  EXPECT_EQ(Boss1State.attackCounter, 0);
}

TEST_F(StageFrameRunner, TheBombsScheduleWaitsForFireReadyAOnlyWhereTheRowSaysSo) {
  StageRow row = TestRow();
  for (bool waits : {true, false}) {
    SCOPED_TRACE(waits);
    row.bombSchedule = waits ? BombSchedule::kAfterFireA : BombSchedule::kWhileBombActive;
    BombActive = 1;
    BombStock = 5;
    BombCounter = 0;
    FireReadyA = 1;
    RunStageFrame(row);
    EXPECT_EQ(BombCounter, waits ? 0 : 1);
  }
}

TEST_F(StageFrameRunner, TheContinueGivesTheRowsBombStock) {
  const StageRow row = TestRow();
  Paused = 1;
  ContinuePromptUp = 1;
  LastKey = 'Y';
  BombStock = 0;
  RunStageFrame(row);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(BombStock, 3);
  EXPECT_EQ(g_calls, "");
}

}  // namespace

// A MoveDraw entry runs its move and then its draw under one condition; a
// Block runs its entries in their order, each under its own condition, and
// only where the block's condition holds too.
TEST_F(StageFrameRunner, MoveDrawAndBlockEntriesKeepTheirOrderAndConditions) {
  static constexpr StageCall kInner[] = {{Note<'i'>, kAlways}, {Note<'j'>, PlayCondition::kDifficultyNot1}};
  static constexpr StageCall kShots[] = {
      MoveDraw(Note<'m'>, Note<'n'>),
      Block(kInner),
      MoveDraw(Note<'p'>, Note<'q'>, PlayCondition::kExtraAttacks1),
      Block(kInner, PlayCondition::kExtraAttacks1),
      {Note<'z'>, kAlways},
  };
  StageRow row = TestRow();
  row.enemyShots = Calls(kShots);
  struct Case {
    int difficulty, extra;
    const char* calls;
  } cases[] = {
      {1, 0, "MMDbmnizh"},
      {2, 0, "MMDbmnijzh"},
      {1, 1, "MMDxbmnipqizh"},
      {2, 1, "MMDxbmnijpqijzh"},
  };
  StageTimeline = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls);
    Difficulty = c.difficulty;
    ExtraAttacks = c.extra;
    g_calls.clear();
    RunStageFrame(row);
    EXPECT_EQ(g_calls, c.calls);
  }
}

// A StepBlock runs its steps in its place, each inside its own window.
TEST_F(StageFrameRunner, StepBlocksRunTheirStepsInPlace) {
  static constexpr StageCall kK[] = {{Note<'k'>, kAlways}};
  static constexpr StageCall kA[] = {{Note<'a'>, kAlways}};
  static constexpr StageCall kW[] = {{Note<'w'>, kAlways}};
  static constexpr StageCall kV[] = {{Note<'v'>, kAlways}};
  static constexpr StageStep kShared[] = {EveryFrame(Calls(kA)), During(120, 170, Calls(kW))};
  static constexpr StageStep kSteps[] = {EveryFrame(Calls(kK)), StepBlock(kShared), During(100, 200, Calls(kV))};
  StageRow row = TestRow();
  row.enemies = Steps(kSteps);
  struct Case {
    float at;
    const char* calls;
  } cases[] = {
      {50, "kabeh"},
      {110, "kavbeh"},
      {120, "kavbeh"},  // the block's window is open at both ends too
      {150, "kawvbeh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    StageTimeline = c.at;
    g_calls.clear();
    RunStageFrame(row);
    EXPECT_EQ(g_calls, c.calls);
  }
}
