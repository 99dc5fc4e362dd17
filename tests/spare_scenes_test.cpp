// The spare stages' frames on their own rows: music on the scene's first
// frame (or none), the boss's attack counter at its meeting windows and its
// wrap, the waves listed twice, the play-mode conditions, where the boss's
// shots lie against the ship, and the forced end into each next scene.
#include <string>
#include <vector>

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/enemy_pools.h"
#include "engine/end_frame.h"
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
#include "player/shot_state.h"
#include "stages/spare/spare_a_scene.h"
#include "stages/spare/spare_b_scene.h"
#include "stages/spare/spare_c_scene.h"
#include "stages/stage_frame.h"
#include "tests/boss_test_support.h"

namespace {

using plat::headless::DrawLog;
using plat::headless::LogEntry;
using plat::headless::LogKind;

struct Spare {
  const char* name;
  const StageRow* stage;
  BossState* boss;
};
const Spare kA = {"A", &kSpareStageA, &AltBoss2State};
const Spare kB = {"B", &kSpareStageB, &AltBoss4State};
const Spare kC = {"C", &kSpareStageC, &AltBoss5State};

// A new game's state with every picture loaded, playing under an unused
// scene number; frames take no time unless a test says so.
class SpareScenes : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    LoadPictures({});
    ResetNewGame();
    ResetStageObjects();
    ResetBosses();
    SceneNumber = PreviousScene = 0;
    SceneChanged = 0;
    FrameSeconds = 0;
    Lives = 999;  // no continue prompt in the way
    PlayerX = 190;
    PlayerY = 400;
    PlayerAlive = 1;
    KeyboardControl = 1;
    plat::headless::ClearMciCommandLog();
  }
  static int Opened(const char* file) {
    int n = 0;
    for (const std::string& c : plat::headless::MciCommandLog())
      n += c.find("open") != std::string::npos && c.find(file) != std::string::npos ? 1 : 0;
    return n;
  }
  static int MusicOpens() { return Opened(".MID"); }
};

// A and B open their music on the scene's first frame even while it is
// paused, once, and without the music counter; C plays none.
TEST_F(SpareScenes, MusicOpensOnTheScenesFirstFrameEvenPausedAndOnlyThen) {
  struct Case {
    const Spare* spare;
    const char* file;
  } cases[] = {{&kA, "QLMD3.MID"}, {&kB, "XQ5.MID"}, {&kC, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spare->name);
    plat::headless::ClearMciCommandLog();
    SceneChanged = 1;
    Paused = 1;
    RunStageFrame(*c.spare->stage);
    EXPECT_EQ(MusicOpens(), c.file ? 1 : 0);
    if (c.file) {
      EXPECT_EQ(Opened(c.file), 1);
    }
    SceneChanged = 0;
    Paused = 0;
    RunStageFrame(*c.spare->stage);
    RunStageFrame(*c.spare->stage);
    EXPECT_EQ(MusicOpens(), c.file ? 1 : 0);
    EXPECT_EQ(StageMusicCounter, 0);
  }
}

// The counter advances before its windows and wraps after them: C's volley
// windows meet at 800 and run volleys 4 and 5 twice there; A's last window
// runs volley 1 at 1100 before the wrap; nothing of B's reaches 1610.
TEST_F(SpareScenes, AttackCountersAtTheirMeetingWindowsAndWraps) {
  struct Case {
    const Spare* spare;
    int counterBefore;
    DropShotRecord* counted;  // a slot whose timer counts its group's schedules
    int schedules;
    int counterAfter;
  } cases[] = {
      {&kC, 799, AltBoss5ArcVolley4Pool, 2, 800},   {&kC, 799, AltBoss5ArcVolley5Pool, 2, 800},
      {&kC, 799, AltBoss5ArcVolley2Pool, 1, 800},   {&kC, 1219, AltBoss5ArcVolley4Pool, 1, 0},
      {&kC, 1220, AltBoss5ArcVolley4Pool, 0, 0},    {&kA, 1099, AltBoss2ArcVolley1Pool, 1, 0},
      {&kA, 899, AltBoss2ArcVolley1Pool, 0, 900},   {&kB, 1609, AltBoss4ArcVolley4Pool, 0, 0},
      {&kB, 1499, AltBoss4ArcVolley4Pool, 1, 1500},
  };
  StageTimeline = 5000;  // inside every boss window
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spare->name) + " from " + std::to_string(c.counterBefore));
    ResetBosses();
    c.spare->boss->hitPoints = 500;  // below every spare boss's attack bound
    c.spare->boss->attackCounter = c.counterBefore;
    RunStageFrame(*c.spare->stage);
    EXPECT_EQ(c.counted->timer, c.schedules);
    EXPECT_EQ(c.spare->boss->attackCounter, c.counterAfter);
  }
}

// Above its attack bound the boss only moves: A's starts at 600 and attacks
// below 590, B's at 1400 below 1380, C's at 1220 below 1200.
TEST_F(SpareScenes, TheCounterWaitsForTheHitPointsToFallBelowTheBound) {
  struct Case {
    const Spare* spare;
    float hitPoints;
    int counterAfter;
  } cases[] = {{&kA, 590, 0},  {&kA, 589.9f, 1},  {&kB, 1380, 0}, {&kB, 1379.9f, 1},
               {&kC, 1200, 0}, {&kC, 1199.9f, 1}, {&kC, 0, 0}};
  StageTimeline = 5000;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spare->name) + " at " + std::to_string(c.hitPoints));
    ResetBosses();
    c.spare->boss->hitPoints = c.hitPoints;
    RunStageFrame(*c.spare->stage);
    EXPECT_EQ(c.spare->boss->attackCounter, c.counterAfter);
  }
}

