/*
 * Tests the player's bomb through its globals. ScheduleBomb runs once a frame: it counts
 * BombCounter up, arms a ring of ten projectiles every third frame and ends the bomb at frame 48.
 * MoveBombsAndCollide moves each active projectile, parks those that leave the field and scores
 * hits on enemies and bosses. Each test sets pools and the player position directly, then steps
 * these calls as a frame would. The fixture starts every test with empty stage pools, parked
 * targets, a 60 fps frame and a score of zero.
 */
#include "player/bomb.h"

#include <gtest/gtest.h>

#include <cstring>

#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/enemy_pools.h"
#include "game/score_state.h"
#include "game/stage_reset.h"
#include "player/bomb_pools.h"
#include "player/bomb_state.h"
#include "player/shots.h"
#include "tests/player_fixture.h"

namespace {

class BombTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ResetStageObjects();
    ParkAllTargets();
    FrameSeconds = 1.0f / 60;
    Score = 0;
  }
  // A projectile that stands still at (x, y).
  static void PlaceStill(int slot, int x, int y) { BombShotPool[slot] = {x, y, 0, 1, 0, 0, 0}; }
  static int ActiveCount() {
    int n = 0;
    for (const BombShotRecord& shot : BombShotPool) n += shot.active;
    return n;
  }
};

TEST_F(BombTest, RingsLaunchAtTheirFramesAndTheBombEndsAt48) {
  BombActive = 1;
  BombStock = 3;
  FireReadyA = FireReadyB = 0;
  for (int frame = 1; frame <= 48; ++frame) {
    ScheduleBomb();
    int expectedRing = -1;
    if (frame == 24) expectedRing = 0;
    // Ring (frame % 24) / 3: frames 3 to 21 and 27 to 45 launch rings 1 to 7, and frame 24 alone
    // launches ring 0. That is 15 launches of ten, the 150 counted in the next test.
    if (frame % 3 == 0 && frame != 24 && frame < 48) expectedRing = (frame % 24) / 3;
    for (int slot = 0; slot < kBombShots; ++slot) {
      EXPECT_EQ(BombShotPool[slot].active, slot / 10 == expectedRing ? 1 : 0) << "frame " << frame << " slot " << slot;
      // Frame 27 reuses ring 1's slots, and arming skips active slots, so without this the later
      // rings would not show.
      BombShotPool[slot].active = 0;  // free again, as if it had left the field
    }
    if (frame < 48) {
      EXPECT_EQ(BombCounter, frame);
      EXPECT_EQ(BombActive, 1);
    }
  }
  // At frame 48 the counter resets, one bomb is taken from stock and both fire flags are set
  // again.
  EXPECT_EQ(BombCounter, 0);
  EXPECT_EQ(BombActive, 0);
  EXPECT_EQ(BombStock, 2);
  EXPECT_EQ(FireReadyA, 1);
  EXPECT_EQ(FireReadyB, 1);
}

TEST_F(BombTest, AWholeBombLaunches150ProjectilesFromAnyCornerOfTheShipBounds) {
  const float corners[][2] = {{0, 0}, {400, 0}, {0, 560}, {400, 560}, {190, 400}};
  for (const auto& corner : corners) {
    ResetStageObjects();
    PlayerX = corner[0];
    PlayerY = corner[1];
    BombActive = 1;
    BombStock = 1;
    int launches = 0;
    for (int frame = 0; frame < 48; ++frame) {
      int before = ActiveCount();
      ScheduleBomb();
      // The rise in active count is taken before this frame's move, so projectiles leaving the
      // field never hide a launch.
      launches += ActiveCount() - before;
      MoveBombsAndCollide();
    }
    EXPECT_EQ(launches, 150) << corner[0] << "," << corner[1];
    EXPECT_EQ(BombStock, 0);
    // Seventeen more moves carry even the last ring, launched at frame 45, past every bound from
    // each start.
    for (int frame = 0; frame < 17; ++frame) MoveBombsAndCollide();
    EXPECT_EQ(ActiveCount(), 0);
  }
}

TEST_F(BombTest, WithoutBombsTheBombStopsOnItsFirstFrame) {
  BombActive = 1;
  BombStock = 0;
  ScheduleBomb();
  EXPECT_EQ(BombActive, 0);
  EXPECT_EQ(BombStock, 0);
  EXPECT_EQ(BombCounter, 1);
  EXPECT_EQ(FireReadyA, 1);
  EXPECT_EQ(FireReadyB, 1);
}

TEST_F(BombTest, EveryRingFliesTheTenDirections) {
  const int steps[10][2] = {{-15, 36}, {-34, 20}, {-39, -3}, {-30, -25}, {-9, -38},
                            {15, -36}, {34, -20}, {39, 3},   {30, 25},   {9, 38}};
  PlayerX = 190.7f;
  PlayerY = 300.9f;
  // Arming puts a projectile 10 px up and left of the player, cut to whole pixels: 190.7 gives 180
  // and 300.9 gives 290.
  for (int slot = 0; slot < kBombShots; ++slot) ArmBombShot(slot);
  for (int slot = 0; slot < kBombShots; ++slot) {
    ASSERT_EQ(BombShotPool[slot].x, 180);
    ASSERT_EQ(BombShotPool[slot].y, 290);
    ASSERT_EQ(BombShotPool[slot].speed, 40);
  }
  MoveBombsAndCollide();
  for (int slot = 0; slot < kBombShots; ++slot) {
    EXPECT_EQ(BombShotPool[slot].x, 180 + steps[slot % 10][0]) << slot;
    EXPECT_EQ(BombShotPool[slot].y, 290 + steps[slot % 10][1]) << slot;
  }
}

