/*
 * Moves, draws and revives the player's ship. MovePlayerShip steps the bank cell and clears the
 * velocity. It then lets ReadPlayerKeys set the velocity from held keys, which also start the
 * special weapon and repeat type 1's shots, and finally moves and clamps the ship.
 * UpdatePlayerShip draws the ship for the control mode and counts invulnerable frames. While the
 * ship is dead and not invulnerable, it runs one death step per frame until RunShipDeath revives
 * it.
 */
#include "player/ship.h"

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/keys.h"
#include "engine/layout.h"
#include "engine/state.h"
#include "game/asset_handles.h"
#include "game/backdrop.h"
#include "game/flow_state.h"
#include "game/time_limit.h"
#include "platform/messages.h"
#include "player/power_up_state.h"
#include "player/ship_death.h"
#include "player/ship_state.h"
#include "player/shots.h"

GAME_STATE int ShipBankFrame = kShipLevelCell;
GAME_STATE int ShipBankStep = 0;
GAME_STATE int InvulnerableFrames = 0;
GAME_STATE PlayerKeyStates PlayerKeys = {};

namespace {

constexpr int kShipLeftMost = FieldLeft + 0, kShipRightMost = FieldLeft + 380;
constexpr int kShipTopMost = 220, kShipBottomMost = 540;
constexpr int kShipCellWidth = 60, kShipCellHeight = 70;
constexpr int kLastBankCell = 6;
constexpr int kMouseHotSpot = 30;

bool Held(int state) { return state == KEY_HELD; }

// Pixels per second of the ship type; 0 for a type that does not fly.
float ShipSpeed() {
  if (ShipType == 1) return 160;
  if (ShipType == 2) return 200;
  return 0;
}

// The sway layers drift against the ship's sideways move; `sign` +1 while
// moving left.
void SetBackdropDrift(float sign) {
  struct Layer {
    BackdropTileRecord* tiles;
    float drift;
  };
  const Layer layers[] = {
      {SwayBackdropATiles, 50}, {SwayBackdropBTiles, 55}, {BackdropLayer6Tiles, 60}, {SwayBackdropCTiles, 65}};
  for (const Layer& layer : layers)
    for (int i = 0; i < kBackdropTiles; ++i) layer.tiles[i].drift = sign * layer.drift;
}

}  // namespace

void ReadPlayerKeys() {
  PlayerKeyStates& k = PlayerKeys;
  engSystem::PollKey(plat::VK_LEFT, &k.left);
  engSystem::PollKey(plat::VK_RIGHT, &k.right);
  engSystem::PollKey(plat::VK_UP, &k.up);
  engSystem::PollKey(plat::VK_DOWN, &k.down);
  engSystem::PollKey('C', &k.c);
  engSystem::PollKey('V', &k.v);
  engSystem::PollKey('B', &k.b);
  engSystem::PollKey(plat::VK_SHIFT, &k.shift);
  engSystem::PollKey(plat::VK_CONTROL, &k.ctrl);
  // After time-up every key word but ctrl is cleared; the mouse flags are not touched.
  if (TimeUpFlag) k = {0, 0, 0, 0, 0, 0, 0, 0, k.ctrl};

  // Type 0 keeps whatever velocity it has (none after the move's reset).
  float speed = ShipSpeed();
  if (Held(k.left)) {
    ShipBankStep = 1;
    if (speed != 0) PlayerVX = -speed;
    SetBackdropDrift(1);
  }
  // With left and right both held, the right key is read last, so it sets the velocity, bank step
  // and drift; in the same way, down wins over up.
  if (Held(k.right)) {
    ShipBankStep = -1;
    if (speed != 0) PlayerVX = speed;
    SetBackdropDrift(-1);
  }
  if (Held(k.up) && speed != 0) PlayerVY = -speed;
  if (Held(k.down) && speed != 0) PlayerVY = speed;

  if (SpecialWeaponActive == 0) {
    if ((Held(k.v) && Held(k.c)) || MouseLeftDoubleClick) StartSpecialWeapon();
    if (Held(k.ctrl) && Held(k.shift)) StartSpecialWeapon();
  }

  // Shift, the left button or C repeats shot A; ctrl, the right button or V repeats shot B, each
  // only while its FireReady flag is 1.
  if (ShipType == 1) {
    if (FireReadyA == 1 && (Held(k.shift) || MouseLeftDown)) RepeatShotA();
    if (FireReadyB == 1 && (Held(k.ctrl) || MouseRightDown)) RepeatShotB();
    if (FireReadyA == 1 && Held(k.c)) RepeatShotA();
    if (FireReadyB == 1 && Held(k.v)) RepeatShotB();
  }
}

