// The stage-4 frame: its backdrop, the boss's attack table by counter value
// and play level (rows that meet, the level rows, the wrap at 1770), the
// hit-point bound of the counter, and the forced defeat.
#include "stages/stage4/stage4_scene.h"

#include <gtest/gtest.h>

#include "enemies/bosses/boss4_state.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "game/backdrop.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "game/stage_reset.h"
#include "player/ship_state.h"
#include "stages/boss_reset.h"
#include "stages/stage_frame.h"
#include "tests/pixel_fixture.h"

namespace {

class Stage4Frame : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    Place();
  }

  // Everything parked and the boss holding at (30, 0), inside its phase.
  static void Place() {
    ResetStageObjects();
    ResetBosses();
    SceneNumber = PreviousScene = 6;
    SceneChanged = 0;
    FrameSeconds = 0.0f;  // clocks stay where a case puts them
    Lives = 999;
    PlayLevel = 1;
    Difficulty = 1;
    ExtraAttacks = 0;
    PlayerX = 0;  // out of every shot's way
    PlayerY = 560;
    StageTimeline = 2000;
    Boss4State.x = 30;
    Boss4State.y = 0;
    Boss4State.moveClock = 140;
    Boss4State.hitPoints = 500;
  }
};

// What one frame's attack step called, read from the families' own state:
// Schedule calls counted by the streams' counters and the fans' and volleys'
// cycle timers; whips, arm strikes and small spreads armed.
struct Attacks {
  int curveStreams;  // calls of stream 1; the other five run with it
  int whips;         // whip 1 armed
  int arcVolleys[7];
  int aimedFans[4];
  int armStrikes;    // the left strike started
  int smallSpreads;  // spread 1 armed

  bool operator==(const Attacks& o) const {
    for (int i = 0; i < 7; ++i)
      if (arcVolleys[i] != o.arcVolleys[i]) return false;
    for (int i = 0; i < 4; ++i)
      if (aimedFans[i] != o.aimedFans[i]) return false;
    return curveStreams == o.curveStreams && whips == o.whips && armStrikes == o.armStrikes &&
           smallSpreads == o.smallSpreads;
  }
};

void PrintTo(const Attacks& a, std::ostream* os) {
  *os << "curve " << a.curveStreams << " whip " << a.whips << " volleys";
  for (int v : a.arcVolleys) *os << ' ' << v;
  *os << " fans";
  for (int f : a.aimedFans) *os << ' ' << f;
  *os << " arm " << a.armStrikes << " spread " << a.smallSpreads;
}

Attacks Observe() {
  const DropShotRecord* volleys[] = {Boss4ArcVolley1Pool, Boss4ArcVolley2Pool, Boss4ArcVolley3Pool, Boss4ArcVolley4Pool,
                                     Boss4ArcVolley5Pool, Boss4ArcVolley6Pool, Boss4ArcVolley7Pool};
  const AimedShotRecord* fans[] = {Boss4AimedFan1Pool, Boss4AimedFan2Pool, Boss4AimedFan3Pool, Boss4AimedFan4Pool};
  Attacks a = {};
  a.curveStreams = Boss4CurveStream1Counter;
  a.whips = Boss4Whip1Pool[0].active;
  for (int i = 0; i < 7; ++i) a.arcVolleys[i] = volleys[i][0].timer;
  for (int i = 0; i < 4; ++i) a.aimedFans[i] = fans[i][0].timer;
  a.armStrikes = Boss4ArmStrikeLeftState.active;
  a.smallSpreads = Boss4SmallSpread1Pool[0].active;
  return a;
}

