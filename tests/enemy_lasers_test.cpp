/*
 * Tests the homing lasers fired back at locked sights. They are armed from the player's position
 * at a locked marker inside a window, swing early and then steer on each Move, and kill when they
 * reach their sight's hit box. They end at their field edge or while the bomb runs, and ship type
 * 2 draws them as lightning. Each arm, move and draw function works on one kind's laser pool
 * together with that kind's lock markers and ship pool, with slot k of each belonging together.
 * Lasers built with clock 300 are past their swing, so one Move only steers, flies and tests them.
 */
#include "player/enemy_lasers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/enemy_pools.h"
#include "enemies/homing_records.h"
#include "engine/random.h"
#include "game/score_state.h"
#include "game/stage_reset.h"
#include "player/bomb_state.h"
#include "player/homing.h"
#include "stages/kind_weapons/divers_gunships.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/kind_weapons/squadrons.h"
#include "tests/homing_fixture.h"

namespace {

using EnemyLasersTest = HomingTest;

TEST_F(EnemyLasersTest, SwingingLasersArmAtLockedVisibleSights) {
  PlayerX = 200;
  PlayerY = 400;
  // Both ship types are run, and only the speed depends on ShipType; the clock of 99 set below
  // shows that arming restarts it at 0.
  for (int ship : {1, 2}) {
    ResetStageObjects();
    ShipType = ship;
    RiserLargeLasers[0].clock = 99;
    RiserLargeLockMarkers[0] = {100, 50, 1, 0};
    RiserLargeLockMarkers[1] = {100, 50, 0, 0};  // not locked
    RiserLargeLockMarkers[2] = {540, 50, 1, 0};  // outside the window
    ArmHomingLaserAtRiserLarge();
    const MissileRecord& m = RiserLargeLasers[0];
    EXPECT_EQ(m.active, 1);
    // The laser starts 20 right of and 10 below the player: (200 + 20, 400 + 10) = (220, 410).
    EXPECT_EQ(m.x, 220);
    EXPECT_EQ(m.y, 410);
    EXPECT_EQ(m.speed, ship == 1 ? 600 : 700);
    EXPECT_EQ(m.clock, 0);
    EXPECT_EQ(m.launchDx, -100);
    EXPECT_EQ(m.launchDy, -340);
    // Slot 1's sight is unlocked and slot 2's lies outside the window, so neither of their lasers
    // arms.
    EXPECT_EQ(RiserLargeLasers[1].active, 0);
    EXPECT_EQ(RiserLargeLasers[2].active, 0);
  }
}

TEST_F(EnemyLasersTest, TheWindowIsStrictAndWiderForTheLaterSquadrons) {
  struct Case {
    int x, y, visible;
  } cases[] = {{1, 1, 1}, {0, 100, 0}, {100, 0, 0}, {539, 479, 1}, {540, 100, 0}, {100, 480, 0}};
  for (const Case& c : cases) {
    // Both bounds are strict: for a window of 540, x must lie in 1..539 and y in 1..479, so 0, 540
    // and 480 all count as outside.
    EXPECT_EQ(MarkerVisible({c.x, c.y, 1, 0}, 540), c.visible == 1) << c.x << "," << c.y;
  }
  // The squadrons' window ends at 540 + t.
  LockSquadronBottomRightLockMarkers[4] = {542, 100, 1, 0};
  LockSquadronTopLeftLockMarkers[4] = {540, 100, 1, 0};
  // The riser's arming resets the clock, but this one keeps it: 7 before arming and 7 after.
  LockSquadronBottomRightLasers[4].clock = 7;
  PlayerY = 300;
  ArmHomingLaserAtLockSquadronBottomRight();
  ArmHomingLaserAtLockSquadronTopLeft();
  // At x 540 the top-left sight falls outside its window, while 542 still lies inside the
  // bottom-right one.
  EXPECT_EQ(LockSquadronTopLeftLasers[4].active, 0);
  const MissileRecord& m = LockSquadronBottomRightLasers[4];
  EXPECT_EQ(m.active, 1);
  EXPECT_EQ(m.y, 308);
  EXPECT_EQ(m.speed, 750);
  EXPECT_EQ(m.clock, 7);
  EXPECT_EQ(m.launchDx, 0);
}

TEST_F(EnemyLasersTest, SquadronLasersStartBelowTheShipByTheirOwnOffset) {
  PlayerY = 300;
  LockSquadronTopLeftLockMarkers[0] = {100, 100, 1, 0};
  LockSquadronTopRightLockMarkers[0] = {100, 100, 1, 0};
  LockSquadronBottomLeftLockMarkers[0] = {100, 100, 1, 0};
  LockSquadronBottomRightLockMarkers[0] = {100, 100, 1, 0};
  ArmHomingLaserAtLockSquadronTopLeft();
  ArmHomingLaserAtLockSquadronTopRight();
  ArmHomingLaserAtLockSquadronBottomLeft();
  ArmHomingLaserAtLockSquadronBottomRight();
  EXPECT_EQ(LockSquadronTopLeftLasers[0].y, 310);
  EXPECT_EQ(LockSquadronTopRightLasers[0].y, 309);
  EXPECT_EQ(LockSquadronBottomLeftLasers[0].y, 309);
  EXPECT_EQ(LockSquadronBottomRightLasers[0].y, 308);
}

// Laser 0 steers at a visible sight and swings every young record once;
// laser 1's sight is out of the window, so it flies on without swinging.
TEST_F(EnemyLasersTest, ASteeringLaserSwingsTheYoungRecordsOfItsPool) {
  const float fs = FrameSeconds;
  RiserSmallLockMarkers[0] = {200, 100, 1, 0};
  RiserSmallLockMarkers[1] = {0, 100, 1, 0};
  RiserSmallLasers[0] = Flying(200, 400, 600, 0);
  RiserSmallLasers[1] = Flying(250, 400, 600, 0);
  RiserSmallLasers[1].heading = 0.25f;
  RiserSmallLasers[2].x = 300;  // free, speed 0: swung by nothing
  MoveHomingLaserAtRiserSmall();

  // The expected flight replays Move's order on a copy. The clock grows by 260 a second, the swing
  // shifts the laser half a frame's travel left and a tenth of it down, and only then does it aim
  // at the sight and fly on.
  MissileRecord a = Flying(200, 400, 600, 260 * fs);
  a.x += -1 * (fs * 600 / 2);
  a.y += fs * 600 / 10;
  AimAtMarker(a, RiserSmallLockMarkers[0]);
  FlyOn(a);
  EXPECT_EQ(RiserSmallLasers[0].clock, 260 * fs);
  EXPECT_EQ(RiserSmallLasers[0].heading, a.heading);
  EXPECT_EQ(RiserSmallLasers[0].x, a.x);
  EXPECT_EQ(RiserSmallLasers[0].y, a.y);

  // Laser 1 gets the same swing but no aim, so its heading of 0.25 carries it on. With its sight
  // outside the window, its clock is left at 0.
  MissileRecord b = Flying(250, 400, 600, 0);
  b.heading = 0.25f;
  b.x += -1 * (fs * 600 / 2);  // RiserSmall swings lasers 0 and 1 left
  b.y += fs * 600 / 10;
  FlyOn(b);
  EXPECT_EQ(RiserSmallLasers[1].x, b.x);
  EXPECT_EQ(RiserSmallLasers[1].y, b.y);
  EXPECT_EQ(RiserSmallLasers[1].clock, 0);
  EXPECT_EQ(RiserSmallLasers[2].x, -500);  // parked by the field test
}

TEST_F(EnemyLasersTest, TheSwingEndsForGoodOnceTheClockPasses30) {
  CornerDiverRightLockMarkers[2] = {200, 100, 1, 0};
  CornerDiverRightLasers[2] = Flying(200, 400, 600, 29);
  // Clock 29 plus a frame passes 30 and is set to 300, and a further Move leaves it at 300.
  MoveHomingLaserAtCornerDiverRight();
  EXPECT_EQ(CornerDiverRightLasers[2].clock, 300);
  MoveHomingLaserAtCornerDiverRight();
  EXPECT_EQ(CornerDiverRightLasers[2].clock, 300);
}

TEST_F(EnemyLasersTest, AReachedSightKillsScoresAndIsUnlocked) {
  struct Case {
    void (*move)();
    MissileRecord* laser;
    LockMarkerRecord* marker;
    EnemyRecord* ship;
    int top;  // first row of the hit box below the sight
  } cases[] = {
      {MoveHomingLaserAtRiserSmall, &RiserSmallLasers[1], &RiserSmallLockMarkers[1], &RiserSmallPool[1], 20},
      {MoveHomingLaserAtCornerDiverLeft, &CornerDiverLeftLasers[2], &CornerDiverLeftLockMarkers[2],
       &CornerDiverLeftPool[2], 20},
      {MoveHomingLaserAtLockSquadronTopLeft, &LockSquadronTopLeftLasers[4], &LockSquadronTopLeftLockMarkers[4],
       &LockSquadronTopLeftPool[4], 20},
      {MoveHomingLaserAtLockSquadronBottomRight, &LockSquadronBottomRightLasers[3],
       &LockSquadronBottomRightLockMarkers[3], &LockSquadronBottomRightPool[3], 23},
  };
  for (const Case& c : cases) {
    // dy runs one row either side of the hit box: top - 1 and 31 miss, while top and 30 hit, so
    // the box covers rows top..30 below the sight.
    for (int dy : {c.top - 1, c.top, 30, 31}) {
      ResetStageObjects();
      Score = 0;
      c.ship->dying = 0;
      // At speed 0 the laser stands still while it re-aims.
      *c.marker = {300, 200, 1, 0};
      *c.laser = Flying(310, 200 + static_cast<float>(dy), 0, 300);
      bool hits = dy >= c.top && dy <= 30;
      c.move();
      EXPECT_EQ(c.laser->active, hits ? 0 : 1) << dy;
      EXPECT_EQ(c.marker->locked, hits ? 0 : 1);
      EXPECT_EQ(c.ship->dying, hits ? 1 : 0);
      // A hit frees the laser to y 2550, sets the matching ship dying, parks the sight at (-500,
      // 500) unlocked and scores 300.
      EXPECT_EQ(Score, hits ? 300 : 0);
      if (hits) {
        EXPECT_EQ(c.marker->x, -500);
        EXPECT_EQ(c.marker->y, 500);
        EXPECT_EQ(c.laser->y, 2550);
      }
    }
  }
}

TEST_F(EnemyLasersTest, LasersEndAtTheirFieldAndWhileTheBombRuns) {
  struct Case {
    float x, y;
    int right;
    int stays;
  } cases[] = {{80, 100, 540, 1},  {79.5f, 100, 540, 0},  {540, 100, 540, 1}, {540.5f, 100, 540, 0}, {541, 100, 541, 1},
               {300, -20, 540, 1}, {300, -20.5f, 540, 0}, {300, 480, 540, 1}, {300, 480.5f, 540, 0}};
  for (const Case& c : cases) {
    MissileRecord m = Flying(c.x, c.y, 0, 0);
    // Unlike the marker window, these bounds are inclusive: x 80..right and y -20..480 stay, and
    // half a pixel beyond ends the laser.
    EXPECT_EQ(LaserEnds(m, c.right), c.stays == 0) << c.x << "," << c.y;
  }
  LockSquadronTopRightLasers[0] = Flying(541, 100, 0, 0);  // t = 1: still inside
  MoveHomingLaserAtLockSquadronTopRight();
  EXPECT_EQ(LockSquadronTopRightLasers[0].active, 1);
  RiserLargeLockMarkers[0] = {200, 100, 1, 0};
  RiserLargeLasers[0] = Flying(200, 300, 600, 300);
  // While the bomb runs the laser ends, but its clock and the sight's lock are left as they were.
  BombActive = 1;
  MoveHomingLaserAtRiserLarge();
  EXPECT_EQ(RiserLargeLasers[0].active, 0);
  EXPECT_EQ(RiserLargeLasers[0].clock, 300);
  EXPECT_EQ(RiserLargeLockMarkers[0].locked, 1);
}

TEST_F(EnemyLasersTest, LightningSegmentsUnderAFixedSeed) {
  SeedRand(12345);
  // The asserts pin the generator's first four draws, so the expected segments below rest on them.
  const int q1 = Rand() % 5, q2 = Rand() % 5, r1 = Rand() % 100, r2 = Rand() % 100;
  ASSERT_EQ(q1, 3);
  ASSERT_EQ(q2, 3);
  ASSERT_EQ(r1, 17);
  ASSERT_EQ(r2, 98);
  // The generator is reseeded so that LightningSegments makes the same draws just checked.
  SeedRand(12345);
  PlayerX = 200.8f;
  PlayerY = 400.5f;
  MissileRecord m = {};
  m.launchDx = -10.7f;  // W -10: 2W/9 = -2, 3W/9 = -3, W/9 = -1
  m.launchDy = -200;    // H -200: H/9 = -22, 2H/9 = -44
  LightningSegment s[kLightningSegments];
  LightningSegments(m, 129, 229, s);
  // The first segment uses k1 and pen width 7, and the rest use k2 as the width narrows to 2. The
  // last segment runs to the target (129, 229) passed in.
  const plat::ColorRef k1 = 138 * 256 + 255 * 65536, k2 = 138 * 256 + 157 * 65536;
  const LightningSegment expected[] = {
      {227, 440, 222, 440, k1, 7}, {222, 440, 219, 418, k2, 6}, {219, 418, 218, 396, k2, 5},
      {218, 396, 218, 352, k2, 4}, {218, 352, 219, 308, k2, 3}, {219, 308, 219, 264, k2, 2},
      {219, 264, 129, 229, k2, 2},
  };
  for (int i = 0; i < kLightningSegments; ++i) {
    EXPECT_EQ(s[i].x1, expected[i].x1) << i;
    EXPECT_EQ(s[i].y1, expected[i].y1) << i;
    EXPECT_EQ(s[i].x2, expected[i].x2) << i;
    EXPECT_EQ(s[i].y2, expected[i].y2) << i;
    EXPECT_EQ(s[i].color, expected[i].color) << i;
    EXPECT_EQ(s[i].penWidth, expected[i].penWidth) << i;
  }
  // Without launch offsets the first six lines collapse onto the start.
  SeedRand(12345);
  LightningSegments(MissileRecord{}, 129, 229, s);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s[i].x2, 227);
  EXPECT_EQ(s[6].x1, 227);
  EXPECT_EQ(s[6].y1, 440);
}

TEST_F(EnemyLasersTest, OnlyShipType2DrawsTheLightningAndItDrawsFourNumbersPerLaser) {
  CornerDiverLeftLasers[0] = Flying(200, 200, 600, 300);
  CornerDiverLeftLasers[2] = Flying(200, 200, 600, 300);
  for (int ship : {1, 2}) {
    ShipType = ship;
    SeedRand(5);
    DrawHomingLaserAtCornerDiverLeft();
    // The draw's use of the generator is measured by reseeding and advancing a fresh sequence. Two
    // flying lasers take eight draws under ship type 2 and none under type 1.
    int next = Rand();
    SeedRand(5);
    for (int i = 0; i < (ship == 2 ? 8 : 0); ++i) Rand();
    EXPECT_EQ(next, Rand()) << ship;
  }
}

}  // namespace
