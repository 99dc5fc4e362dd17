/*
 * These tests cover the homing lasers aimed at each boss's lock points, as listed in the kSets
 * table, which gives one row per side of each boss and runs every test over all rows. Arming
 * launches a laser from beside the ship toward each locked point inside the window. Moving swings
 * young lasers on swinging sets, aims them at visible points, and on reaching a point drains the
 * boss, scores and unlocks the point. The bomb frees every laser, and drawing uses up random
 * numbers only for lightning sets. Expected flights are built with the fixture's Flying,
 * AimAtMarker and FlyOn and compared field by field.
 */
#include "player/boss_lasers.h"

#include <gtest/gtest.h>

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/bosses/boss5_state.h"
#include "enemies/enemy_pools.h"
#include "enemies/homing_records.h"
#include "engine/random.h"
#include "game/score_state.h"
#include "game/stage_reset.h"
#include "player/bomb_state.h"
#include "player/homing.h"
#include "stages/spare/alt_boss2_body.h"
#include "stages/spare/alt_boss4_body.h"
#include "stages/spare/alt_boss5_body.h"
#include "stages/stage1/boss1_body.h"
#include "stages/stage2/boss2_body.h"
#include "stages/stage3/boss3_body.h"
#include "stages/stage4/boss4_body.h"
#include "stages/stage5/boss5_body.h"
#include "tests/homing_fixture.h"

