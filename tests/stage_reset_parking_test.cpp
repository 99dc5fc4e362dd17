// What the stage reset parks besides the shot pools: enemies, lock sights and the ship's own state.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "enemies/boss_info.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss5_state.h"
#include "enemies/enemy_pools.h"
#include "enemies/homing_records.h"
#include "enemies/kind_info.h"
#include "engine/random.h"
#include "game/backdrop.h"
#include "game/big_props.h"
#include "game/flow_state.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "game/stage_reset.h"
#include "game/time_limit.h"
#include "platform/headless.h"
#include "player/bomb_pools.h"
#include "player/bomb_state.h"
#include "player/lock_on_state.h"
#include "player/power_up_state.h"
#include "player/ship.h"
#include "player/ship_state.h"
#include "player/shots.h"
#include "stages/boss_reset.h"
#include "tests/headless_fixture.h"

namespace {

using ShipAndTargets = HeadlessTest;

// JetDropperPool[1] is cleared with {} first, so y starts at 0 and the check of 2550 shows the
// reset writes y as well as x. All the other fields are armed away from their start values before
// one stage reset.
TEST_F(ShipAndTargets, EnemiesSightsAndTheShipsOwnStateAreParked) {
  JetDropperPool[1] = {};
  JetDropperPool[1].alive = 1;
  JetDropperPool[1].dying = 1;
  JetDropperPool[1].x = 100;
  HeavyHoverShipPool[0].hitCount = 24;
  SquadronTopLeftPool[4].phase = 3;
  CrosserLeftLockMarkers[2] = {120, 80, 1, 7};
  Boss5RightLockPoints[4] = {1, 2, 1, 0};
  ShotPoolA[10] = {100, 200, 0, 20, 1};
  SpecialShotPool[199].active = 1;
  SpecialShotPool[199].pathTime = 30;
  FireReadyA = 0;
  ShipBankFrame = 6;
  SpecialWeaponActive = 1;
  // Only the stage reset runs here; boss state is left to the second test.
  ResetStageObjects();

  EXPECT_EQ(JetDropperPool[1].alive, 0);
  EXPECT_EQ(JetDropperPool[1].dying, 0);
  EXPECT_EQ(JetDropperPool[1].x, -500);
  EXPECT_EQ(JetDropperPool[1].y, 2550);
  EXPECT_EQ(HeavyHoverShipPool[0].hitCount, 0);
  EXPECT_EQ(SquadronTopLeftPool[4].phase, 0);
  EXPECT_EQ(SquadronTopLeftPool[4].y, -500);  // squadrons, carriers and bombers park high
  EXPECT_EQ(JetCarrierPool[0].y, -500);
  EXPECT_EQ(JetBomberPool[2].y, -500);
  // CruiserAPool was never armed above, so this shows the reset also parks slots it did not find
  // in use.
  EXPECT_EQ(CruiserAPool[0].y, 2550);
  // Lock markers and boss 5's lock points share LockMarkerRecord and park at (-500, 500), not on
  // the enemies' 2550 line.
  for (const LockMarkerRecord& m : {CrosserLeftLockMarkers[2], Boss5RightLockPoints[4]}) {
    EXPECT_EQ(m.x, -500);
    EXPECT_EQ(m.y, 500);
    EXPECT_EQ(m.locked, 0);
  }
  EXPECT_EQ(ShotPoolA[10].active, 0);
  // Player shots park at y 500, like the lock records.
  EXPECT_EQ(ShotPoolA[10].y, 500);
  EXPECT_EQ(SpecialShotPool[199].active, 0);
  EXPECT_EQ(SpecialShotPool[199].pathTime, 0.0f);
  // The reset makes the ship able to fire again, sets its bank frame back to 3 and switches the
  // special weapon off.
  EXPECT_EQ(FireReadyA, 1);
  EXPECT_EQ(ShipBankFrame, 3);
  EXPECT_EQ(SpecialWeaponActive, 0);
}

// ResetBosses runs after the stage reset, as in a real stage start. Every boss gets its start hit
// points (1020, 1500, 1400), but only Boss1 loses its hit flag and attack counter; Boss5 keeps
// hitFlag and AltBoss4 keeps hitSeen.
TEST_F(ShipAndTargets, BossesGetTheirStartHitPointsAndOnlyTheFirstLosesItsHitFlag) {
  Boss1State.hitPoints = -5;
  Boss1State.hitFlag = 1;
  Boss1State.attackCounter = 400;
  Boss5State.hitFlag = 1;
  Boss5State.x = 100;
  AltBoss4State.hitSeen = 1;
  ResetStageObjects();
  ResetBosses();
  EXPECT_EQ(Boss1State.hitPoints, 1020.0f);
  EXPECT_EQ(Boss1State.hitFlag, 0);
  EXPECT_EQ(Boss1State.attackCounter, 0);
  EXPECT_EQ(Boss5State.hitPoints, 1500.0f);
  EXPECT_EQ(Boss5State.hitFlag, 1);
  // Boss5's position is parked on the same (-500, 2550) line as the enemies.
  EXPECT_EQ(Boss5State.x, -500.0f);
  EXPECT_EQ(Boss5State.y, 2550.0f);
  EXPECT_EQ(AltBoss4State.hitPoints, 1400.0f);
  EXPECT_EQ(AltBoss4State.hitSeen, 1);
}

}  // namespace