TEST_F(BombTest, AFlyingProjectileIsNotArmedAgainAndBadSlotsAreIgnored) {
  PlaceStill(5, 100, 100);
  ArmBombShot(5);
  EXPECT_EQ(BombShotPool[5].x, 100);
  EXPECT_EQ(BombShotPool[5].speed, 0);
  BombShotRecord before[kBombShots];
  std::memcpy(before, BombShotPool, sizeof(before));
  // Slots -1 and kBombShots must leave the pool byte for byte unchanged.
  ArmBombShot(-1);
  ArmBombShot(kBombShots);
  EXPECT_EQ(std::memcmp(before, BombShotPool, sizeof(before)), 0);
}

TEST_F(BombTest, FieldBoundsAreInclusive) {
  struct Case {
    int x, y, stays;
  } cases[] = {{440, 100, 1}, {441, 100, 0}, {-80, 100, 1}, {-81, 100, 0},
               {100, 600, 1}, {100, 601, 0}, {100, -80, 1}, {100, -81, 0}};
  // x -80 and 440 and y -80 and 600 still stay. One pixel past parks the projectile at (-500,
  // 500).
  for (const Case& c : cases) {
    PlaceStill(0, c.x, c.y);
    MoveBombsAndCollide();
    EXPECT_EQ(BombShotPool[0].active, c.stays) << c.x << "," << c.y;
    if (!c.stays) {
      EXPECT_EQ(BombShotPool[0].x, -500);
      EXPECT_EQ(BombShotPool[0].y, 500);
    }
  }
}

TEST_F(BombTest, AFreedProjectileIsNotTested) {
  // A riser whose pool-shot box covers x 441 would be hit by a shot there.
  RiserSmallPool[0].x = 400;
  RiserSmallPool[0].y = 100;
  // The projectile is parked before collisions are tested, so the riser in reach stays unhit.
  PlaceStill(0, 441, 100);
  MoveBombsAndCollide();
  EXPECT_EQ(RiserSmallPool[0].dying, 0);
  EXPECT_EQ(Score, 0);
}

TEST_F(BombTest, EnemiesAreHitOnEveryFrameOfOverlapWithThePoolShotPoints) {
  struct Case {
    EnemyRecord* ship;
    int points;
    int sx;  // inside the pool-shot range
  } cases[] = {{&JetDropperPool[0], 50, 260},
               {&RiserLargePool[2], 250, 280},
               {&LockSquadronTopLeftPool[4], 250, 260},
               {&DiveShipRightPool[0], 300, 260},
               {&CornerDiverLeftPool[1], 50, 230}};
  for (const Case& c : cases) {
    ParkAllTargets();
    Score = 0;
    c.ship->x = 200;
    c.ship->y = 200;
    c.ship->dying = 0;
    PlaceStill(3, c.sx, 230);
    MoveBombsAndCollide();
    // Two moves give two hits. The score doubles and the projectile stays active, since a hit does
    // not use it up.
    MoveBombsAndCollide();
    EXPECT_EQ(c.ship->dying, 1);
    EXPECT_EQ(Score, 2 * c.points);
    EXPECT_EQ(BombShotPool[3].active, 1);
  }
}

TEST_F(BombTest, TheHeavyHoverShipDiesFromItsTwentyFifthContact) {
  HeavyHoverShipPool[0].x = 200;
  HeavyHoverShipPool[0].y = 200;
  // 23 earlier contacts: the 24th leaves it alive and the 25th kills it for 500 points.
  HeavyHoverShipPool[0].hitCount = 23;
  PlaceStill(0, 300, 300);
  MoveBombsAndCollide();
  EXPECT_EQ(HeavyHoverShipPool[0].dying, 0);
  EXPECT_EQ(Score, 0);
  MoveBombsAndCollide();
  EXPECT_EQ(HeavyHoverShipPool[0].dying, 1);
  EXPECT_EQ(Score, 500);
}

TEST_F(BombTest, BossesLoseHitPointsPerProjectilePerFrame) {
  struct Case {
    BossState* boss;
    float drain;
    int points;
  } cases[] = {{&Boss1State, 40, 50}, {&Boss2State, 35, 60}, {&AltBoss4State, 35, 50}};
  for (const Case& c : cases) {
    ParkAllTargets();
    Score = 0;
    c.boss->x = 0;
    c.boss->y = 100;
    c.boss->hitPoints = 1000;
    c.boss->hitFlag = 0;
    PlaceStill(0, 150, 150);
    PlaceStill(1, 160, 150);
    MoveBombsAndCollide();
    EXPECT_EQ(c.boss->hitFlag, 1);
    // Each projectile drains drain × FrameSeconds: for Boss1 that is 2 × 40 / 60, about 1.33 hit
    // points, from 1000.
    EXPECT_FLOAT_EQ(c.boss->hitPoints, 1000 - 2 * c.drain / 60);
    EXPECT_EQ(Score, 2 * c.points);
    EXPECT_EQ(BombShotPool[0].active, 1);
  }
}

}  // namespace