namespace {

// One side of one boss: its state, laser and lock-point arrays of count slots, whether it is the
// left side, whether its lasers swing, the launch offset d, the drain, its three entry points and
// the ship-type masks.
struct BossSet {
  const char* name;
  BossState* boss;
  MissileRecord* lasers;
  LockMarkerRecord* points;
  int count;
  bool left, swinging;
  // Horizontal launch offset from the ship's x + 20: with PlayerX 200, lasers leave at 220 - d on
  // the left and 220 + d on the right.
  int d;
  // Hit points drained per second of contact; one move takes drain * FrameSeconds.
  float drain;
  void (*draw)();
  void (*arm)();
  void (*move)();
  int boltShips, lightningShips;  // bit 0 ship type 1, bit 1 ship type 2
};

// Boss1 alone launches 5 px out and drains 100; every other set uses 40 and 150. Counts run 3, 5
// or 9 points per side.
const BossSet kSets[] = {
    {"Boss1 left", &Boss1State, Boss1LeftLasers, Boss1LeftLockPoints, 3, true, true, 5, 100, DrawLeftHomingLaserAtBoss1,
     ArmLeftHomingLaserAtBoss1, MoveLeftHomingLaserAtBoss1, 1, 1},
    {"Boss1 right", &Boss1State, Boss1RightLasers, Boss1RightLockPoints, 3, false, true, 5, 100,
     DrawRightHomingLaserAtBoss1, ArmRightHomingLaserAtBoss1, MoveRightHomingLaserAtBoss1, 1, 0},
    {"AltBoss2 left", &AltBoss2State, AltBoss2LeftLasers, AltBoss2LeftLockPoints, 3, true, true, 40, 150,
     DrawLeftHomingLaserAtAltBoss2, ArmLeftHomingLaserAtAltBoss2, MoveLeftHomingLaserAtAltBoss2, 1, 1},
    {"AltBoss2 right", &AltBoss2State, AltBoss2RightLasers, AltBoss2RightLockPoints, 3, false, true, 40, 150,
     DrawRightHomingLaserAtAltBoss2, ArmRightHomingLaserAtAltBoss2, MoveRightHomingLaserAtAltBoss2, 1, 0},
    {"Boss5 left", &Boss5State, Boss5LeftLasers, Boss5LeftLockPoints, 5, true, false, 40, 150,
     DrawLeftHomingLaserAtBoss5, ArmLeftHomingLaserAtBoss5, MoveLeftHomingLaserAtBoss5, 1, 2},
    {"Boss5 right", &Boss5State, Boss5RightLasers, Boss5RightLockPoints, 5, false, false, 40, 150,
     DrawRightHomingLaserAtBoss5, ArmRightHomingLaserAtBoss5, MoveRightHomingLaserAtBoss5, 1, 0},
    {"Boss3 left", &Boss3State, Boss3LeftLasers, Boss3LeftLockPoints, 3, true, true, 40, 150,
     DrawLeftHomingLaserAtBoss3, ArmLeftHomingLaserAtBoss3, MoveLeftHomingLaserAtBoss3, 2, 1},
    {"Boss3 right", &Boss3State, Boss3RightLasers, Boss3RightLockPoints, 3, false, true, 40, 150,
     DrawRightHomingLaserAtBoss3, ArmRightHomingLaserAtBoss3, MoveRightHomingLaserAtBoss3, 2, 0},
    {"Boss4 left", &Boss4State, Boss4LeftLasers, Boss4LeftLockPoints, 5, true, false, 40, 150,
     DrawLeftHomingLaserAtBoss4, ArmLeftHomingLaserAtBoss4, MoveLeftHomingLaserAtBoss4, 1, 2},
    {"Boss4 right", &Boss4State, Boss4RightLasers, Boss4RightLockPoints, 5, false, false, 40, 150,
     DrawRightHomingLaserAtBoss4, ArmRightHomingLaserAtBoss4, MoveRightHomingLaserAtBoss4, 1, 0},
    {"AltBoss4 left", &AltBoss4State, AltBoss4LeftLasers, AltBoss4LeftLockPoints, 9, true, false, 40, 150,
     DrawLeftHomingLaserAtAltBoss4, ArmLeftHomingLaserAtAltBoss4, MoveLeftHomingLaserAtAltBoss4, 1, 2},
    {"AltBoss4 right", &AltBoss4State, AltBoss4RightLasers, AltBoss4RightLockPoints, 9, false, false, 40, 150,
     DrawRightHomingLaserAtAltBoss4, ArmRightHomingLaserAtAltBoss4, MoveRightHomingLaserAtAltBoss4, 1, 0},
    {"Boss2 left", &Boss2State, Boss2LeftLasers, Boss2LeftLockPoints, 5, true, true, 40, 150,
     DrawLeftHomingLaserAtBoss2, ArmLeftHomingLaserAtBoss2, MoveLeftHomingLaserAtBoss2, 0, 1},
    {"Boss2 right", &Boss2State, Boss2RightLasers, Boss2RightLockPoints, 5, false, true, 40, 150,
     DrawRightHomingLaserAtBoss2, ArmRightHomingLaserAtBoss2, MoveRightHomingLaserAtBoss2, 0, 0},
    {"AltBoss5 left", &AltBoss5State, AltBoss5LeftLasers, AltBoss5LeftLockPoints, 5, true, false, 40, 150,
     DrawLeftHomingLaserAtAltBoss5, ArmLeftHomingLaserAtAltBoss5, MoveLeftHomingLaserAtAltBoss5, 0, 3},
    {"AltBoss5 right", &AltBoss5State, AltBoss5RightLasers, AltBoss5RightLockPoints, 5, false, false, 40, 150,
     DrawRightHomingLaserAtAltBoss5, ArmRightHomingLaserAtAltBoss5, MoveRightHomingLaserAtAltBoss5, 0, 0},
};

using BossLasersTest = HomingTest;

TEST_F(BossLasersTest, EveryLockedVisiblePointGetsALaserFromItsSide) {
  PlayerX = 200;
  PlayerY = 400;
  for (const BossSet& s : kSets) {
    for (int k = 0; k < s.count; ++k) {
      // The points are locked, at x 100 + k and y 50.
      s.points[k] = {100 + k, 50, 1, 0};
      // A clock of 77 shows whether arming resets the clock: swinging sets restart it at 0, the
      // others keep it.
      s.lasers[k].clock = 77;
    }
    s.points[s.count - 1].x = 540;  // outside the window
    s.arm();
    for (int k = 0; k < s.count; ++k) {
      const MissileRecord& m = s.lasers[k];
      bool armed = k < s.count - 1;
      ASSERT_EQ(m.active, armed ? 1 : 0) << s.name << " " << k;
      if (!armed) continue;
      // Lasers leave 10 px below the ship, at y 410.
      EXPECT_EQ(m.x, 220 + (s.left ? -s.d : s.d)) << s.name;
      EXPECT_EQ(m.y, 410);
      EXPECT_EQ(m.speed, 600);
      EXPECT_EQ(m.clock, s.swinging ? 0 : 77) << s.name;
      // Only left swinging sets store an offset to the point's centre, at point + (20, 20): for
      // point k, (120 + k, 70) minus the launch position, so launchDy is 70 - 410 = -340.
      bool keepsOffsets = s.swinging && s.left;
      EXPECT_EQ(m.launchDx, keepsOffsets ? static_cast<float>(120 + k) - m.x : 0) << s.name;
      EXPECT_EQ(m.launchDy, keepsOffsets ? 70.0f - 410.0f : 0) << s.name;
    }
  }
}

TEST_F(BossLasersTest, SwingingSetsAimThenDriftToTheirSideWhileYoung) {
  const float fs = FrameSeconds;
  for (const BossSet& s : kSets) {
    s.points[0] = {250, 100, 1, 0};
    s.lasers[0] = Flying(200, 400, 600, 0);
    s.move();
    MissileRecord e = Flying(200, 400, 600, 0);
    AimAtMarker(e, s.points[0]);
    // A young laser on a swinging set advances its clock by 260 * fs and drifts fs * 600 sideways
    // and 0.8 of that downward; with fs 0.1 that is 60 px out, 48 px down and a clock of 26.
    if (s.swinging) {
      e.clock = 260 * fs;
      e.x += (s.left ? -1.0f : 1.0f) * (fs * 600);
      e.y += fs * 600 * 8 / 10;
    }
    FlyOn(e);
    EXPECT_EQ(s.lasers[0].x, e.x) << s.name;
    EXPECT_EQ(s.lasers[0].y, e.y) << s.name;
    EXPECT_EQ(s.lasers[0].heading, e.heading) << s.name;
    EXPECT_EQ(s.lasers[0].clock, e.clock) << s.name;
  }
  // Past 60 the swing is over for good.
  Boss3LeftLockPoints[1] = {250, 100, 1, 0};
  // A laser at clock 59 comes out of one move with clock 300, the value the other tests use for a
  // laser past its swing.
  Boss3LeftLasers[1] = Flying(200, 400, 600, 59);
  MoveLeftHomingLaserAtBoss3();
  EXPECT_EQ(Boss3LeftLasers[1].clock, 300);
}

TEST_F(BossLasersTest, AnInvisiblePointLetsTheLaserFlyOn) {
  // A point at y 480 is not aimed at; the laser keeps heading 1 and flies straight.
  Boss4RightLockPoints[2] = {100, 480, 1, 0};
  Boss4RightLasers[2] = Flying(200, 300, 600, 0);
  Boss4RightLasers[2].heading = 1.0f;
  MoveRightHomingLaserAtBoss4();
  MissileRecord e = Flying(200, 300, 600, 0);
  e.heading = 1.0f;
  FlyOn(e);
  EXPECT_EQ(Boss4RightLasers[2].x, e.x);
  EXPECT_EQ(Boss4RightLasers[2].y, e.y);
}

TEST_F(BossLasersTest, AReachedPointHurtsTheBossScoresAndIsUnlocked) {
  for (const BossSet& s : kSets) {
    const int k = s.count - 1;
    s.boss->hitPoints = 1000;
    s.boss->hitFlag = 0;
    Score = 0;
    s.points[k] = {300, 200, 1, 0};
    // A hit parks the laser at y 2550, moves the point to (-500, 500), unlocks it, sets hitFlag,
    // adds 300 to Score and drains the boss.
    s.lasers[k] = Flying(330, 230, 0, 300);  // speed 0: stands on the box's corner
    s.move();
    EXPECT_EQ(s.lasers[k].active, 0) << s.name;
    EXPECT_EQ(s.lasers[k].y, 2550);
    EXPECT_EQ(s.points[k].locked, 0);
    EXPECT_EQ(s.points[k].x, -500);
    EXPECT_EQ(s.points[k].y, 500);
    EXPECT_EQ(s.boss->hitFlag, 1);
    EXPECT_EQ(Score, 300);
    EXPECT_FLOAT_EQ(s.boss->hitPoints, 1000 - s.drain * FrameSeconds) << s.name;
  }
}

TEST_F(BossLasersTest, TheHitBoxIsInclusive) {
  // The probes place a still laser relative to the point; they pin the box at 10 to 30 in x and 20
  // to 30 in y, inclusive, with half-pixel misses just outside.
  struct Probe {
    float rx, ry;
    bool hits;
  } probes[] = {{10, 20, true},     {30, 30, true},     {9.5f, 25, false},
                {30.5f, 25, false}, {20, 19.5f, false}, {20, 30.5f, false}};
  for (const Probe& p : probes) {
    // The point is reset each time because a hit unlocks it and moves it away.
    Boss1LeftLockPoints[0] = {300, 200, 1, 0};
    Boss1LeftLasers[0] = Flying(300 + p.rx, 200 + p.ry, 0, 300);
    MoveLeftHomingLaserAtBoss1();
    EXPECT_EQ(Boss1LeftLasers[0].active, p.hits ? 0 : 1) << p.rx << "," << p.ry;
  }
}

TEST_F(BossLasersTest, TheBombFreesEveryBossLaserButLeavesThePointsLocked) {
  BombActive = 1;
  for (const BossSet& s : kSets) {
    s.points[0] = {250, 100, 1, 0};
    // A bomb frees the laser even at clock 300; the lock on the point is kept.
    s.lasers[0] = Flying(200, 300, 600, 300);
    s.move();
    EXPECT_EQ(s.lasers[0].active, 0) << s.name;
    EXPECT_EQ(s.points[0].locked, 1);
  }
}

// The lightning draws four random numbers per laser; the bolt none.
TEST_F(BossLasersTest, OnlyTheLeftSetsDrawTheLightningAndOnlyForTheirShipTypes) {
  for (const BossSet& s : kSets) {
    s.lasers[0] = Flying(200, 300, 600, 300);
    s.lasers[1] = Flying(200, 300, 600, 300);
    for (int ship : {1, 2}) {
      ShipType = ship;
      // The draw runs from seed 9 and the next number is compared with a reseeded run that skips 8
      // numbers (four per laser for two lasers) only where lightning is expected.
      SeedRand(9);
      s.draw();
      int next = Rand();
      SeedRand(9);
      // Bit ship - 1 of lightningShips says whether that ship type draws lightning for this set.
      bool lightning = (s.lightningShips >> (ship - 1)) & 1;
      for (int i = 0; i < (lightning ? 8 : 0); ++i) Rand();
      EXPECT_EQ(next, Rand()) << s.name << " ship " << ship;
    }
  }
}

}  // namespace