void MovePlayerShip() {
  // Banking example: holding left sets the step to +1, so the cell goes 3, 4, 5, 6 and stays at 6.
  // Once the key is released, the step flips below and the cell returns 5, 4, 3, where the step is
  // zeroed.
  ShipBankFrame += ShipBankStep;
  if (ShipBankFrame < 0) ShipBankFrame = 0;
  if (ShipBankFrame > kLastBankCell) ShipBankFrame = kLastBankCell;
  if (ShipBankFrame == kShipLevelCell) ShipBankStep = 0;

  // The velocity is cleared first so that only keys held this frame move the ship; a type with
  // speed 0 therefore stands still.
  PlayerVX = 0;
  PlayerVY = 0;
  ReadPlayerKeys();

  PlayerX += FrameSeconds * PlayerVX;
  if (PlayerX < kShipLeftMost) PlayerX = kShipLeftMost;
  if (PlayerX > kShipRightMost) PlayerX = kShipRightMost;
  PlayerY += FrameSeconds * PlayerVY;
  if (PlayerY < kShipTopMost) PlayerY = kShipTopMost;
  if (PlayerY > kShipBottomMost) PlayerY = kShipBottomMost;

  // Keys released: a fully banked ship rolls back to level, a cell a frame.
  if (PlayerVX == 0 && PlayerVY == 0 && (ShipBankFrame == 0 || ShipBankFrame == kLastBankCell))
    ShipBankStep = -ShipBankStep;
}

namespace {

void DrawShip() {
  int cell = ShipBankFrame < 0 ? 0 : (ShipBankFrame > kLastBankCell ? kLastBankCell : ShipBankFrame);
  int sx = cell * kShipCellWidth;
  engDraw::Put(TruncToInt(PlayerX), TruncToInt(PlayerY), ImgMyme1, sx, 0, sx + kShipCellWidth, kShipCellHeight);
}

}  // namespace

void UpdatePlayerShip() {
  // With both control modes set the ship is drawn twice; in mouse mode it is drawn at its old
  // position before it jumps under the cursor.
  if (KeyboardControl == 1) DrawShip();
  if (MouseControl == 1) {
    DrawShip();
    // Clamped by the next move only; this frame's enemy shots test it as is.
    PlayerX = static_cast<float>(MouseX - kMouseHotSpot);
    PlayerY = static_cast<float>(MouseY - kMouseHotSpot);
  }

  // The 249-frame count runs only while the ship lives. At its end the last death's fragments are
  // parked, which also clears their death clocks for the next death.
  if (PlayerAlive && PlayerInvulnerable) {
    InvulnerableFrames += 1;
    if (InvulnerableFrames >= kInvulnerableFrames) {
      InvulnerableFrames = 0;
      PlayerAlive = 1;
      PlayerInvulnerable = 0;
      ParkShipFragments();
    }
  }

  if (PlayerAlive == 0) {
    if (PlayerInvulnerable) {
      PlayerAlive = 1;  // the hit is undone
    } else if (NoDeathOption != 1) {
      RunShipDeath();
      DrawShipExplosion();
      MoveShipExplosion();
      PlayExplosionSound();
      ShotPower = 0;
      PowerUpCount = 0;
    }
  }
}
