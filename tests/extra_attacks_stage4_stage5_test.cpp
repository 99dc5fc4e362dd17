// ExtraAttacks 1 in stages 4 and 5: the families that get a second Move in
// the frame, and stage 4's cruiser-B fan, which is scheduled but then neither
// moved nor drawn while the ring takes its place in the shot list.
#include <gtest/gtest.h>

#include "enemies/bosses/boss4_state.h"
#include "enemies/bosses/boss5_state.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"
#include "engine/frame_pacer.h"
#include "game/asset_handles.h"
#include "stages/boss_reset.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/stage_clock.h"
#include "game/stage_reset.h"
#include "player/ship_state.h"
#include "stages/stage4/boss4_aimed.h"
#include "stages/stage4/boss4_drops.h"
#include "stages/stage4/boss4_spreads.h"
#include "stages/stage4/stage4_scene.h"
#include "stages/stage5/boss5_aimed.h"
#include "stages/stage5/boss5_drops.h"
#include "stages/stage5/stage5_scene.h"
#include "stages/stage_frame.h"
#include "tests/boss_test_support.h"

namespace {

// A family or kind, armed by its own operations, and how many Moves a frame
// gives it with ExtraAttacks 1 for each one with ExtraAttacks 0.
struct ExtraMoveCase {
  const char* name;
  void (*arm)();
  const float* y;  // of its first shot or ship
  int moves;
};

// Every ship of the owner's pool alive at (100, 100), then the group's Fire.
template <auto& Pool, void (*Fire)()>
void FiredBy() {
  for (EnemyRecord& ship : Pool) {
    ship.alive = 1;
    ship.x = 100;
    ship.y = 100;
  }
  Fire();
}

class ExtraAttacksFrame : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    LoadPictures({});
  }
  // Everything parked, the boss inside its phase but unhurt (so it attacks
  // nothing), the ship out of every shot's way, frames of 50 ms.
  static void Place(int scene, int extra) {
    ResetStageObjects();
    ResetBosses();
    SceneNumber = PreviousScene = scene;
    SceneChanged = 0;
    Lives = 999;
    PlayLevel = 1;
    Difficulty = 1;
    ExtraAttacks = extra;
    PlayerX = 0;
    PlayerY = 560;
    StageTimeline = 2000;  // after every wave window
    FrameSeconds = 0.05f;
    Boss4State.x = Boss5State.x = 30;
    Boss4State.y = Boss5State.y = 0;
  }
  // How far the case's shot or ship falls in one frame of the scene.
  static float Fall(const ExtraMoveCase& c, int scene, const StageRow& stage, int extra) {
    Place(scene, extra);
    c.arm();
    const float before = *c.y;
    RunStageFrame(stage);
    return *c.y - before;
  }
  template <std::size_t N>
  static void ExpectMoves(const ExtraMoveCase (&cases)[N], int scene, const StageRow& stage) {
    for (const ExtraMoveCase& c : cases) {
      SCOPED_TRACE(c.name);
      const float once = Fall(c, scene, stage, 0);
      ASSERT_GT(once, 0.0f);
      EXPECT_NEAR(Fall(c, scene, stage, 1), c.moves * once, 1e-3f);
    }
  }
};

class ExtraAttacksStage4 : public ExtraAttacksFrame {};

// The second pass runs after the small spreads: arc volleys 1, 6, 7, 4 and
// 5, aimed fans 3 and 4, the nine small spreads; volleys 2 and 3 and fans 1
// and 2 move once.
TEST_F(ExtraAttacksStage4, TheSecondMovePassTakesItsFamiliesAndNoOthers) {
  const ExtraMoveCase cases[] = {
      {"Boss4ArcVolley1", Repeated<ScheduleBoss4ArcVolley1, 10>, &Boss4ArcVolley1Pool[0].y, 2},
      {"Boss4ArcVolley2", Repeated<ScheduleBoss4ArcVolley2, 10>, &Boss4ArcVolley2Pool[0].y, 1},
      {"Boss4ArcVolley3", Repeated<ScheduleBoss4ArcVolley3, 10>, &Boss4ArcVolley3Pool[0].y, 1},
      {"Boss4ArcVolley4", Repeated<ScheduleBoss4ArcVolley4, 10>, &Boss4ArcVolley4Pool[0].y, 2},
      {"Boss4ArcVolley5", Repeated<ScheduleBoss4ArcVolley5, 10>, &Boss4ArcVolley5Pool[0].y, 2},
      {"Boss4ArcVolley6", Repeated<ScheduleBoss4ArcVolley6, 30>, &Boss4ArcVolley6Pool[0].y, 2},
      {"Boss4ArcVolley7", Repeated<ScheduleBoss4ArcVolley7, 30>, &Boss4ArcVolley7Pool[0].y, 2},
      {"Boss4AimedFan1", Repeated<ScheduleBoss4AimedFan1, 30>, &Boss4AimedFan1Pool[0].y, 1},
      {"Boss4AimedFan2", Repeated<ScheduleBoss4AimedFan2, 30>, &Boss4AimedFan2Pool[0].y, 1},
      {"Boss4AimedFan3", Repeated<ScheduleBoss4AimedFan3, 20>, &Boss4AimedFan3Pool[0].y, 2},
      {"Boss4AimedFan4", Repeated<ScheduleBoss4AimedFan4, 20>, &Boss4AimedFan4Pool[0].y, 2},
      {"Boss4SmallSpread1", FireBoss4SmallSpread1, &Boss4SmallSpread1Pool[0].y, 2},
      {"Boss4SmallSpread5", FireBoss4SmallSpread5, &Boss4SmallSpread5Pool[0].y, 2},
      {"Boss4SmallSpread9", FireBoss4SmallSpread9, &Boss4SmallSpread9Pool[3].y, 2},
  };
  ExpectMoves(cases, 6, kStage4);
}