// A's small spreads fire only off the easiest difficulty; the boss stands at
// its rest, so the spreads leave from inside the field.
TEST_F(SpareScenes, StageASmallSpreadsOnlyOffTheEasiestDifficulty) {
  StageTimeline = 5000;
  for (int difficulty : {1, 2}) {
    SCOPED_TRACE(difficulty);
    ResetBosses();
    Difficulty = difficulty;
    AltBoss2State.moveClock = 80;
    AltBoss2State.hitPoints = 500;
    AltBoss2State.attackCounter = 49;  // the window 50 to 100 fires spreads 2 and 4
    RunStageFrame(kSpareStageA);
    EXPECT_EQ(CountActive(AltBoss2SmallSpread2Pool), difficulty == 1 ? 0 : 2);
    EXPECT_EQ(CountActive(AltBoss2SmallSpread4Pool), difficulty == 1 ? 0 : 4);
    EXPECT_EQ(CountActive(AltBoss2SmallSpread3APool), 0);
  }
}

// B lists the right dip squadron's window of 200 to 250 twice, so its entry
// timers count two schedules a frame there and the left one's one.
TEST_F(SpareScenes, StageBSchedulesTheRightDipSquadronTwiceAFrameFrom200To250) {
  struct Case {
    float t;
    int left, right;
  } cases[] = {{180, 1, 0}, {200, 0, 0}, {225, 1, 2}, {250, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ResetStageObjects();
    StageTimeline = c.t;
    RunStageFrame(kSpareStageB);
    EXPECT_EQ(DipSquadronLeftPool[0].animFrame, c.left);
    EXPECT_EQ(DipSquadronRightPool[0].animFrame, c.right);
  }
}

// C moves and draws its boss's shots before the enemies and the ship, so the
// ship lies over them; A draws them after the ship.
TEST_F(SpareScenes, StageCDrawsItsBossShotsUnderTheShipAndStageAOver) {
  struct Case {
    const Spare* spare;
    DropShotRecord* shot;
    bool underShip;
  } cases[] = {{&kA, AltBoss2ArcVolley1Pool, false}, {&kC, AltBoss5ArcVolley1Pool, true}};
  StageTimeline = 20;  // no wave, no boss
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spare->name);
    ResetBosses();
    *c.shot = {0, 0, 150, 250, 0, 0, 0, 1};
    plat::headless::SetDrawLog(true);
    RunStageFrame(*c.spare->stage);
    int shotAt = -1, shipAt = -1, i = 0;
    for (const LogEntry& e : DrawLog()) {
      if (e.kind != LogKind::kBlit) continue;
      if (ObjectOf(e.from) == ImgVall20 && e.x == 150 && e.y == 250) shotAt = i;
      if (ObjectOf(e.from) == ImgMyme1 && shipAt < 0) shipAt = i;
      ++i;
    }
    plat::headless::SetDrawLog(false);
    ASSERT_GE(shotAt, 0);
    ASSERT_GE(shipAt, 0);
    EXPECT_EQ(shotAt < shipAt, c.underShip);
  }
}

// A runs no special burst; B and C do.
TEST_F(SpareScenes, OnlyStageARunsNoSpecialBurst) {
  struct Case {
    const Spare* spare;
    int counterAfter;
  } cases[] = {{&kA, 0}, {&kB, 1}, {&kC, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spare->name);
    SpecialWeaponActive = 1;
    SpecialWeaponCounter = 0;
    RunStageFrame(*c.spare->stage);
    EXPECT_EQ(SpecialWeaponCounter, c.counterAfter);
  }
}

// From T 11000 the script zeroes the boss's hit points and runs its defeat,
// which from the second frame on also runs from the boss's draw: with frames
// of 0.05 s the defeat clock gains 0.5 on the first frame and 1 on each later
// one, passes 70 on the 71st and opens the next scene with its transition.
TEST_F(SpareScenes, TheForcedEndDefeatsTheBossIntoItsNextScene) {
  struct Case {
    const Spare* spare;
    int scene, steps;
  } cases[] = {{&kA, 5, 30}, {&kB, 8, 30}, {&kC, 10, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spare->name);
    ResetStageObjects();
    ResetBosses();
    SceneNumber = 0;
    TransitionState = {};
    FrameSeconds = 0.05f;
    StageTimeline = 10999.5f;
    int frames = 0;
    while (SceneNumber == 0 && frames < 200) {
      RunStageFrame(*c.spare->stage);
      ++frames;
      if (frames == 70) {
        EXPECT_FLOAT_EQ(c.spare->boss->defeatClock, 69.5f);
      }
    }
    EXPECT_EQ(frames, 71);
    EXPECT_EQ(SceneNumber, c.scene);
    EXPECT_EQ(PreviousScene, 0);
    EXPECT_EQ(TransitionState.type, 3);
    EXPECT_EQ(TransitionState.direction, -1);
    EXPECT_EQ(TransitionState.steps, c.steps);
  }
}

}  // namespace
