// The boss shot templates' variants that later bosses and ships use, on test
// rows: a common sideways speed, slant blocks that pass over the ship, wide
// volleys put back side by side, sets without a key, a reversed draw order,
// and spin streams keyed every second call from slot 1.
#include <gtest/gtest.h>

#include "enemies/boss_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/spin_streams.h"
#include "engine/frame_pacer.h"
#include "engine/state.h"
#include "player/ship_state.h"

namespace {

DropShotRecord TestVolleyPool[10];
DropShotRecord TestBlockPool[2];
AimedShotRecord TestSpinPool[36];
int TestSpinCounter;
BossState TestBoss;
int TestPicture;

constexpr ShotOwner kOwner = BossOf(TestBoss);

class BossShotTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    RestoreProgramStartState();
    for (DropShotRecord& r : TestVolleyPool) r = {0, 0, -500, 2550, 0, 0, 0, 0};
    for (DropShotRecord& r : TestBlockPool) r = {0, 0, -500, 2550, 0, 0, 0, 0};
    for (AimedShotRecord& r : TestSpinPool) r = {};
    TestSpinCounter = 0;
    TestBoss = ParkedBoss(100);
    TestBoss.x = 100;
    TestBoss.y = 0;
    FrameSeconds = 0.1f;
    PlayerX = 0;
    PlayerY = 500;
    PlayerAlive = 1;
  }
};

TEST_F(BossShotTemplates, WideVolleysMoveAsAWholeAndArmSideBySide) {
  // Five shots 22 apart, the outer ones drifting out, the whole row drifting
  // right at 90 px/s; set 1 has no key.
  constexpr SetDropGroup wide = SetDrops<5>(
      TestVolleyPool, {kOwner, {76, 98, 120, 142, 164}, {50, 73, 80, 73, 50}, SetWrite::kWholeSet, SetWrite::kWholeSet},
      {150, 0, {10, kNoKey}}, {180, {-20, 0, 0, 0, 20}, 5, 90}, InPlaceOrder(Still(TestPicture, 20, 20)),
      SetRules({10, 30, 20, 30}, OnBomb::kClear));
  for (int i = 0; i < 149; ++i) ScheduleSetDrops(wide);
  for (int s = 0; s < 5; ++s) EXPECT_EQ(TestVolleyPool[s].x, 176 + 22 * s);
  for (int s = 5; s < 10; ++s) EXPECT_EQ(TestVolleyPool[s].active, 0);
  MoveSetDrops(wide);
  EXPECT_EQ(TestVolleyPool[0].x, 176 - 10 + 9);  // its own drift, then the row's
  EXPECT_EQ(TestVolleyPool[2].x, 220 + 9);
  EXPECT_EQ(TestVolleyPool[4].x, 264 + 10 + 9);
  EXPECT_EQ(TestVolleyPool[2].vx, 90);
  EXPECT_EQ(TestVolleyPool[2].y, 98);
  TestVolleyPool[1].active = 0;
  SpawnSetDrop(wide, 1, 0);
  EXPECT_EQ(TestVolleyPool[0].x, 176);  // the whole row back side by side
  EXPECT_EQ(TestVolleyPool[0].y, 50);
}

TEST_F(BossShotTemplates, SlantBlocksDriftOverTheShipWithoutHarm) {
  constexpr SetDropGroup slant =
      SetDrops<1>(TestBlockPool, BlockAt(kOwner, 90, 400), {200, 10, {10, 20}}, {143, {}, 0, -143},
                  InPlaceOrder(Still(TestPicture, 60, 60)), SetRules({-30, 30, -80, 30}, OnBomb::kClear))
          .PassesOverShip();
  for (int i = 0; i < 10; ++i) ScheduleSetDrops(slant);
  EXPECT_EQ(TestBlockPool[0].x, 190);
  PlayerX = TestBlockPool[0].x - 14.3f;
  PlayerY = 400;
  MoveSetDrops(slant);
  EXPECT_NEAR(TestBlockPool[0].x, 175.7f, 1e-3);
  EXPECT_NEAR(TestBlockPool[0].y, 414.3f, 1e-3);
  EXPECT_EQ(PlayerAlive, 1);
}

TEST_F(BossShotTemplates, ShipSpinStreamsFireEverySecondCallFromSlotOne) {
  constexpr SpinStreamGroup spin =
      SpinStream(TestSpinPool, TestSpinCounter, kOwner, 35, 100, 110, -1, {70, 0, 2, 0, 1}, Still(TestPicture, 30, 30),
                 {LeavesAnySide(30, RightEdge::kScreen), {0, 30, 10, 30}, OnBomb::kClear, kFrameRandom7});
  ScheduleSpinStream(spin);
  EXPECT_EQ(TestSpinPool[1].active, 0);
  ScheduleSpinStream(spin);
  EXPECT_EQ(TestSpinPool[1].active, 1);
  EXPECT_EQ(TestSpinPool[1].x, 135);
  EXPECT_EQ(TestSpinPool[1].heading, static_cast<float>(-2 * 3.141592653589793 / 36));
  for (int i = 0; i < 200; ++i) ScheduleSpinStream(spin);
  EXPECT_EQ(TestSpinPool[0].active, 0);  // no key
  EXPECT_EQ(TestSpinPool[35].active, 0);  // key 70, never reached
  EXPECT_EQ(TestSpinPool[34].active, 1);
}

}  // namespace