TEST_F(Stage4Frame, AttackRowsRunOnTheNewCountAtTheirLevelsThenTheCounterWrapsAt1770) {
  struct Case {
    int level;
    int counterBefore;
    Attacks calls;
    int counterAfter;
  } cases[] = {
      // The row 0-100 first sees 1; the streams start at 5.
      {1, 0, {0, 0, {0, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0}, 1},
      {1, 4, {1, 0, {0, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0}, 5},
      {1, 49, {1, 1, {0, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0}, 50},
      // 200 ends the streams and starts volley 1.
      {1, 199, {1, 0, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0}, 200},
      // 300: volley 1's last count; small spreads at level 1, arm strikes at 2 and 3.
      {1, 299, {0, 0, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 1}, 300},
      {2, 299, {0, 0, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, 1, 0}, 300},
      {3, 299, {0, 0, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, 1, 0}, 300},
      // 600: the strikes' last count, the whips' and fans 3 and 4.
      {2, 599, {0, 1, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 1}, 1, 0}, 600},
      {1, 799, {0, 0, {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0}, 0, 0}, 800},
      // 1200: at level 1 volleys 2 and 3 are scheduled twice (1200-1300 and
      // 1120-1200), volley 1 once; at level 3 they run once beside the strikes.
      {1, 1199, {0, 0, {1, 2, 2, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 1}, 1200},
      {3, 1199, {0, 0, {0, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0}, 1, 0}, 1200},
      {1, 1449, {0, 0, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1}, 0, 0}, 1450},
      {1, 1749, {1, 0, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0}, 1750},
      {1, 1750, {0, 0, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0}, 1751},
      // 1770 runs no row and wraps to 0, at every level; the next frame sees 1.
      {1, 1769, {0, 0, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0}, 0},
      {3, 1769, {0, 0, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0}, 0},
      {3, 0, {0, 0, {0, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " counter " << c.counterBefore);
    Place();
    PlayLevel = c.level;
    Boss4ArmStrikeLeftState.frame = 0;  // a strike started now still runs at the frame's end
    Boss4State.attackCounter = c.counterBefore;
    RunStageFrame(kStage4);
    EXPECT_EQ(Observe(), c.calls);
    EXPECT_EQ(Boss4State.attackCounter, c.counterAfter);
  }
}

// In play the stage scrolls strip layers 3 and 1 and no star field; with
// BackdropMode 1 only the star field runs.
TEST_F(Stage4Frame, PlayScrollsLayersThreeAndOneAndNoStarField) {
  FrameSeconds = 0.1f;
  StageTimeline = 500;
  ASSERT_GT(BackdropLayerSpeed(0, 501.4f), 0.0f);
  ASSERT_GT(BackdropLayerSpeed(2, 501.4f), 0.0f);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    BackdropMode = mode;
    StackBackdropStrips();
    const BackdropTileRecord layer1 = BackdropLayer1Tiles[0], layer2 = BackdropLayer2Tiles[0],
                             layer3 = BackdropLayer3Tiles[0], layer8 = BackdropLayer8Tiles[0];
    StarField[0] = {0, 100, 100, 0, 200};
    RunStageFrame(kStage4);
    EXPECT_EQ(BackdropLayer1Tiles[0].y != layer1.y, mode == 0);
    EXPECT_EQ(BackdropLayer3Tiles[0].y != layer3.y, mode == 0);
    EXPECT_EQ(BackdropLayer2Tiles[0].y, layer2.y);
    EXPECT_EQ(BackdropLayer8Tiles[0].y, layer8.y);
    EXPECT_EQ(StarField[0].y, mode == 0 ? 100.0f : 120.0f);
  }
}

// The streams' own counters keep their count between the two windows.
TEST_F(Stage4Frame, StreamCountersGoOnFromWhereTheLastWindowLeftThem) {
  Boss4CurveStream1Counter = 100;
  Boss4CurveStream6Counter = 100;
  Boss4State.attackCounter = 1499;
  RunStageFrame(kStage4);
  EXPECT_EQ(Boss4CurveStream1Counter, 101);
  EXPECT_EQ(Boss4CurveStream6Counter, 101);
}

TEST_F(Stage4Frame, TheCounterAdvancesOnlyBelow980HitPointsAndAbove0) {
  struct Case {
    float hitPoints;
    int counterAfter;
  } cases[] = {{1000, 0}, {980, 0}, {979.9f, 1}, {0.1f, 1}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitPoints);
    Boss4State.hitPoints = c.hitPoints;
    Boss4State.attackCounter = 0;
    RunStageFrame(kStage4);
    EXPECT_EQ(Boss4State.attackCounter, c.counterAfter);
  }
}

// From T 11000 the script ends the boss itself: on the first frame only its
// own call runs the defeat, from the second the boss's Draw runs it too.
TEST_F(Stage4Frame, TheForcedDefeatRunsTwicePerFrameFromItsSecondFrame) {
  FrameSeconds = 0.1f;
  StageTimeline = 10998.7f;  // 11000.1 once this frame's time is added
  RunStageFrame(kStage4);
  EXPECT_EQ(Boss4State.hitPoints, 0);
  EXPECT_FLOAT_EQ(Boss4State.defeatClock, 1.0f);
  RunStageFrame(kStage4);
  EXPECT_FLOAT_EQ(Boss4State.defeatClock, 3.0f);

  // The Draw's call that ends the sequence resets the stage and so closes
  // the window before the script's own call.
  Boss4State.defeatClock = 69.5f;
  RunStageFrame(kStage4);
  EXPECT_EQ(SceneNumber, 8);
  EXPECT_EQ(StageTimeline, 0.0f);
  EXPECT_EQ(Boss4State.defeatClock, 0.0f);
  EXPECT_EQ(Boss4State.hitPoints, 1000);
}

}  // namespace
