/*
 * Checks how the ship answers keys and mouse: speed by ship type, which key wins, clamping to the
 * play area, the bank cell, time-up, starting the special weapon, invulnerability, the no-death
 * option and the launch run. Keys arrive as platform messages through SetKey. A key pressed in one
 * frame does not act until the next MovePlayerShip, so tests press, move once and only then expect
 * anything to change. Between cases each key is released and moved through two frames so that the
 * next case starts with every key up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/globals.h"
#include "game/time_limit.h"
#include "player/bomb_state.h"
#include "player/ship.h"
#include "player/ship_death.h"
#include "player/shots.h"
#include "tests/player_fixture.h"

namespace {

class ShipTest : public PlayerTest {
 protected:
  // Holds `keys` long enough to be in the held state, then moves once more.
  static void HoldAndMove(std::initializer_list<int> keys) {
    for (int vk : keys) SetKey(vk, true);
    MovePlayerShip();  // pressed this frame: nothing acts yet
  }
};

TEST_F(ShipTest, HeldKeysMoveTheShipRightBeatingLeftAndDownBeatingUp) {
  struct Case {
    std::initializer_list<int> keys;
    float vx, vy;
    int bankStep;
  } cases[] = {
      {{plat::VK_LEFT}, -160, 0, 1},
      {{plat::VK_RIGHT}, 160, 0, -1},
      {{plat::VK_UP}, 0, -160, 0},
      {{plat::VK_DOWN}, 0, 160, 0},
      {{plat::VK_LEFT, plat::VK_RIGHT}, 160, 0, -1},
      {{plat::VK_UP, plat::VK_DOWN}, 0, 160, 0},
      {{plat::VK_LEFT, plat::VK_UP}, -160, -160, 1},
  };
  // The position and bank state are reset each case because the moves of the previous case changed
  // them.
  for (const Case& c : cases) {
    PlayerX = 190;
    PlayerY = 400;
    ShipBankStep = 0;
    ShipBankFrame = 3;
    HoldAndMove(c.keys);
    EXPECT_EQ(PlayerX, 190);
    EXPECT_EQ(PlayerY, 400);
    // With FrameSeconds at 1/60, one move adds a sixtieth of the speed; for example 160 / 60 gives
    // about 2.667 pixels.
    MovePlayerShip();
    EXPECT_EQ(PlayerVX, c.vx);
    EXPECT_EQ(PlayerVY, c.vy);
    EXPECT_EQ(ShipBankStep, c.bankStep);
    EXPECT_FLOAT_EQ(PlayerX, 190 + c.vx / 60);
    EXPECT_FLOAT_EQ(PlayerY, 400 + c.vy / 60);
    for (int vk : c.keys) SetKey(vk, false);
    MovePlayerShip();  // released
    MovePlayerShip();  // up
  }
}

TEST_F(ShipTest, ShipTypeSetsTheSpeedAndTypeZeroStands) {
  for (int type : {0, 1, 2}) {
    ShipType = type;
    PlayerX = 190;
    HoldAndMove({plat::VK_RIGHT});
    MovePlayerShip();
    // Type 0 is expected at speed 0, type 1 at 160 and type 2 at 200.
    EXPECT_EQ(PlayerVX, type == 0 ? 0.0f : (type == 1 ? 160.0f : 200.0f));
    SetKey(plat::VK_RIGHT, false);
    MovePlayerShip();
  }
}

TEST_F(ShipTest, TheMoveClampsTheShipToItsArea) {
  struct Case {
    float x, y;
    int key;
    float wantX, wantY;
  } cases[] = {
      {379, 400, plat::VK_RIGHT, 380, 400}, {1, 400, plat::VK_LEFT, 0, 400}, {190, 220, plat::VK_UP, 190, 220},
      {190, 539, plat::VK_DOWN, 190, 540},  {500, 700, 0, 380, 540},         {-50, 100, 0, 0, 220},
  };
  for (const Case& c : cases) {
    // The key is held before the position is set, because HoldAndMove itself moves the ship.
    if (c.key) HoldAndMove({c.key});
    PlayerX = c.x;
    PlayerY = c.y;
    MovePlayerShip();
    EXPECT_EQ(PlayerX, c.wantX) << c.x << "," << c.y;
    // The expected area is x 0 to 380 and y 220 to 540, and the last two cases show that the clamp
    // applies with no key held.
    EXPECT_EQ(PlayerY, c.wantY) << c.x << "," << c.y;
    if (c.key) SetKey(c.key, false);
    MovePlayerShip();
  }
}

TEST_F(ShipTest, BankingRollsOutWhileLeftIsHeldAndBackOnceNoKeyIs) {
  std::vector<int> cells;
  auto move = [&] {
    MovePlayerShip();
    cells.push_back(ShipBankFrame);
  };
  SetKey(plat::VK_LEFT, true);
  for (int i = 0; i < 6; ++i) move();
  SetKey(plat::VK_UP, true);
  move();
  SetKey(plat::VK_LEFT, false);
  for (int i = 0; i < 3; ++i) move();  // Up still held: stays banked
  SetKey(plat::VK_UP, false);
  for (int i = 0; i < 5; ++i) move();
  // Traced: Left's pressed frame shows 3, then the cell climbs one per frame and stops at 6. With
  // Up still held after Left is released, it stays at 6. Once every key is up it steps back to 3.
  EXPECT_EQ(cells, (std::vector<int>{3, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 5, 4, 3, 3}));
  EXPECT_EQ(ShipBankStep, 0);
}

TEST_F(ShipTest, TimeUpLeavesOnlyCtrlWorking) {
  TimeUpFlag = 1;
  HoldAndMove({plat::VK_RIGHT, plat::VK_DOWN, plat::VK_SHIFT, plat::VK_CONTROL});
  for (int i = 0; i < 4; ++i) MovePlayerShip();
  EXPECT_EQ(PlayerX, 190);
  EXPECT_EQ(PlayerY, 400);
  EXPECT_EQ(RepeatCounterA, 0);
  // Ctrl is counted in each of the four moves after its pressed frame, while Shift, Right and Down
  // do nothing.
  EXPECT_EQ(RepeatCounterB, 4);
  EXPECT_EQ(SpecialWeaponActive, 0);  // Shift is gone, so Ctrl alone starts nothing
}

TEST_F(ShipTest, SpecialWeaponStartsOnVAndCCtrlAndShiftOrADoubleClick) {
  struct Case {
    std::initializer_list<int> keys;
    int doubleClick, shipType;
  } cases[] = {{{'V', 'C'}, 0, 1}, {{'V', 'C'}, 0, 2}, {{plat::VK_CONTROL, plat::VK_SHIFT}, 0, 1}, {{}, 1, 1}};
  for (const Case& c : cases) {
    // The start state is restored each case, because the previous case left the weapon running.
    RestoreProgramStartState();
    ShipType = c.shipType;
    BombActive = 1;
    BombCounter = 7;
    HoldAndMove(c.keys);
    // The double click is set after HoldAndMove so that only the following move sees it.
    MouseLeftDoubleClick = c.doubleClick;
    MovePlayerShip();
    EXPECT_EQ(SpecialWeaponActive, 1);
    EXPECT_EQ(SpecialWeaponCounter, 0);
    EXPECT_EQ(FireReadyA, 0);
    EXPECT_EQ(FireReadyB, 0);
    EXPECT_EQ(BombActive, 0);
    EXPECT_EQ(BombCounter, 0);
    for (int vk : c.keys) SetKey(vk, false);
    MouseLeftDoubleClick = 0;
  }
  // Running, it cannot be restarted.
  SpecialWeaponCounter = 40;
  HoldAndMove({'V', 'C'});
  MovePlayerShip();
  EXPECT_EQ(SpecialWeaponCounter, 40);
}

TEST_F(ShipTest, MouseModeDrawsThenFollowsTheCursorUnclamped) {
  KeyboardControl = 0;
  MouseControl = 1;
  MouseX = 20;
  MouseY = 700;
  UpdatePlayerShip();
  // Traced: the update puts the ship 30 pixels left of and above the cursor, at (-10, 670), with
  // no clamp. The move that follows brings it to (0, 540).
  EXPECT_EQ(PlayerX, -10);
  EXPECT_EQ(PlayerY, 670);
  MovePlayerShip();
  EXPECT_EQ(PlayerX, 0);
  EXPECT_EQ(PlayerY, 540);
}

TEST_F(ShipTest, MouseButtonsFireLikeShiftAndCtrl) {
  MouseLeftDown = 1;
  MouseRightDown = 1;
  MovePlayerShip();
  // Unlike keys, mouse buttons count on the very first move, with no pressed-frame delay.
  EXPECT_EQ(RepeatCounterA, 1);
  EXPECT_EQ(RepeatCounterB, 1);
}

TEST_F(ShipTest, InvulnerabilityLasts249FramesAndEveryUndoneHitAddsOne) {
  PlayerInvulnerable = 1;
  ShipFragments[5].x = 100;
  // After 248 updates the ship is still invulnerable.
  for (int i = 0; i < 248; ++i) UpdatePlayerShip();
  EXPECT_EQ(PlayerInvulnerable, 1);
  // A hit while invulnerable is undone by the next update, which does not count.
  PlayerAlive = 0;
  // This update revives the ship without counting a frame or taking a life, so the next update is
  // the 249th and ends the invulnerability.
  UpdatePlayerShip();
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(PlayerInvulnerable, 1);
  EXPECT_EQ(Lives, 0);
  UpdatePlayerShip();
  EXPECT_EQ(PlayerInvulnerable, 0);
  EXPECT_EQ(InvulnerableFrames, 0);
  // Ending it parks fragment 5 at (-500, 2550).
  EXPECT_EQ(ShipFragments[5].x, -500);
  EXPECT_EQ(ShipFragments[5].y, 2550);
}

TEST_F(ShipTest, NoDeathOptionLeavesTheShipFlyingDead) {
  NoDeathOption = 1;
  Lives = 999;
  PlayerAlive = 0;
  // Sixty updates start no death clock and leave the ship dead with its lives unchanged.
  for (int i = 0; i < 60; ++i) UpdatePlayerShip();
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(Lives, 999);
  EXPECT_EQ(ShipFragments[0].deathClock, 0);
}

TEST_F(ShipTest, LaunchRunsOnlyForTheFlyingTypes) {
  ShipType = 0;
  ShowShipLaunch();
  EXPECT_EQ(ShipLaunchState[0].frameCounter, 0);
  ShipType = 1;
  PlayerX = 0;
  int frames = 0;
  // The 1000-frame cap keeps the loop from spinning forever if done never becomes 1.
  while (ShipLaunchState[0].done == 0 && frames < 1000) {
    ShowShipLaunch();
    ++frames;
    if (frames == 10) {
      EXPECT_EQ(ShipLaunchState[0].y, 480);
    }
  }
  EXPECT_EQ(ShipLaunchState[0].done, 1);
  EXPECT_EQ(ShipLaunchState[0].x, -500);
  // PlayerX was set to 0, yet the finished launch puts the ship at (290, 210) and parks the launch
  // sprite at x -500.
  EXPECT_EQ(PlayerX, 290);
  EXPECT_EQ(PlayerY, 210);
  EXPECT_EQ(ShipLaunchState[1].frameCounter, 0);
}

}  // namespace
