#include "player/bomb.h"

#include <cmath>

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/layout.h"
#include "game/asset_handles.h"
#include "game/score.h"
#include "player/bomb_pools.h"
#include "player/bomb_state.h"
#include "player/ship_state.h"
#include "player/shots.h"
#include "player/target_test.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kRingSize = 10;
constexpr int kRings = kBombShots / kRingSize;
constexpr int kRingSpacing = 3;  // frames between the rings of one wave
constexpr int kSecondWave = 24;  // frame of the second wave (ring 0's only one)
constexpr int kBombFrames = 48;
constexpr int kBombSpeed = 40;  // pixels per frame
constexpr int kBombSize = 80;
constexpr int kLaunchOffset = 10;  // from the ship's corner to the projectile's
constexpr int kFreeX = -500, kFreeY = 500;
// The full-screen build lets them fly to the display's right edge.
constexpr int kFieldRight = kFullScreenBuild ? 800 : FieldWidth;
constexpr int kFieldLeftOut = -kBombSize;  // the same in both builds
constexpr int kFieldBottom = 600;
constexpr int kFieldTop = -kBombSize;

void ArmRing(int ring) {
  for (int j = 0; j < kRingSize; ++j) ArmBombShot(ring * kRingSize + j);
}

// A ring is launched at its frame of either wave; ring 0's first-wave frame
// is 0, which the counter never shows here.
bool RingLaunchesAt(int ring, int counter) {
  return counter == ring * kRingSpacing || counter == kSecondWave + ring * kRingSpacing;
}

void EndBomb() {
  BombActive = 0;
  FireReadyA = 1;
  FireReadyB = 1;
}

bool OutOfField(const BombShotRecord& shot) {
  return shot.x > kFieldRight || shot.x < kFieldLeftOut || shot.y > kFieldBottom || shot.y < kFieldTop;
}

void HitBossWithBomb(const BossInfo& boss) {
  boss.mark();
  PayTarget(boss.box, kPassA);
  boss.state->hitPoints -= boss.box.bombDrain * FrameSeconds;
}

}  // namespace

void DrawBombs() {
  for (const BombShotRecord& shot : BombShotPool) engDraw::Put(shot.x, shot.y, ImgFbom1, 0, 0, kBombSize, kBombSize);
}

void ArmBombShot(int slot) {
  if (slot < 0 || slot >= kBombShots) return;
  BombShotRecord& shot = BombShotPool[slot];
  if (shot.active) return;
  shot.active = 1;
  shot.x = TruncToInt(PlayerX) - kLaunchOffset;
  shot.y = TruncToInt(PlayerY) - kLaunchOffset;
  shot.speed = kBombSpeed;
  shot.aimDx = 0;
  shot.aimDy = 0;
  // The aim rule of the homing weapons with no aim offsets, turned by the slot.
  double heading = (shot.aimDx == 0 ? -3 * kPi / 8 : atanf(shot.aimDy / shot.aimDx)) + slot * kPi / 5;
  if ((shot.aimDx <= 0 && shot.aimDy <= 0) || (shot.aimDx < 0 && shot.aimDy > 0)) heading += kPi;
  shot.heading = static_cast<float>(heading);
}

void ScheduleBomb() {
  BombCounter += 1;
  for (int ring = 0; ring < kRings; ++ring) {
    if (RingLaunchesAt(ring, BombCounter)) ArmRing(ring);
  }
  if (BombCounter == kBombFrames) {
    BombCounter = 0;
    EndBomb();
    BombStock -= 1;
  }
  if (BombStock <= 0) EndBomb();
}

void MoveBombsAndCollide() {
  for (BombShotRecord& shot : BombShotPool) {
    if (shot.active) {
      shot.y += TruncToInt(static_cast<float>(shot.speed) * sinf(shot.heading));
      shot.x += TruncToInt(static_cast<float>(shot.speed) * cosf(shot.heading));
    }
    if (OutOfField(shot)) {
      shot.active = 0;
      shot.x = kFreeX;
      shot.y = kFreeY;
    }
    if (!shot.active) continue;
    TestTargets(kPassA, shot.x, shot.y, HitBossWithBomb);
  }
}
