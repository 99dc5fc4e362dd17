// Every kind in a stage frame (until the stage waves exist): armed inside a
// window of the stage clock, moved, hit by a player shot, scored on every
// frame of overlap, exploded and freed.
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "game/stage_reset.h"
#include "player/shot_state.h"
#include "stages/stage_frame.h"
#include "tests/enemy_kind_fixture.h"

namespace {

using kindtest::EnemyKindTest;
using kindtest::KindNamed;
using kindtest::Kinds;

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr BackdropDraw kStars[] = {Stars(80, 80)};

const kindtest::KindCase* g_kind = nullptr;
void MoveKindUnderTest() { g_kind->move(); }
void DrawKindUnderTest() { g_kind->draw(); }
void ArmKindUnderTest() { g_kind->spawn ? g_kind->spawn() : g_kind->schedule(); }

constexpr StageCall kEveryFrame[] = {{MoveKindUnderTest, kAlways}, {DrawKindUnderTest, kAlways}};
constexpr StageCall kWave[] = {{ArmKindUnderTest, kAlways}};
constexpr StageStep kSteps[] = {EveryFrame(Calls(kEveryFrame)), During(10, 1000, Calls(kWave))};

StageRow KindStage() {
  return {"MIDI/ZKMG1.MID",
          20,
          FirstFrame::kLeftAsIs,
          3,
          {Backdrop(kStars), Backdrop(kStars)},
          BossPhase(&kBoss1Info, nullptr, nullptr, nullptr)
              .In(1100, 10100)
              .AttacksBelow(1010)
              .WrapsAt(4300)
              .ForcedEnd(10000, 10100),
          3,  // the next scene
          Steps(kSteps),
          {nullptr, 0},
          PowerUpOrder::kDrawThenMove,
          kNoCalls,
          kNoCalls,
          SidePanels::kNone,
          BombSchedule::kAfterFireA,
          kNoCalls,
          LockOnBlock::kNone};
}

class EnemyKindStage : public EnemyKindTest {
 protected:
  void SetUp() override {
    EnemyKindTest::SetUp();
    SceneNumber = PreviousScene = 2;
    SceneChanged = 0;
    Lives = 999;
    Difficulty = 1;
    ExtraAttacks = 0;
  }
};

TEST_F(EnemyKindStage, EachKindIsArmedMovesIsHitScoresExplodesAndIsFreed) {
  struct Case {
    const char* kind;
    int points;  // per frame of overlap by a shot of ShotPoolB
    int cells;
  } cases[] = {
      {"JetDropper", 100, 10},
      {"SlowDropper", 100, 8},
      {"JetCarrier", 100, 8},
      {"JetBomber", 100, 8},
      {"TrackerA", 100, 8},
      {"TrackerB", 100, 8},
      {"LaneDiverLeft", 100, 8},
      {"LaneDiverRight", 100, 8},
      {"RiserSmall", 250, 8},
      {"RiserLarge", 250, 8},
      {"CrosserLeft", 150, 8},
      {"CrosserRight", 150, 8},
      {"SweeperLeft", 200, 8},
      {"SweeperRight", 200, 8},
      {"DiagonalSquadronLeft", 20, 8},
      {"DiagonalSquadronRight", 20, 8},
      {"CornerDiverLeft", 20, 8},
      {"CornerDiverRight", 20, 8},
      {"SideDiverLeft", 20, 8},
      {"SideDiverRight", 20, 8},
      {"GunshipLeft", 100, 8},
      {"GunshipRight", 100, 8},
      {"SquadronTopLeft", 100, 8},
      {"SquadronTopRight", 100, 8},
      {"SquadronBottomLeft", 100, 8},
      {"SquadronBottomRight", 100, 8},
      {"DipSquadronLeft", 100, 8},
      {"DipSquadronRight", 100, 8},
      {"ClimbSquadronLeft", 100, 8},
      {"ClimbSquadronRight", 100, 8},
      {"LockSquadronTopLeft", 250, 8},
      {"LockSquadronTopRight", 250, 8},
      {"LockSquadronBottomLeft", 250, 8},
      {"LockSquadronBottomRight", 250, 8},
  };
  ASSERT_EQ(std::size(cases), Kinds().size() + kindtest::Squadrons().size());
  const StageRow stage = KindStage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    g_kind = &KindNamed(c.kind);
    EnemyRecord& ship = g_kind->pool()[0];
    ResetStageObjects();
    FrameSeconds = 1.0f / 60;
    StageTimeline = 10.5f;
    Score = 0;
    int frames = 0;
    while (ship.alive == 0 && frames < 120) {
      RunStageFrame(stage);
      ++frames;
    }
    ASSERT_EQ(ship.alive, 1);
    StageTimeline = 2000;  // the window is closed from here on
    // Brought onto the field, it flies on by its speeds (a squadron ship
    // from its second Move, its speeds being 0 on its first).
    ship.x = 200;
    ship.y = 250;
    RunStageFrame(stage);
    RunStageFrame(stage);
    EXPECT_TRUE(ship.x != 200 || ship.y != 250);
    EXPECT_EQ(ship.dying, 0);

    // A shot of pool B over it: hit at the end of the frame, and scored again
    // on the next one while it still overlaps the dying ship.
    PlayerShotRecord& shot = ShotPoolB[0];
    shot = {static_cast<int>(ship.x) + 10, static_cast<int>(ship.y) + 10, 0, 0, 1};
    RunStageFrame(stage);
    EXPECT_EQ(ship.dying, 1);
    EXPECT_EQ(Score, c.points);
    RunStageFrame(stage);
    EXPECT_EQ(Score, 2 * c.points);
    EXPECT_EQ(ship.explosionFrame, 1);
    shot.active = 0;

    for (int draw = 1; draw < 2 * c.cells; ++draw) {
      EXPECT_EQ(ship.alive, 1);
      RunStageFrame(stage);
    }
    EXPECT_EQ(ship.alive, 0);
    EXPECT_EQ(ship.dying, 0);
    EXPECT_EQ(ship.y, 2550);
    EXPECT_EQ(Score, 2 * c.points);
  }
}

}  // namespace
