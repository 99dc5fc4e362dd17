/*
 * Tests the lock-on logic. SetLockAreaOrigin places the lock area from the ship, LockEnemiesInArea
 * marks the lock markers of enemy pools whose boxes touch the area, and LockBossPoints locks and
 * places a boss's points when the area's centre lies in the boss's box. Bounds-checked setters
 * mark single slots. Each test starts from reset stage objects with every target parked.
 */
#include "player/lock_on.h"

#include <gtest/gtest.h>

#include <vector>

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/bosses/boss5_state.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "game/stage_reset.h"
#include "player/boss_lock_points.h"
#include "player/lock_on_state.h"
#include "stages/spare/alt_boss4_body.h"
#include "stages/stage1/boss1_body.h"
#include "stages/stage3/boss3_body.h"
#include "tests/player_fixture.h"

namespace {

class LockOnTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ResetStageObjects();
    ParkAllTargets();
  }
};

TEST_F(LockOnTest, TheAreaSitsInFrontOfTheLivingShip) {
  PlayerX = 190.9f;
  PlayerY = 400.5f;
  ShipType = 1;
  SetLockAreaOrigin();
  // Ship type 1 fixes the origin at (-100, -100) wherever the ship is.
  EXPECT_EQ(LockAreaOrigin.x, -100);
  EXPECT_EQ(LockAreaOrigin.y, -100);
  ShipType = 2;
  SetLockAreaOrigin();
  // Positions are truncated first: 190 - 120 = 70, and 400 - 270 = 130.
  EXPECT_EQ(LockAreaOrigin.x, 70);
  EXPECT_EQ(LockAreaOrigin.y, 130);
  PlayerAlive = 0;
  PlayerX = 0;
  SetLockAreaOrigin();
  // With the ship dead, the origin keeps its last value instead of following PlayerX.
  EXPECT_EQ(LockAreaOrigin.x, 70);
}

// One lockable kind: its pool and markers, how many slots it has, and its lock box offsets.
struct LockableCase {
  const char* name;
  EnemyRecord* pool;
  LockMarkerRecord* markers;
  int slots;
  int left, right, top, bottom;
};

// The lockable kinds in the lock-on's order, with their lock boxes
// as described: left, right, top, bottom from the ship's truncated corner.
const LockableCase kLockables[] = {
    {"RiserSmall", RiserSmallPool, RiserSmallLockMarkers, 3, 20, 60, 40, 60},
    {"RiserLarge", RiserLargePool, RiserLargeLockMarkers, 3, 40, 60, 60, 60},  // one pixel high
    {"CrosserLeft", CrosserLeftPool, CrosserLeftLockMarkers, 3, 20, 60, 20, 60},
    {"CrosserRight", CrosserRightPool, CrosserRightLockMarkers, 3, 20, 60, 20, 60},
    {"SweeperLeft", SweeperLeftPool, SweeperLeftLockMarkers, 3, 20, 60, 0, 60},
    {"SweeperRight", SweeperRightPool, SweeperRightLockMarkers, 3, 20, 60, 0, 60},
    {"CornerDiverLeft", CornerDiverLeftPool, CornerDiverLeftLockMarkers, 3, 30, 60, 30, 60},
    {"CornerDiverRight", CornerDiverRightPool, CornerDiverRightLockMarkers, 3, 30, 60, 30, 60},
    {"LockSquadronTopLeft", LockSquadronTopLeftPool, LockSquadronTopLeftLockMarkers, 5, 40, 80, 40, 80},
    {"LockSquadronTopRight", LockSquadronTopRightPool, LockSquadronTopRightLockMarkers, 5, 40, 80, 40, 80},
    {"LockSquadronBottomLeft", LockSquadronBottomLeftPool, LockSquadronBottomLeftLockMarkers, 5, 40, 80, 40, 80},
    {"LockSquadronBottomRight", LockSquadronBottomRightPool, LockSquadronBottomRightLockMarkers, 5, 40, 80, 40, 80},
};

// Ship type 2: the area is 300 x 240 from the origin.
TEST_F(LockOnTest, EachKindIsLockedExactlyWhileItsBoxTouchesTheArea) {
  ShipType = 2;
  // The area spans x 100..400 and y 100..340.
  LockAreaOrigin = {100, 100};
  for (const LockableCase& kind : kLockables) {
    const int slot = kind.slots - 1;
    struct Probe {
      int ex, ey;
      bool locks;
    } probes[] = {
        {100 - kind.right, 150, true}, {99 - kind.right, 150, false},  {400 - kind.left, 150, true},
        {401 - kind.left, 150, false}, {200, 100 - kind.bottom, true}, {200, 99 - kind.bottom, false},
        {200, 340 - kind.top, true},   {200, 341 - kind.top, false},
    };
    for (const Probe& p : probes) {
      ParkAllTargets();
      // The marker starts away from the ship. Locking must set only its flag and leave x at -500.
      kind.markers[slot] = {-500, 500, 0, 0};
      kind.pool[slot].x = static_cast<float>(p.ex) + 0.9f;
      kind.pool[slot].y = static_cast<float>(p.ey) + 0.5f;
      LockEnemiesInArea();
      EXPECT_EQ(kind.markers[slot].locked, p.locks ? 1 : 0) << kind.name << " at " << p.ex << "," << p.ey;
      EXPECT_EQ(kind.markers[slot].x, -500);  // the kind keeps the sight on its ship
    }
  }
}

