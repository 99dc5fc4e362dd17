/*
 * Checks the ship's death sequence as UpdatePlayerShip runs it frame by frame: rings of fragments
 * thrown at set frames, the lives taken, the revival and the invulnerability that follows. It also
 * checks MoveShipExplosion parking fragments that leave the field and DrawShipExplosion stepping
 * through animation cells. Each test starts from the player fixture with every fragment parked.
 * Tests set globals such as Lives, PlayerAlive and FrameSeconds directly and read the results back
 * from those globals and from the ShipFragments array.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "player/power_up_state.h"
#include "player/ship.h"
#include "player/ship_death.h"
#include "tests/player_fixture.h"

namespace {

class ShipDeathTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // Parking here means no fragment left active by an earlier test counts as a ring already
    // thrown.
    ParkShipFragments();
  }
  // Returns the index of the first active fragment, or -1 when every fragment is parked; the first
  // test uses it to see that the end of invulnerability clears them all.
  static int FirstActive() {
    for (int i = 0; i < kShipFragmentCount; ++i)
      if (ShipFragments[i].active) return i;
    return -1;
  }
};

TEST_F(ShipDeathTest, RingsAt1To40LivesAt40RevivalAt50) {
  Lives = 999;
  ShotPower = 1;
  PowerUpCount = 3;
  PlayerAlive = 0;
  std::vector<int> ringFrames;
  int livesLostAt = 0, revivedAt = 0;
  for (int frame = 1; frame <= 60 && revivedAt == 0; ++frame) {
    bool before[5];
    // Fragments come in rings of 16, so ring r starts at ShipFragments[r * 16]. A ring counts as
    // thrown on the frame its first fragment turns from inactive to active.
    for (int ring = 0; ring < 5; ++ring) before[ring] = ShipFragments[ring * 16].active;
    UpdatePlayerShip();
    for (int ring = 0; ring < 5; ++ring) {
      if (!before[ring] && ShipFragments[ring * 16].active) ringFrames.push_back(frame);
    }
    // The first frame on which Lives leaves 999 is recorded; the later expectation of 983 means
    // the whole death costs 16 lives, taken at frame 40.
    if (Lives != 999 && livesLostAt == 0) livesLostAt = frame;
    if (PlayerAlive) revivedAt = frame;
    // The first frame of the death already clears the shot power and the power-up count.
    if (frame == 1) {
      EXPECT_EQ(ShotPower, 0);
      EXPECT_EQ(PowerUpCount, 0);
    }
  }
  EXPECT_EQ(ringFrames, (std::vector<int>{1, 10, 20, 30, 40}));
  EXPECT_EQ(livesLostAt, 40);
  EXPECT_EQ(Lives, 983);
  EXPECT_EQ(revivedAt, 50);
  EXPECT_EQ(PlayerInvulnerable, 1);
  // The sequence no longer runs: the clocks stand at 50.
  UpdatePlayerShip();
  EXPECT_EQ(ShipFragments[0].deathClock, 50);
  EXPECT_EQ(InvulnerableFrames, 1);
  // Invulnerability ends 249 frames on and parks every fragment.
  for (int i = 0; i < 248; ++i) UpdatePlayerShip();
  EXPECT_EQ(PlayerInvulnerable, 0);
  EXPECT_EQ(FirstActive(), -1);
  EXPECT_EQ(ShipFragments[70].deathClock, 0);
}

TEST_F(ShipDeathTest, ARingFansOutFromTheShipTowardsTheCorner) {
  PlayerX = 200;
  PlayerY = 400;
  PlayerAlive = 0;
  UpdatePlayerShip();
  // The base angle points from the ship at (200, 400) towards (20, 20). The expected angle adds a
  // full turn plus i sixteenths of a turn, so the 16 fragments fan out evenly.
  float base = std::atan2(20.0f - 400, 20.0f - 200);
  for (int i = 0; i < 16; ++i) {
    const ShipFragmentRecord& f = ShipFragments[i];
    ASSERT_EQ(f.active, 1);
    EXPECT_FLOAT_EQ(f.spawnX, 200);
    EXPECT_FLOAT_EQ(f.spawnY, 400);
    EXPECT_FLOAT_EQ(f.speed, 280);
    EXPECT_NEAR(f.angle, base + 2 * 3.14159265f + i * 2 * 3.14159265f / 16, 1e-4) << i;
  }
  // Each ring starts from the ship's position at its own frame.
  PlayerX = 100;
  // Frames 2 to 10 include the second ring's frame, 10. That ring takes the new PlayerX of 100,
  // while ring 0 keeps the 200 it started from.
  for (int frame = 2; frame <= 10; ++frame) UpdatePlayerShip();
  EXPECT_FLOAT_EQ(ShipFragments[16].spawnX, 100);
  EXPECT_FLOAT_EQ(ShipFragments[0].spawnX, 200);
}

TEST_F(ShipDeathTest, SevenDeathsAfterAContinueLeaveMinusOne) {
  // Each death costs 16 lives, so seven deaths take 112 from 111 and leave -1. Each death's 50
  // frames reach the revival at frame 50.
  Lives = 111;
  for (int death = 0; death < 7; ++death) {
    ParkShipFragments();
    PlayerInvulnerable = 0;
    PlayerAlive = 0;
    for (int frame = 0; frame < 50; ++frame) UpdatePlayerShip();
    EXPECT_EQ(PlayerAlive, 1);
  }
  EXPECT_EQ(Lives, -1);
}

TEST_F(ShipDeathTest, AFragmentStillFlyingIsNotThrownAgainAndTakesNoLife) {
  Lives = 999;
  PlayerAlive = 0;
  // Fragment 64, the first of ring 4, is already flying with speed 0. After 40 frames Lives is
  // 984: 15 lives lost instead of 16, because ring 4 is neither thrown again nor charged.
  ShipFragments[64].active = 1;
  ShipFragments[64].x = 100;
  ShipFragments[64].y = 100;
  ShipFragments[64].speed = 0;
  for (int frame = 0; frame < 40; ++frame) UpdatePlayerShip();
  EXPECT_EQ(Lives, 984);
}

TEST_F(ShipDeathTest, AFragmentLeavingTheFieldIsParked) {
  struct Case {
    float x, y, angle;
    bool stays;
  } cases[] = {{439, 300, 0, false},
               {-59, 300, 3.14159265f, false},
               {200, 599, 3.14159265f / 2, false},
               {200, -59, -3.14159265f / 2, false},
               {200, 300, 0, true}};
  // At 280 pixels a second for 0.1 s, each fragment moves 28 pixels. The four edge cases start
  // close enough to an edge to leave the field, and the centre case stays inside. A parked
  // fragment lands at (-500, 2550).
  FrameSeconds = 0.1f;
  for (const Case& c : cases) {
    ShipFragments[3] = {};
    ShipFragments[3].active = 1;
    ShipFragments[3].x = c.x;
    ShipFragments[3].y = c.y;
    ShipFragments[3].angle = c.angle;
    ShipFragments[3].speed = 280;
    MoveShipExplosion();
    EXPECT_EQ(ShipFragments[3].active, c.stays ? 1 : 0) << c.x << "," << c.y;
    if (!c.stays) {
      EXPECT_EQ(ShipFragments[3].x, -500);
      EXPECT_EQ(ShipFragments[3].y, 2550);
    }
  }
}

TEST_F(ShipDeathTest, TheExplosionCyclesThroughFifteenCells) {
  std::vector<std::pair<int, int>> cells;
  // Each DrawShipExplosion call advances fragment 0's cell: columns 0 to 7 of row 0, then columns
  // 1 to 7 of row 1, which is fifteen cells, and then back to (0, 0).
  for (int i = 0; i < 16; ++i) {
    cells.push_back({ShipFragments[0].column, ShipFragments[0].row});
    DrawShipExplosion();
  }
  std::vector<std::pair<int, int>> want;
  for (int c = 0; c < 8; ++c) want.push_back({c, 0});
  for (int c = 1; c < 8; ++c) want.push_back({c, 1});
  want.push_back({0, 0});
  EXPECT_EQ(cells, want);
}

}  // namespace
