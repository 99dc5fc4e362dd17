// The stage-5 frame: the boss's attack windows by level and the counter's
// wrap at 3000 or 4390, the attack step's hit-point bound, the continue's
// three bombs, and the scene's place in the scene table.
#include "stages/stage5/stage5_scene.h"

#include "enemies/bosses/boss5_state.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "flow/scene_table.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "player/ship_state.h"
#include "stages/boss_reset.h"
#include "stages/stage_frame.h"
#include "tests/pixel_fixture.h"

namespace {

// Each case starts from scene 8 as both current and previous scene, with no scene change pending,
// 999 lives and level 1. ResetBosses clears the boss state and shot families a case may have left
// behind.
class Stage5Frame : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    SceneNumber = PreviousScene = 8;
    SceneChanged = 0;
    FrameSeconds = 0.0f;  // the clock and the boss stay where a case puts them
    Lives = 999;
    PlayLevel = 1;
    ResetBosses();
  }
};

// What a frame's attack windows scheduled, read from the families' own counts.
struct Scheduled {
  // The field order must match the order in Counts and in the case tables' braces. A case's eight
  // numbers line up with these fields one for one.
  int arc2, spin1, spin5, spin9, curve1, heavy, slant, twins;
  bool operator==(const Scheduled& o) const {
    return arc2 == o.arc2 && spin1 == o.spin1 && spin5 == o.spin5 && spin9 == o.spin9 && curve1 == o.curve1 &&
           heavy == o.heavy && slant == o.slant && twins == o.twins;
  }
};
// Pool families report the timer of their first slot and stream families report their own counter.
// Each count goes from 0 to 1 when one attack window schedules that family, and to 2 when two
// windows meet on the same counter value, as the arc volleys do at 700.
Scheduled Counts() {
  return {Boss5ArcVolley2Pool[0].timer,     Boss5SpinStream1Counter,        Boss5SpinStream5Counter,
          Boss5SpinStream9Counter,          Boss5CurveStream1Counter,       Boss5HeavyDropLeftPool[0].timer,
          Boss5SlantDropRightPool[0].timer, Boss5TwinDropOuterPool[0].timer};
}

// Each case runs one frame and checks two things: which families the new counter value scheduled,
// and where the counter ended. The step adds one and then wraps. At level 1, 2999 becomes 3000 and
// wraps to 0, after scheduling the sweeps. At level 2 the same start stays at 3000, and the wrap
// moves to 4390.
TEST_F(Stage5Frame, AttackWindowsFollowTheLevelAndTheCounterWrapsAt3000Or4390) {
  struct Case {
    const char* name;
    int level;
    int counterBefore;
    Scheduled scheduled;
    int counterAfter;
  } cases[] = {
      {"any level: spin 5 and 6 from 5, curves from 1", 1, 4, {0, 0, 1, 0, 1, 0, 0, 0}, 5},
      {"level 3 the same", 3, 4, {0, 0, 1, 0, 1, 0, 0, 0}, 5},
      {"two arc volley windows meet at 700", 1, 699, {2, 0, 0, 0, 0, 0, 0, 0}, 700},
      {"twin drops at 480", 2, 479, {0, 0, 1, 0, 0, 0, 0, 1}, 480},
      {"level 1: no blocks at 680", 1, 679, {1, 0, 0, 0, 0, 0, 0, 0}, 680},
      {"level 2: heavy blocks at 680", 2, 679, {1, 0, 0, 0, 0, 1, 0, 0}, 680},
      {"level 1: spins 1 to 4 from 1500", 1, 1499, {0, 1, 0, 0, 0, 0, 0, 0}, 1500},
      {"level 2: heavy and slant blocks meet at 1500", 2, 1499, {0, 0, 0, 0, 0, 1, 1, 0}, 1500},
      {"level 1: curves from 2350", 1, 2349, {0, 1, 1, 0, 1, 0, 0, 0}, 2350},
      {"level 1: sweeps to 3000, then the wrap", 1, 2999, {0, 0, 0, 1, 0, 0, 0, 0}, 0},
      {"level 2: no wrap at 3000", 2, 2999, {0, 1, 1, 0, 0, 0, 0, 0}, 3000},
      {"level 3: sweeps from 3310", 3, 3309, {0, 0, 0, 1, 0, 0, 0, 0}, 3310},
      {"level 2: curves to 4390, then the wrap", 2, 4389, {0, 0, 0, 0, 1, 0, 0, 0}, 0},
      {"level 3 too", 3, 4389, {0, 0, 0, 0, 1, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset, the counts from the previous case would add to this one's.
    ResetBosses();
    PlayLevel = c.level;
    // Time 5000 lies inside the boss window, and 1000 hit points lie under the attack bound, so
    // the attack step runs in every case.
    StageTimeline = 5000;
    Boss5State.hitPoints = 1000;
    Boss5State.attackCounter = c.counterBefore;
    RunStageFrame(kStage5);
    EXPECT_EQ(Counts(), c.scheduled);
    EXPECT_EQ(Boss5State.attackCounter, c.counterAfter);
  }
}

// A counter of 1 after the frame shows that the attack step ran from 0, and 0 shows that it did
// not. Exactly 1480 hit points still blocks it. The window is open at its start: 1260 stays idle
// while 1260.5 attacks. Time 11100 is past the window.
TEST_F(Stage5Frame, TheBossAttacksOnlyBelow1480HitPointsAndInsideItsWindow) {
  struct Case {
    float t, hitPoints;
    int counterAfter;
  } cases[] = {{5000, 1480, 0}, {5000, 1479.5f, 1}, {1260, 1000, 0}, {1260.5f, 1000, 1}, {11100, 1000, 0}};
  for (const Case& c : cases) {
    // The time and the hit points are folded into one traced number so a failing case can be told
    // apart. For example, t 5000 and 1479.5 hit points give 50001479.5.
    SCOPED_TRACE(c.t * 10000 + c.hitPoints);
    ResetBosses();
    StageTimeline = c.t;
    Boss5State.hitPoints = c.hitPoints;
    RunStageFrame(kStage5);
    EXPECT_EQ(Boss5State.attackCounter, c.counterAfter);
  }
}

// With the continue prompt up and 'Y' pressed, the frame resumes play. It refills three bombs,
// sets 111 lives, clears the score and revives the player.
TEST_F(Stage5Frame, TheContinueGivesThreeBombs) {
  Paused = 1;
  ContinuePromptUp = 1;
  LastKey = 'Y';
  Lives = 0;
  Score = 1234;
  PlayerAlive = 0;
  RunStageFrame(kStage5);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(BombStock, 3);
  EXPECT_EQ(Lives, 111);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PlayerAlive, 1);
}

// Scene 8 has no run function of its own. Its entry points at the stage-5 row, which the
// stage-frame runner then runs.
TEST_F(Stage5Frame, SceneEightRunsTheStage) {
  EXPECT_EQ(SceneTable[8].run, nullptr);
  EXPECT_EQ(SceneTable[8].stage, &kStage5);
  EXPECT_EQ(SceneTable[8].listed, 1);
}

}  // namespace
