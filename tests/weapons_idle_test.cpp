/*
 * Checks that stage frames in which no weapon is launched leave every missile, laser and bomb shot
 * record parked, score nothing and hurt nothing. The fixture fixes the frame time at 1/60 s, sets
 * the difficulty to 1 with no extra attacks, and places a living player at (190, 400). NormalFrame
 * runs the bomb draw and move, then the move and draw routines of every missile and laser set, and
 * alternates the ship type from frame to frame. One test starts from ResetStageObjects with
 * targets set where a stray shot would hit them. The other runs from the state the program starts
 * in.
 */
#include <gtest/gtest.h>

#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/enemy_pools.h"
#include "enemies/homing_records.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/stage_reset.h"
#include "player/bomb.h"
#include "player/bomb_pools.h"
#include "player/bomb_state.h"
#include "player/boss_lasers.h"
#include "player/ship_state.h"
#include "stages/kind_weapons/divers_gunships.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/kind_weapons/squadrons.h"
#include "stages/spare/alt_boss5_body.h"
#include "stages/stage1/boss1_body.h"
#include "tests/pixel_fixture.h"

namespace {

class WeaponsIdleTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    // A fixed step of 1/60 s keeps the thousand frames the same on each run.
    FrameSeconds = 1.0f / 60;
    Difficulty = 1;
    ExtraAttacks = 0;
    PlayerX = 190;
    PlayerY = 400;
    PlayerAlive = 1;
  }
};

// What a stage frame calls when no weapon flag is set: the draws the game
// never calls are run as well, for both ship types.
void NormalFrame(int frame) {
  // Frame 0 gives ship type 1 and frame 1 gives type 2, so both ship types are used on alternate
  // frames.
  ShipType = 1 + frame % 2;
  DrawBombs();
  MoveBombsAndCollide();
  // The pointers run in this order on each frame; each takes no arguments and works only on the
  // shared pools.
  for (void (*op)() : {MoveMissilesAtCrosserLeft,
                       MoveMissilesAtCrosserRight,
                       MoveMissilesAtSweeperLeft,
                       MoveMissilesAtSweeperRight,
                       DrawMissilesAtCrosserLeft,
                       DrawMissilesAtSweeperRight,
                       MoveHomingLaserAtRiserSmall,
                       MoveHomingLaserAtRiserLarge,
                       MoveHomingLaserAtCornerDiverLeft,
                       MoveHomingLaserAtCornerDiverRight,
                       MoveHomingLaserAtLockSquadronTopLeft,
                       MoveHomingLaserAtLockSquadronTopRight,
                       MoveHomingLaserAtLockSquadronBottomLeft,
                       MoveHomingLaserAtLockSquadronBottomRight,
                       DrawHomingLaserAtRiserSmall,
                       MoveLeftHomingLaserAtBoss1,
                       MoveRightHomingLaserAtBoss1,
                       MoveLeftHomingLaserAtAltBoss5,
                       MoveRightHomingLaserAtAltBoss5,
                       DrawLeftHomingLaserAtAltBoss5})
    op();
}

// N is taken from the pool's array type, so one template checks pools of any length; a parked
// record is inactive at (-500, 2550).
template <int N>
void ExpectParked(const MissileRecord (&pool)[N], const char* name) {
  for (int i = 0; i < N; ++i) {
    EXPECT_EQ(pool[i].active, 0) << name << " " << i;
    EXPECT_EQ(pool[i].x, -500) << name << " " << i;
    EXPECT_EQ(pool[i].y, 2550) << name << " " << i;
  }
}

TEST_F(WeaponsIdleTest, AThousandNormalFramesLeaveEveryRecordParked) {
  // The checks below expect this reset to leave missiles at (-500, 2550) and bomb shots at (-500,
  // 500).
  ResetStageObjects();
  // Targets in the field, living, where they would be hit.
  CrosserLeftPool[0] = {};
  // The crosser sits 10 pixels from the player in each axis, so a missile or bomb that moved by
  // mistake would reach it.
  CrosserLeftPool[0].x = 180;
  CrosserLeftPool[0].y = 390;
  CrosserLeftPool[0].alive = 1;
  Boss1State.x = 100;
  Boss1State.y = 50;
  // Any hit would lower the 1000 hit points or set hitFlag, and both are checked at the end.
  Boss1State.hitPoints = 1000;
  Score = 0;
  for (int frame = 0; frame < 1000; ++frame) NormalFrame(frame);
  for (const BombShotRecord& shot : BombShotPool) {
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(shot.x, -500);
    // Bomb shots park at y 500, not at the 2550 used by missile records.
    EXPECT_EQ(shot.y, 500);
  }
  for (int k = 0; k < kMissileTargets; ++k) {
    ExpectParked(CrosserLeftMissiles[k], "CrosserLeftMissiles");
    ExpectParked(CrosserRightMissiles[k], "CrosserRightMissiles");
    ExpectParked(SweeperLeftMissiles[k], "SweeperLeftMissiles");
    ExpectParked(SweeperRightMissiles[k], "SweeperRightMissiles");
  }
  ExpectParked(RiserSmallLasers, "RiserSmall");
  ExpectParked(RiserLargeLasers, "RiserLarge");
  ExpectParked(CornerDiverLeftLasers, "CornerDiverLeft");
  ExpectParked(CornerDiverRightLasers, "CornerDiverRight");
  ExpectParked(LockSquadronTopLeftLasers, "TopLeft");
  ExpectParked(LockSquadronTopRightLasers, "TopRight");
  ExpectParked(LockSquadronBottomLeftLasers, "BottomLeft");
  ExpectParked(LockSquadronBottomRightLasers, "BottomRight");
  ExpectParked(Boss1LeftLasers, "Boss1Left");
  ExpectParked(Boss1RightLasers, "Boss1Right");
  ExpectParked(AltBoss5LeftLasers, "AltBoss5Left");
  ExpectParked(AltBoss5RightLasers, "AltBoss5Right");
  EXPECT_EQ(BombActive, 0);
  EXPECT_EQ(BombCounter, 0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(CrosserLeftPool[0].dying, 0);
  EXPECT_EQ(Boss1State.hitFlag, 0);
  EXPECT_EQ(Boss1State.hitPoints, 1000);
}

// Before any stage reset every record and every sight lies at (0, 0): an
// unfired missile must not count as reaching its sight.
TEST_F(WeaponsIdleTest, FreeRecordsAtProgramStartNeitherFlyNorHit) {
  // Unlike the test above, nothing is reset first, so the pools keep the state they had when the
  // program started.
  Score = 0;
  for (int frame = 0; frame < 1000; ++frame) NormalFrame(frame);
  EXPECT_EQ(Score, 0);
  // A dying flag on any crosser or sweeper would mean a record at (0, 0) had been taken as a hit.
  for (const EnemyRecord& ship : CrosserLeftPool) EXPECT_EQ(ship.dying, 0);
  for (const EnemyRecord& ship : SweeperRightPool) EXPECT_EQ(ship.dying, 0);
  for (int k = 0; k < kMissileTargets; ++k)
    for (const MissileRecord& m : CrosserLeftMissiles[k]) EXPECT_EQ(m.active, 0);
  for (const BombShotRecord& shot : BombShotPool) EXPECT_EQ(shot.active, 0);
}

}  // namespace