// The lock-on walks its own list of kinds: every kind whose row says it is
// lockable, and no other, is locked in the middle of the area.
TEST_F(LockOnTest, EveryLockableKindAndNoOtherIsLocked) {
  ShipType = 1;
  // (150, 150) lies inside this area for every kind's box, so only a kind's lock-on rule decides
  // the result.
  LockAreaOrigin = {-100, -100};  // 640 x 500
  for (const KindInfo* kind : kEnemyKinds) {
    if (!kind->markers) {
      EXPECT_EQ(kind->lockOn, LockOn::kNever) << kind->name;
      continue;
    }
    ParkAllTargets();
    kind->markers[0] = {-500, 500, 0, 0};
    kind->pool[0].x = 150;
    kind->pool[0].y = 150;
    LockEnemiesInArea();
    EXPECT_EQ(kind->markers[0].locked, kind->lockOn == LockOn::kByTheArea ? 1 : 0) << kind->name;
  }
}

TEST_F(LockOnTest, ShipsAboveMinus30AndGuardedShipsAreNotLocked) {
  ShipType = 1;
  LockAreaOrigin = {-100, -100};  // 640 x 500
  struct Case {
    float y;
    int guard;
    int locked;
  } cases[] = {{-30.0f, 0, 1}, {-30.5f, 0, 0}, {100, 1, 0}, {100, 0, 1}};
  for (const Case& c : cases) {
    CrosserLeftLockMarkers[0].locked = 0;
    CrosserLeftPool[0].x = 100;
    CrosserLeftPool[0].y = c.y;
    CrosserLeftPool[0].hitGuard = c.guard;
    LockEnemiesInArea();
    EXPECT_EQ(CrosserLeftLockMarkers[0].locked, c.locked) << c.y << " " << c.guard;
  }
}

TEST_F(LockOnTest, SettersIgnoreSlotsOutsideTheirArrays) {
  // The risers have three markers, so -1 and 3 are ignored. Index 2 is valid for SpareMarkersB.
  MarkLockedRiserSmall(-1);
  MarkLockedRiserSmall(3);
  MarkLockedSpareMarkerA(kSpareMarkers);
  MarkLockedSpareMarkerB(2);
  EXPECT_EQ(SpareMarkersB[2].locked, 1);
  for (const LockMarkerRecord& m : RiserSmallLockMarkers) EXPECT_EQ(m.locked, 0);
}

// One boss: its state, its two arrays of points, the lowest boss y that locks, the far corner of
// its box, and the offsets of its points.
struct BossCase {
  BossState* boss;
  LockMarkerRecord* left;
  LockMarkerRecord* right;
  int points;
  float yLimit;
  int reachX, reachY;
  std::vector<std::pair<int, int>> at;  // point offsets, both arrays
};

const BossCase kBosses[] = {
    {&Boss1State, Boss1LeftLockPoints, Boss1RightLockPoints, 3, -10, 400, 320, {{190, 150}, {190, 150}, {190, 150}}},
    {&AltBoss2State,
     AltBoss2LeftLockPoints,
     AltBoss2RightLockPoints,
     3,
     -10,
     400,
     340,
     {{190, 160}, {120, 120}, {260, 120}}},
    {&Boss5State,
     Boss5LeftLockPoints,
     Boss5RightLockPoints,
     5,
     -10,
     420,
     340,
     {{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}}},
    {&Boss3State, Boss3LeftLockPoints, Boss3RightLockPoints, 3, -10, 340, 340, {{190, 180}, {20, 140}, {360, 140}}},
    {&Boss4State,
     Boss4LeftLockPoints,
     Boss4RightLockPoints,
     5,
     -10,
     340,
     340,
     {{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}}},
    {&AltBoss4State,
     AltBoss4LeftLockPoints,
     AltBoss4RightLockPoints,
     9,
     0,
     400,
     340,
     {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110}, {120, 120}, {280, 120}, {80, 70}, {320, 70}}},
    {&Boss2State,
     Boss2LeftLockPoints,
     Boss2RightLockPoints,
     5,
     0,
     460,
     340,
     {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}}},
    {&AltBoss5State,
     AltBoss5LeftLockPoints,
     AltBoss5RightLockPoints,
     5,
     0,
     440,
     340,
     {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}}},
};