// Inside 640-900 both cruiser-B patterns are scheduled; with ExtraAttacks 1
// the shot list moves and draws the ring in place of the fan, so the fan's
// first wave stays where it left the gun, unseen and harmless.
TEST_F(ExtraAttacksStage4, CruiserBsFanIsScheduledButNeitherMovedNorDrawnBesideTheRing) {
  struct Case {
    int extra;
    bool fanMovesAndShows, ringScheduled;
  } cases[] = {{1, false, true}, {0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    Place(6, c.extra);
    StageTimeline = 700;
    CruiserBPool[0].alive = 1;
    CruiserBPool[0].x = 100;
    CruiserBPool[0].y = 50;
    for (AimedShotRecord& shot : CruiserBAimedFan1Pool) shot.timer = 69;   // the first key, 70, comes now
    for (AimedShotRecord& shot : CruiserBAimedRing1Pool) shot.timer = 59;  // and the ring's, 60
    RunStageFrame(kStage4);
    const AimedShotRecord& fan = CruiserBAimedFan1Pool[0];
    ASSERT_EQ(fan.active, 1);
    const float armedX = fan.x, armedY = fan.y;
    EXPECT_EQ(CruiserBAimedRing1Pool[0].active, c.ringScheduled ? 1 : 0);
    EXPECT_EQ(CruiserBAimedRing1Pool[0].timer, c.ringScheduled ? 60 : 59);

    plat::headless::SetDrawLog(true);
    RunStageFrame(kStage4);
    RunStageFrame(kStage4);
    EXPECT_EQ(fan.active, 1);
    EXPECT_EQ(fan.x != armedX || fan.y != armedY, c.fanMovesAndShows);
    int shown = 0;
    for (const plat::headless::LogEntry& e : BlitsOf(ImgVal3))
      shown += e.x == static_cast<int>(fan.x) && e.y == static_cast<int>(fan.y) ? 1 : 0;
    EXPECT_EQ(shown > 0, c.fanMovesAndShows);
    plat::headless::SetDrawLog(false);
  }
}

class ExtraAttacksStage5 : public ExtraAttacksFrame {};

// Stage 5 moves the carriers and tracker A once more (first), the carriers'
// drop shots and both trackers' shots once more, and arc volleys 4, 5, 2, 3
// and 1 a second time; the others keep one Move (tracker B's two).
TEST_F(ExtraAttacksStage5, TheCarrierTheTrackerAndTheArcVolleysMoveTwice) {
  const ExtraMoveCase cases[] = {
      {"JetCarrier", SpawnJetCarrier, &JetCarrierPool[0].y, 2},
      {"TrackerA", SpawnTrackerA, &TrackerAPool[0].y, 2},
      {"TrackerB", SpawnTrackerB, &TrackerBPool[0].y, 1},
      {"SlowDropper", SpawnSlowDropper, &SlowDropperPool[0].y, 1},
      {"JetCarrierDropShot1", FiredBy<JetCarrierPool, FireJetCarrierDropShot1>, &JetCarrierDropShot1Pool[0].y, 2},
      {"JetCarrierDropShot3", FiredBy<JetCarrierPool, FireJetCarrierDropShot3>, &JetCarrierDropShot3Pool[0].y, 2},
      {"TrackerAAimedShot1", FiredBy<TrackerAPool, FireTrackerAAimedShot1>, &TrackerAAimedShot1Pool[0].y, 2},
      {"TrackerBAimedShot1", FiredBy<TrackerBPool, FireTrackerBAimedShot1>, &TrackerBAimedShot1Pool[0].y, 2},
      {"SlowDropperAimedShot1", FiredBy<SlowDropperPool, FireSlowDropperAimedShot1>, &SlowDropperAimedShot1Pool[0].y,
       1},
      {"Boss5ArcVolley1", Repeated<ScheduleBoss5ArcVolley1, 30>, &Boss5ArcVolley1Pool[0].y, 2},
      {"Boss5ArcVolley2", Repeated<ScheduleBoss5ArcVolley2, 30>, &Boss5ArcVolley2Pool[0].y, 2},
      {"Boss5ArcVolley3", Repeated<ScheduleBoss5ArcVolley3, 30>, &Boss5ArcVolley3Pool[0].y, 2},
      {"Boss5ArcVolley4", Repeated<ScheduleBoss5ArcVolley4, 80>, &Boss5ArcVolley4Pool[0].y, 2},
      {"Boss5ArcVolley5", Repeated<ScheduleBoss5ArcVolley5, 80>, &Boss5ArcVolley5Pool[0].y, 2},
      {"Boss5AimedRing3", Repeated<ScheduleBoss5AimedRing3, 10>, &Boss5AimedRing3Pool[0].y, 1},
  };
  ExpectMoves(cases, 8, kStage5);
}

}  // namespace
