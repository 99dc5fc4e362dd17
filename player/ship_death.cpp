/*
 * Plays the ship's death. RunShipDeath advances every fragment's frame count and throws a ring of
 * 16 fragments at each of frames 1, 10, 20, 30 and 40. At frame 50 it revives the ship as
 * invulnerable, which ends the calls from UpdatePlayerShip. The explosion steps draw every
 * fragment's animation cell and fly the active fragments outward until they leave the field.
 * ParkShipFragments clears every record, death clocks included.
 */
#include "player/ship_death.h"

#include <cmath>

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/layout.h"
#include "engine/sound_play.h"
#include "engine/state.h"
#include "game/asset_handles.h"
#include "game/score_state.h"
#include "player/ship_state.h"

GAME_STATE ShipFragmentRecord ShipFragments[kShipFragmentCount] = {};

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kParkedAngle = -kPi / 60;  // -3 degrees
constexpr float kFragmentSpeed = 280;
constexpr float kFragmentStep = 2 * kPi / kRingFragments;
// The frame of the sequence at which each ring is thrown.
constexpr int kRingFrames[5] = {1, 10, 20, 30, 40};
constexpr int kLastRespawn = 250;
constexpr int kCell = 60;
constexpr float kFieldRight = kFullScreenBuild ? 800 : 440;

// The direction of (dx, dy), 0 right, pi/2 down.
float Heading(float dx, float dy) {
  // Straight up gives 3pi/2 and straight down pi/2; for dx < 0 the atan result is turned by pi, so
  // (-1, -1) gives 5pi/4, which is up and left.
  if (dx == 0) return dy <= 0 ? kPi / 2 + kPi : kPi / 2;
  float angle = atanf(dy / dx);
  if (dx < 0) angle += kPi;
  return angle;
}

void SpawnFragment(int index) {
  ShipFragmentRecord& f = ShipFragments[index];
  f.active = 1;
  f.x = PlayerX;
  f.y = PlayerY;
  f.spawnX = f.x;
  f.spawnY = f.y;
  f.speed = kFragmentSpeed;
  f.aimX = 20 - f.x;
  f.aimY = 20 - f.y;
  // Fragments fan out 22.5 degrees apart, starting from the direction of field point (20, 20) as
  // seen from the ship; index i adds i steps, so the five rings share the same 16 directions.
  f.angle = Heading(f.aimX, f.aimY) + static_cast<float>(index) * kFragmentStep;
}

void ParkFragment(ShipFragmentRecord& f) {
  f = {};
  f.x = -500;
  f.y = 2550;
  f.angle = kParkedAngle;
}

}  // namespace

void ParkShipFragments() {
  for (ShipFragmentRecord& f : ShipFragments) ParkFragment(f);
}

void RunShipDeath() {
  for (int i = 0; i < kShipFragmentCount; ++i) {
    ShipFragmentRecord& f = ShipFragments[i];
    f.deathClock += 1;
    // At frame 50 every fragment sets both flags; UpdatePlayerShip then stops calling this step.
    if (f.deathClock >= kRespawnFrame && f.deathClock <= kLastRespawn && f.respawnCount >= 0 &&
        f.respawnCount <= kLastRespawn) {
      f.respawnCount += 1;
      PlayerAlive = 1;
      PlayerInvulnerable = 1;
    }
    int ring = i / kRingFragments;
    if (!f.active && f.deathClock == kRingFrames[ring]) {
      SpawnFragment(i);
      if (ring == 4) Lives -= 1;  // the last ring takes the lives, one a fragment
    }
  }
}

void DrawShipExplosion() {
  for (ShipFragmentRecord& f : ShipFragments) {
    int sx = f.column * kCell, sy = f.row * kCell;
    engDraw::Put(TruncToInt(f.x), TruncToInt(f.y), ImgGfbak1, sx, sy, sx + kCell, sy + kCell);
    // Fifteen cells a cycle: the first row, then the second from its second cell.
    f.animCount += 1;
    if (f.animCount >= 1 && f.animCount <= 7) {
      f.column += 1;
      f.row = 0;
    } else if (f.animCount >= 8 && f.animCount <= 14) {
      if (f.animCount == 8) f.column = 0;
      f.column += 1;
      f.row = 1;
    } else {
      f.column = 0;
      f.row = 0;
      f.animCount = 0;
    }
  }
}

void MoveShipExplosion() {
  for (ShipFragmentRecord& f : ShipFragments) {
    if (!f.active) continue;
    f.y += sinf(f.angle) * f.speed * FrameSeconds;
    f.x += cosf(f.angle) * f.speed * FrameSeconds;
    // Fragments more than 60 pixels off any side are parked; the right edge is 800 in the
    // full-screen build and 440 otherwise.
    if (f.x > kFieldRight || f.x < -60 || f.y > 600 || f.y < -60) {
      f.active = 0;
      f.x = -500;
      f.y = 2550;
    }
  }
}

void PlayExplosionSound() { engSound::Play(SndBom, -1); }
