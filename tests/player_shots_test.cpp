/*
 * Checks the player's firing: how often held keys fire into pool A, triplets fired into pools A
 * and B, the special weapon's bursts, and firing locked out while that weapon runs. A triplet uses
 * three records 26 apart, such as 3, 29 and 55. Tests count active records before and after each
 * MovePlayerShip or RunSpecialWeapon call to see on which frames a shot was fired.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/bomb_state.h"
#include "player/power_up_state.h"
#include "player/ship.h"
#include "player/shots.h"
#include "tests/player_fixture.h"

namespace {

class ShotsTest : public PlayerTest {
 protected:
  // Returns the indices of the active records in ascending order, scanning all kShotPoolSize
  // records.
  static std::vector<int> ActiveRecords(const PlayerShotRecord* pool) {
    std::vector<int> active;
    for (int i = 0; i < kShotPoolSize; ++i)
      if (pool[i].active) active.push_back(i);
    return active;
  }
};

TEST_F(ShotsTest, HeldShiftFiresOnTheFifthFrameThenEveryFourth) {
  // With power each firing arms three records, so the 25 expected firings fill 75 of them.
  ShotPower = 1;
  SetKey(plat::VK_SHIFT, true);
  std::vector<int> firingFrames;
  for (int frame = 1; frame <= 101; ++frame) {
    int before = static_cast<int>(ActiveRecords(ShotPoolA).size());
    MovePlayerShip();
    if (static_cast<int>(ActiveRecords(ShotPoolA).size()) != before) firingFrames.push_back(frame);
  }
  std::vector<int> want;
  // The expected firing frames are 5, 9, 13 and so on up to 101.
  for (int k = 1; k <= 25; ++k) want.push_back(1 + 4 * k);
  EXPECT_EQ(firingFrames, want);
  std::vector<int> records = ActiveRecords(ShotPoolA);
  ASSERT_EQ(records.size(), 75u);
  // Records 0, 26 and 52 are expected never to be used.
  for (int record : {0, 26, 52}) EXPECT_FALSE(ShotPoolA[record].active) << record;
  EXPECT_EQ(RepeatCounterA, 0);
  EXPECT_TRUE(ActiveRecords(ShotPoolB).empty());
  // The 101st call starts the next cycle without firing.
  RepeatShotA();
  EXPECT_EQ(RepeatCounterA, 1);
  // Released and pressed again, the cycle goes on where it stopped.
  SetKey(plat::VK_SHIFT, false);
  // Releasing the key must keep the counter at 1, so the next press goes on from there.
  MovePlayerShip();
  EXPECT_EQ(RepeatCounterA, 1);
}

TEST_F(ShotsTest, ShiftAndCTogetherFireEverySecondFrame) {
  SetKey(plat::VK_SHIFT, true);
  SetKey('C', true);
  MovePlayerShip();
  std::vector<int> armed;
  for (int frame = 2; frame <= 9; ++frame) {
    MovePlayerShip();
    armed.push_back(static_cast<int>(ActiveRecords(ShotPoolA).size()));
  }
  // After the pressed frame, one record is added every second frame, on frames 3, 5, 7 and 9.
  EXPECT_EQ(armed, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4}));
}

TEST_F(ShotsTest, OnlyShipTypeOneFiresFromTheKeys) {
  ShipType = 2;
  SetKey(plat::VK_SHIFT, true);
  SetKey(plat::VK_CONTROL, true);
  for (int i = 0; i < 10; ++i) MovePlayerShip();
  // The keys leave both repeat counters at 0 for ship type 2.
  EXPECT_EQ(RepeatCounterA, 0);
  EXPECT_EQ(RepeatCounterB, 0);
}

TEST_F(ShotsTest, ATripletStartsAtTheShipInTheFrameItIsFired) {
  struct Case {
    PlayerShotRecord* pool;
    void (*fire)(int, int, int);
    int* flash;
    int side, dx;
  } cases[] = {{ShotPoolA, FireShotA, &MuzzleFlashA, 15, 2}, {ShotPoolB, FireShotB, &MuzzleFlashB, 30, 3}};
  for (const Case& c : cases) {
    PlayerX = 190.9f;
    PlayerY = 520.7f;
    ShotPower = 0;
    c.fire(3, 29, 55);
    EXPECT_EQ(*c.flash, 1);
    EXPECT_EQ(c.pool[3].active, 1);
    EXPECT_EQ(c.pool[3].x, 190);
    // The shot starts 38 above the ship: 520 - 38 = 482, with x truncated from 190.9 to 190.
    EXPECT_EQ(c.pool[3].y, 482);
    EXPECT_EQ(c.pool[3].dy, 10);
    EXPECT_EQ(c.pool[29].active, 0);  // no side shots without power
    EXPECT_EQ(c.pool[55].active, 0);

    // Record a in flight: a powered triplet arms only its sides, without a flash.
    *c.flash = 0;
    ShotPower = 1;
    c.fire(3, 29, 55);
    EXPECT_EQ(*c.flash, 0);
    // Pool A's side shots sit 15 to each side, and pool B's sit 30.
    EXPECT_EQ(c.pool[29].x, 190 - c.side);
    EXPECT_EQ(c.pool[55].x, 190 + c.side);
    EXPECT_EQ(c.pool[29].y, 482);
    EXPECT_EQ(c.pool[29].dx, c.dx);
    EXPECT_EQ(c.pool[55].dx, c.dx);

    // Everything in flight: nothing changes.
    c.pool[3].x = 7;
    c.fire(3, 29, 55);
    EXPECT_EQ(c.pool[3].x, 7);
    EXPECT_EQ(*c.flash, 0);

    // Indices from data never reach outside the pool.
    c.fire(-1, 78, 1000);
  }
}

TEST_F(ShotsTest, TheSpecialWeaponFires49BurstsOver147Frames) {
  PlayerX = 100.5f;
  PlayerY = 300.2f;
  StartSpecialWeapon();
  std::vector<int> burstFrames;
  for (int frame = 1; frame <= 147; ++frame) {
    int before = 0;
    for (const SpecialShotRecord& s : SpecialShotPool) before += s.active;
    RunSpecialWeapon();
    int after = 0;
    for (const SpecialShotRecord& s : SpecialShotPool) after += s.active;
    if (after != before) {
      EXPECT_EQ(after - before, 4);
      burstFrames.push_back(frame);
    }
    if (frame < 147) {
      EXPECT_EQ(SpecialWeaponActive, 1);
    }
  }
  ASSERT_EQ(burstFrames.size(), 49u);
  // Bursts come every third frame from frame 3 to frame 147, which is 49 of them, each arming one
  // record in each of the four 50-record groups.
  EXPECT_EQ(burstFrames.front(), 3);
  EXPECT_EQ(burstFrames.back(), 147);
  for (int record : {0, 50, 100, 150}) EXPECT_FALSE(SpecialShotPool[record].active);
  for (int group = 0; group < 4; ++group) {
    const SpecialShotRecord& s = SpecialShotPool[group * 50 + 7];
    EXPECT_EQ(s.active, 1);
    // The position is truncated to (100, 300): even groups start at x 112 and odd groups at 128,
    // all at y 310.
    EXPECT_EQ(s.x, group % 2 == 0 ? 112 : 128);
    EXPECT_EQ(s.y, 310);
    EXPECT_EQ(s.speed, 20);
  }
  // The last burst frame ends the weapon, restores both fire-ready flags and leaves the bomb off.
  EXPECT_EQ(SpecialWeaponActive, 0);
  EXPECT_EQ(SpecialWeaponCounter, 0);
  EXPECT_EQ(FireReadyA, 1);
  EXPECT_EQ(FireReadyB, 1);
  EXPECT_EQ(BombActive, 0);
}

TEST_F(ShotsTest, NothingFiresWhileTheSpecialWeaponRuns) {
  StartSpecialWeapon();
  SetKey(plat::VK_SHIFT, true);
  for (int i = 0; i < 10; ++i) MovePlayerShip();
  // While the weapon runs, ten moves with Shift held neither count nor fire.
  EXPECT_EQ(RepeatCounterA, 0);
  EXPECT_TRUE(ActiveRecords(ShotPoolA).empty());
}

}  // namespace