TEST_F(LockOnTest, ABossHoldingTheCentreHasEveryPointLockedAndPlaced) {
  // A 300 x 240 area has half-sizes 150 and 120, so origin (50, 30) puts the centre at (200, 150).
  // The boss position is truncated to (100, 20).
  LockAreaOrigin = {50, 30};  // centre (200, 150)
  for (const BossCase& c : kBosses) {
    ResetStageObjects();
    ParkAllTargets();
    LockAreaOrigin = {50, 30};
    c.boss->x = 100.7f;
    c.boss->y = 20.9f;
    LockBossPoints();
    for (int k = 0; k < c.points; ++k) {
      for (LockMarkerRecord* side : {c.left, c.right}) {
        EXPECT_EQ(side[k].locked, 1);
        int dy = c.at[k].second;
        // AltBoss4's last left point sits 40 above the boss instead of 70 below it.
        if (c.boss == &AltBoss4State && side == c.left && k == 8) dy = -40;
        EXPECT_EQ(side[k].x, 100 + c.at[k].first) << k;
        EXPECT_EQ(side[k].y, 20 + dy) << k;
      }
    }
  }
}

TEST_F(LockOnTest, TheCentreMustLieInsideTheBossBoxInclusive) {
  for (const BossCase& c : kBosses) {
    // Centre (cx, cy) against a boss at (0, 0): probes just in and just out.
    struct Probe {
      int cx, cy;
      bool locks;
    } probes[] = {{40, 40, true},
                  {39, 40, false},
                  {40, 39, false},
                  {c.reachX, c.reachY, true},
                  {c.reachX + 1, c.reachY, false},
                  {c.reachX, c.reachY + 1, false}};
    for (const Probe& p : probes) {
      ResetStageObjects();
      ParkAllTargets();
      c.boss->x = 0;
      c.boss->y = 0;
      // The origin is derived from the centre so that the centre lands at (cx, cy). The box is
      // inclusive, running from (40, 40) to (reachX, reachY), and both the first left point and
      // the last right point follow it.
      LockAreaOrigin = {p.cx - 150, p.cy - 120};
      LockBossPoints();
      EXPECT_EQ(c.left[0].locked, p.locks ? 1 : 0) << c.reachX << " " << p.cx << "," << p.cy;
      EXPECT_EQ(c.right[c.points - 1].locked, p.locks ? 1 : 0);
    }
  }
}

TEST_F(LockOnTest, YLimitsAndTheResetOrigin) {
  for (const BossCase& c : kBosses) {
    ResetStageObjects();
    ParkAllTargets();
    c.boss->x = 0;
    c.boss->y = -10;
    LockAreaOrigin = {-100, -80};  // centre (50, 40), inside a boss at (0, -10)
    LockBossPoints();
    // A boss at y -10 locks only when its limit is -10; the bosses with a limit of 0 stay
    // unlocked.
    EXPECT_EQ(c.left[0].locked, c.yLimit <= -10 ? 1 : 0);
  }
  // The reset origin's centre (-350, 620) reaches a boss only from bx -390.
  ResetStageObjects();
  ParkAllTargets();
  EXPECT_EQ(LockAreaOrigin.x, -500);
  EXPECT_EQ(LockAreaOrigin.y, 500);
  // The centre x of -350 must be at least bx + 40. At -389, bx + 40 is -349, so the centre is
  // outside; at -390 it is exactly on the edge. y 620 lies within 440..720.
  Boss1State.x = -389;
  Boss1State.y = 400;
  LockBossPoints();
  EXPECT_EQ(Boss1LeftLockPoints[0].locked, 0);
  Boss1State.x = -390;
  LockBossPoints();
  EXPECT_EQ(Boss1LeftLockPoints[0].locked, 1);
}

TEST_F(LockOnTest, ALockedPointIsLeftAloneAndBoss1PlacesOnlyThePointItLocks) {
  Boss1State.x = 10;
  Boss1State.y = 20;
  MarkLockedBoss1LeftPoint(1);
  // Locking a point places only that point, at the boss plus (190, 150). A second call after the
  // boss moves leaves it where it was.
  EXPECT_EQ(Boss1LeftLockPoints[1].x, 200);
  EXPECT_EQ(Boss1LeftLockPoints[1].y, 170);
  EXPECT_EQ(Boss1LeftLockPoints[0].x, -500);
  Boss1State.x = 50;
  MarkLockedBoss1LeftPoint(1);
  EXPECT_EQ(Boss1LeftLockPoints[1].x, 200);

  Boss3State.x = 0;
  Boss3State.y = 0;
  MarkLockedBoss3RightPoint(0);
  Boss3State.x = 100;
  MarkLockedBoss3RightPoint(0);  // already locked: nothing moves
  EXPECT_EQ(Boss3RightLockPoints[2].x, 360);
  // With the boss now at x 100, point 0 is placed at 100 + 190 = 290. Point 1 stays unlocked, and
  // the left array is untouched.
  MarkLockedBoss3RightPoint(2);  // a new lock places the whole array again
  EXPECT_EQ(Boss3RightLockPoints[0].x, 290);
  EXPECT_EQ(Boss3RightLockPoints[1].locked, 0);
  EXPECT_EQ(Boss3LeftLockPoints[0].locked, 0);

  // AltBoss4 has nine points, so 9 and -1 are ignored.
  MarkLockedAltBoss4LeftPoint(9);
  MarkLockedAltBoss4LeftPoint(-1);
  for (const LockMarkerRecord& p : AltBoss4LeftLockPoints) EXPECT_EQ(p.locked, 0);
}

}  // namespace
