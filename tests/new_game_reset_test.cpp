/*
 * Sets each piece of game state that ResetNewGame touches to a played-out value, calls it once,
 * and checks that each comes back to its new-game value while the high score is left alone.
 */
#include <gtest/gtest.h>

#include "game/backdrop.h"
#include "game/new_game_reset.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "player/lock_on_state.h"
#include "player/power_up_state.h"
#include "player/ship_state.h"
#include "tests/headless_fixture.h"

using NewGameReset = HeadlessTest;

TEST_F(NewGameReset, PutsTheGameBackAndKeepsTheHiScore) {
  HiScore = 7000;
  Score = 6000;
  // Lives starts negative and BombStock at zero, so a reset that skipped either one shows.
  Lives = -20;
  BombStock = 0;
  PlayLevel = 3;
  LockOnEnabled = 1;
  PlayerX = 12;
  PowerUp = {50, 60, 70, 1, 1};
  ShotPower = 1;
  PowerUpCount = 4;
  ShipLaunchState[1] = {1, 2, 3, 1};
  BackdropLayer8Tiles[9].drift = 7;
  ResetNewGame();
  EXPECT_EQ(HiScore, 7000);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Lives, 999);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(PlayLevel, 0);
  EXPECT_EQ(LockOnEnabled, 0);
  EXPECT_EQ(PlayerX, 190.0f);
  EXPECT_EQ(PlayerY, 520.0f);
  EXPECT_EQ(PowerUp.x, -500.0f);
  EXPECT_EQ(PowerUp.y, 2550.0f);
  EXPECT_EQ(PowerUp.fallSpeed, 0.0f);
  EXPECT_EQ(PowerUp.active, 0);
  EXPECT_EQ(PowerUp.collected, 0);
  EXPECT_EQ(ShotPower, 0);
  EXPECT_EQ(PowerUpCount, 0);
  EXPECT_EQ(ShipLaunchState[1].x, -500.0f);
  EXPECT_EQ(ShipLaunchState[1].y, 2550.0f);
  EXPECT_EQ(ShipLaunchState[1].frameCounter, 0);
  EXPECT_EQ(ShipLaunchState[1].done, 0);
  EXPECT_EQ(BackdropLayer8Tiles[9].drift, 0.0f);
  // Tile n is placed 480 above the one before, starting from 120: tile 9 sits at 120 − 4320 =
  // −4200.
  EXPECT_EQ(BackdropLayer8Tiles[9].y, 120.0f - 480.0f * 9);
}
