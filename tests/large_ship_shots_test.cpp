// The large ships' shot groups as rows of their templates: the formation
// drops laid out again whenever a shot is free and drifting once per armed
// shot, the twelve-way ring's headings, the hover ships' spin-stream keys and
// turn signs with their counters that outlive the stage reset, and a pair
// group's first arming.
#include <cmath>
#include <utility>
#include <vector>

#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/single_ship_shots.h"
#include "game/stage_reset.h"
#include "tests/enemy_shot_fixture.h"

namespace {

using shottest::CountActive;
using shottest::EnemyShotTest;

using LargeShipShots = EnemyShotTest;

std::vector<std::pair<float, float>> Places(const DropShotRecord* shots, int count) {
  std::vector<std::pair<float, float>> places;
  for (int k = 0; k < count; ++k) places.emplace_back(shots[k].x, shots[k].y);
  return places;
}

using Places_ = std::vector<std::pair<float, float>>;

// A whip ship's quad drop: slot 0 heads the right column, slot 3 the left;
// the upper two open 20 px/s apart once per armed shot, so four times as fast
// with the whole block falling and twice with two shots left.
TEST_F(LargeShipShots, AQuadDropIsLaidOutUnderItsShipAndOpensOncePerArmedShot) {
  PlayerAlive = 0;
  WhipShipLeftPool[0].x = 100;
  WhipShipLeftPool[0].y = 50;
  DropShotRecord* block = WhipShipLeftQuadDrop1Pool;
  FireWhipShipLeftQuadDrop1();
  EXPECT_EQ(Places(block, 4), (Places_{{220, 140}, {220, 170}, {160, 170}, {160, 140}}));
  FrameSeconds = 0.1f;
  MoveWhipShipLeftQuadDrop1();
  // Four visits of 2 px each; 150 px/s down.
  EXPECT_EQ(Places(block, 4), (Places_{{228, 155}, {220, 185}, {160, 185}, {152, 155}}));
  block[1].active = block[2].active = 0;
  MoveWhipShipLeftQuadDrop1();
  EXPECT_FLOAT_EQ(block[0].x, 232);
  EXPECT_FLOAT_EQ(block[3].x, 148);
  EXPECT_FLOAT_EQ(block[0].y, 170);
  EXPECT_EQ(block[1].y, 185);  // a free shot does not fall

  // One free shot: the whole block goes back under the ship.
  block[2].active = 1;
  FireWhipShipLeftQuadDrop1();
  EXPECT_EQ(block[1].active, 1);
  EXPECT_EQ(Places(block, 4), (Places_{{220, 140}, {220, 170}, {160, 170}, {160, 140}}));
  // None free: nothing moves back.
  MoveWhipShipLeftQuadDrop1();
  FireWhipShipLeftQuadDrop1();
  EXPECT_EQ(Places(block, 4), (Places_{{228, 155}, {220, 185}, {160, 185}, {152, 155}}));
}

// The spread drops: six shots in two columns of three; the dive ships' open
// by 28 and 14 px/s per armed shot, the heavy hover ship's close as much; the
// hover ships' quad drops do not drift.
TEST_F(LargeShipShots, SpreadDropsOpenOrCloseAndHoverDropsFallStraight) {
  PlayerAlive = 0;
  FrameSeconds = 0.1f;
  DiveShipRightPool[0].x = 100;
  DiveShipRightPool[0].y = 0;
  FireDiveShipRightSpreadDrop1();
  EXPECT_EQ(Places(DiveShipRightSpreadDrop1Pool, 6),
            (Places_{{220, 60}, {220, 105}, {220, 120}, {160, 120}, {160, 105}, {160, 60}}));
  MoveDiveShipRightSpreadDrop1();
  // Six visits: 2.8 and 1.4 px each; 150 px/s down.
  const float open[] = {236.8f, 228.4f, 220, 160, 151.6f, 143.2f};
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(DiveShipRightSpreadDrop1Pool[k].x, open[k]) << k;
  EXPECT_FLOAT_EQ(DiveShipRightSpreadDrop1Pool[0].y, 75);

  HeavyHoverShipPool[0].x = 0;
  HeavyHoverShipPool[0].y = 0;
  FireHeavyHoverShipSpreadDrop1();
  EXPECT_EQ(Places(HeavyHoverShipSpreadDrop1Pool, 6),
            (Places_{{240, 60}, {240, 105}, {240, 120}, {40, 120}, {40, 105}, {40, 60}}));
  MoveHeavyHoverShipSpreadDrop1();
  const float closed[] = {223.2f, 231.6f, 240, 40, 48.4f, 56.8f};
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(HeavyHoverShipSpreadDrop1Pool[k].x, closed[k]) << k;
  EXPECT_FLOAT_EQ(HeavyHoverShipSpreadDrop1Pool[0].y, 78);

  HoverShipRightPool[0].x = 100;
  HoverShipRightPool[0].y = 0;
  FireHoverShipRightQuadDrop1();
  MoveHoverShipRightQuadDrop1();
  EXPECT_EQ(Places(HoverShipRightQuadDrop1Pool, 4), (Places_{{220, 104}, {220, 134}, {160, 134}, {160, 104}}));
}

// With the aim straight below the ring gun, ring 0 leaves at 90, 120, ...,
// 60 degrees; ring 1's slots, turned by their own indices 12 to 23, fly the
// same way. A slot still in flight leaves a gap.
TEST_F(LargeShipShots, ARingsHeadingsFollowTheSlotIndexFromTheAim) {
  CruiserBPool[0].x = 100;
  CruiserBPool[0].y = 50;
  PlayerX = 172;  // aim point x 192, the ring gun's x
  PlayerY = 400;
  AimedShotRecord* ring = CruiserBAimedRing1Pool;
  ring[7].active = 1;
  ring[7].heading = 9;
  for (int call = 1; call <= 120; ++call) ScheduleCruiserBAimedRing1();
  constexpr double kDegree = 3.14159265358979 / 180;
  for (int slot = 0; slot < 24; ++slot) {
    SCOPED_TRACE(slot);
    if (slot == 7) {
      EXPECT_EQ(ring[slot].heading, 9);
      continue;
    }
    const double want = (90 + 30 * (slot % 12)) * kDegree;
    EXPECT_EQ(ring[slot].active, 1);
    EXPECT_EQ(ring[slot].x, 192);
    EXPECT_EQ(ring[slot].y, 82);
    EXPECT_NEAR(std::cos(ring[slot].heading), std::cos(want), 1e-5);
    EXPECT_NEAR(std::sin(ring[slot].heading), std::sin(want), 1e-5);
  }
  EXPECT_EQ(ring[24].active, 0);  // ring 2 comes on call 180
}

// Slot k fires on count 2k from slot 1 to 34, two frames apart; slot 0 has
// no key and slot 35's, 70, never comes; after slot 34 the count passes 69,
// 0 and 1, and slot 1 fires again four frames later.
TEST_F(LargeShipShots, AHoverSpinStreamFiresSlots1To34AndPausesAtTheSeam) {
  HoverShipRightPool[0].x = 100;
  HoverShipRightPool[0].y = 100;
  std::vector<std::pair<int, int>> fired;  // (call, slot)
  for (int call = 1; call <= 72; ++call) {
    ScheduleHoverShipRightSpinStream2();
    for (int k = 0; k < 36; ++k) {
      if (HoverShipRightSpinStream2Pool[k].active == 0) continue;
      fired.emplace_back(call, k);
      HoverShipRightSpinStream2Pool[k].active = 0;
    }
  }
  std::vector<std::pair<int, int>> want;
  for (int k = 1; k <= 34; ++k) want.emplace_back(2 * k, k);
  want.emplace_back(72, 1);
  EXPECT_EQ(fired, want);

  // The counter rides in the ship's record and outlives the stage reset.
  ResetStageObjects();
  EXPECT_EQ(HoverShipRightPool[0].streamCounter2, 2);
  EXPECT_EQ(HoverShipRightPool[0].x, -500);
}

// The sign turns both the heading Spawn stores and the flight: slot 9 of
// either stream flies straight down; slot 1 of the -1 stream leaves left and
// a little down, that of the +1 stream its mirror image.
TEST_F(LargeShipShots, TheTurnSignAppliesInSpawnAndInMove) {
  FrameSeconds = 0.1f;
  PlayerAlive = 0;
  HoverShipLeftPool[0].x = 100;
  HoverShipLeftPool[0].y = 100;
  for (int slot : {1, 9}) {
    SpawnHoverShipLeftSpinStream1(slot, slot);
    SpawnHoverShipLeftSpinStream2(slot, slot);
  }
  AimedShotRecord* left = HoverShipLeftSpinStream1Pool;
  AimedShotRecord* right = HoverShipLeftSpinStream2Pool;
  EXPECT_EQ(left[1].x, 135);  // the guns at x 85 -/+ 50, y 100
  EXPECT_EQ(right[1].x, 235);
  EXPECT_EQ(left[1].y, 200);
  EXPECT_NEAR(left[1].heading, -0.174533, 1e-6);
  EXPECT_NEAR(right[1].heading, 0.174533, 1e-6);
  MoveHoverShipLeftSpinStream1();
  MoveHoverShipLeftSpinStream2();
  // 11 px of flight: cos 10 degrees = 0.98481, sin 10 degrees = 0.17365.
  EXPECT_NEAR(left[1].x, 135 - 10.8329, 1e-3);
  EXPECT_NEAR(left[1].y, 200 + 1.9101, 1e-3);
  EXPECT_NEAR(right[1].x, 235 + 10.8329, 1e-3);
  EXPECT_NEAR(right[1].y, 200 + 1.9101, 1e-3);
  EXPECT_NEAR(left[9].x, 135, 1e-3);
  EXPECT_NEAR(left[9].y, 211, 1e-3);
  EXPECT_NEAR(right[9].x, 235, 1e-3);
  EXPECT_NEAR(right[9].y, 211, 1e-3);
}

// The hover streams leave at x -30 and 440, y -30 and 600 (strict) and kill
// with 0 to 30 across and 10 to 30 down.
TEST_F(LargeShipShots, AHoverSpinStreamsBoundsAndBox) {
  FrameSeconds = 0;
  struct At {
    float x, y;
    bool stays, kills;
  } cases[] = {{440, 300, true, false},     {440.5f, 300, false, false}, {-30, 300, true, false},
               {-30.5f, 300, false, false}, {100, 600, true, false},     {100, 600.5f, false, false},
               {200, 460, true, true},      {199.5f, 460, true, false},  {230, 480, true, true},
               {230, 480.5f, true, false}};
  for (const At& at : cases) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    PlayerAlive = 1;
    AimedShotRecord& shot = HoverShipLeftSpinStream1Pool[3];
    shot = {};
    shot.x = at.x;
    shot.y = at.y;
    shot.active = 1;
    MoveHoverShipLeftSpinStream1();
    EXPECT_EQ(shot.active, at.stays ? 1 : 0);
    EXPECT_EQ(PlayerAlive, at.kills ? 0 : 1);
  }
}

// After the reset the first pair leaves on the tenth Schedule call, 40 px
// either side of a point 100 px into CruiserA; from a parked cruiser it is
// armed far below and freed by the same frame's Move.
TEST_F(LargeShipShots, APairGroupArmsItsFirstPairOnTheTenthCall) {
  CruiserAPool[0].x = 100;
  CruiserAPool[0].y = 50;
  for (int call = 1; call < 10; ++call) ScheduleCruiserATwinDrop1();
  EXPECT_EQ(CountActive(CruiserATwinDrop1Pool), 0);
  ScheduleCruiserATwinDrop1();
  EXPECT_EQ(CountActive(CruiserATwinDrop1Pool), 2);
  EXPECT_EQ(Places(CruiserATwinDrop1Pool, 2), (Places_{{160, 180}, {240, 180}}));

  CruiserBPool[0].x = -500;
  CruiserBPool[0].y = 2550;
  for (int call = 1; call <= 10; ++call) ScheduleCruiserBSplitDrop1();
  EXPECT_EQ(CruiserBSplitDrop1Pool[0].y, 2680);
  MoveCruiserBSplitDrop1();
  EXPECT_EQ(CountActive(CruiserBSplitDrop1Pool), 0);
}

}  // namespace
