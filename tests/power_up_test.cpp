#include <gtest/gtest.h>

#include "engine/random.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/shot_collision.h"
#include "tests/player_fixture.h"

namespace {

class PowerUpTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    PowerUp = {-500, 2550, 0, 0, 0};
  }
  // Releases an item and has the ship pick it up; the next frame applies it.
  static void ReleaseAndCollect() {
    SpawnPowerUp();
    PowerUp.y = 200;
    PlayerX = PowerUp.x;
    PlayerY = 200;
    ProcessPlayerShots();
    DrawPowerUp();
  }
};

TEST_F(PowerUpTest, SpawnDrawsTheColumnThenTheSpeedAndWaitsForAFreeItem) {
  SeedRand(1234);
  int x = 30 + Rand() % 320;
  int speed = 100 + Rand() % 130;
  SeedRand(1234);
  SpawnPowerUp();
  EXPECT_EQ(PowerUp.x, x);
  EXPECT_EQ(PowerUp.y, -60);
  EXPECT_EQ(PowerUp.fallSpeed, speed);
  EXPECT_EQ(PowerUp.active, 1);
  EXPECT_EQ(PowerUpCount, 1);
  PowerUp.y = 100;
  SpawnPowerUp();
  EXPECT_EQ(PowerUp.y, 100);
  EXPECT_EQ(PowerUpCount, 1);
}

TEST_F(PowerUpTest, AnItemBelowTheFieldIsFreed) {
  PowerUp = {100, 590, 600, 1, 0};
  FrameSeconds = 0;
  MovePowerUp();
  PowerUp.y = 600;
  MovePowerUp();
  EXPECT_EQ(PowerUp.active, 1);
  PowerUp.y = 600.1f;
  MovePowerUp();
  EXPECT_EQ(PowerUp.active, 0);
  EXPECT_EQ(PowerUp.x, -500);
  EXPECT_EQ(PowerUp.y, 2550);
  PowerUp = {100, 590, 600, 1, 0};
  FrameSeconds = 0.1f;
  MovePowerUp();
  EXPECT_EQ(PowerUp.active, 0);
}

TEST_F(PowerUpTest, BombsGrowOneOneThenTwoEach) {
  BombStock = 0;
  int gains[5];
  for (int& gain : gains) {
    int before = BombStock;
    ReleaseAndCollect();
    gain = BombStock - before;
    EXPECT_EQ(ShotPower, 1);
  }
  EXPECT_EQ(gains[0], 1);
  EXPECT_EQ(gains[1], 1);
  EXPECT_EQ(gains[2], 2);
  EXPECT_EQ(gains[3], 2);
  EXPECT_EQ(gains[4], 2);
  EXPECT_EQ(PowerUpCount, 5);
}

TEST_F(PowerUpTest, AnItemReleasedBeforeADeathGivesTwoBombs) {
  BombStock = 0;
  SpawnPowerUp();
  PowerUpCount = 0;  // the death sequence
  PowerUp.y = 200;
  PlayerX = PowerUp.x;
  PlayerY = 200;
  ProcessPlayerShots();
  DrawPowerUp();
  EXPECT_EQ(BombStock, 2);
  EXPECT_EQ(PowerUpCount, 1);
}

TEST_F(PowerUpTest, APickUpTakesEffectInTheNextFrame) {
  BombStock = 0;
  SpawnPowerUp();
  PowerUp.y = 599;
  PlayerX = PowerUp.x;
  PlayerY = 560;
  // Frame N, after the present: the pick-up.
  ProcessPlayerShots();
  EXPECT_EQ(PowerUp.collected, 1);
  EXPECT_EQ(BombStock, 0);
  EXPECT_EQ(ShotPower, 0);
  EXPECT_EQ(Score, 500);
  // Frame N + 1: the item falls out first (the spare stage's order), yet is applied.
  MovePowerUp();
  EXPECT_EQ(PowerUp.active, 0);
  DrawPowerUp();
  EXPECT_EQ(BombStock, 1);
  EXPECT_EQ(ShotPower, 1);
  EXPECT_EQ(PowerUp.collected, 0);
  // Applied once only.
  DrawPowerUp();
  EXPECT_EQ(BombStock, 1);
}

TEST_F(PowerUpTest, AHitInOneFrameStartsTheDeathInTheNext) {
  Lives = 999;
  UpdatePlayerShip();  // frame N draws the ship
  PlayerAlive = 0;     // then an enemy shot hits it
  EXPECT_EQ(Lives, 999);
  ShotPower = 1;
  UpdatePlayerShip();  // frame N + 1: the first step of the death
  EXPECT_EQ(ShotPower, 0);
}

}  // namespace
