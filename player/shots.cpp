/*
 * Arms player shots in two gun pools and one special pool, driven by counters that advance once
 * per call. RepeatShotA/B count calls and, on every fourth, hand three indices taken from the
 * counter to FireShotA/B. Those arm whichever of the three records are free, at the ship's
 * position. StartSpecialWeapon clears the bomb and both fire-ready flags. RunSpecialWeapon then
 * arms four-shot bursts on every third call until its counter reaches 147, and restores those
 * flags at that point.
 */
#include "player/shots.h"

#include "engine/convert.h"
#include "engine/sound_play.h"
#include "engine/state.h"
#include "game/asset_handles.h"
#include "player/bomb_state.h"
#include "player/power_up_state.h"
#include "player/ship_state.h"

GAME_STATE PlayerShotRecord ShotPoolA[kShotPoolSize] = {};
GAME_STATE PlayerShotRecord ShotPoolB[kShotPoolSize] = {};
GAME_STATE SpecialShotRecord SpecialShotPool[kSpecialShotPoolSize] = {};
// Cleared by StartSpecialWeapon and set again when RunSpecialWeapon finishes; nothing here reads
// them.
GAME_STATE int FireReadyA = 1, FireReadyB = 1;
GAME_STATE int MuzzleFlashA = 0, MuzzleFlashB = 0;
GAME_STATE int RepeatCounterA = 0, RepeatCounterB = 0;
GAME_STATE int SpecialWeaponActive = 0;
GAME_STATE int SpecialWeaponCounter = 0;

namespace {

constexpr int kShotRise = 38;  // a new shot starts this far above the ship
constexpr int kShotSpeed = 10;
// Calls per triplet: a counter cycling up to 100 yields k from 1 to 25, and k must also stay below
// kShotFan to fire.
constexpr int kRepeatStep = 4;
constexpr int kRepeatCycle = 100;
// Calls per burst: after 3 * 49 = 147 calls the special weapon ends.
constexpr int kBurstStep = 3;
constexpr int kBurstCount = 49;
constexpr int kBurstSpeed = 20;

// What tells the two guns apart.
struct Gun {
  PlayerShotRecord* pool;
  int* muzzleFlash;
  int sideOffset;  // the side shots start this far left and right of the ship
  int sideSpeed;
  int* repeatCounter;
  void (*fire)(int, int, int);
};
const Gun kGunA = {ShotPoolA, &MuzzleFlashA, 15, 2, &RepeatCounterA, FireShotA};
const Gun kGunB = {ShotPoolB, &MuzzleFlashB, 30, 3, &RepeatCounterB, FireShotB};

bool InPool(int index) { return index >= 0 && index < kShotPoolSize; }

// Arms record `index` if it is free; true when it did.
bool ArmShot(PlayerShotRecord* pool, int index, int x, int y, int dx) {
  // A busy or out-of-range record makes the call a no-op, so a shot still in flight keeps its
  // slot.
  if (!InPool(index) || pool[index].active) return false;
  PlayerShotRecord& shot = pool[index];
  shot.active = 1;
  shot.x = x;
  shot.y = y;
  shot.dy = kShotSpeed;
  if (dx != 0) shot.dx = dx;  // the straight shot keeps its old dx
  return true;
}

// Example with ShotPower 1, gun A and the ship at x 200: the straight shot starts at 200, the side
// shots at 185 and 215, both with dx 2.
void FireTriplet(const Gun& gun, int a, int b, int c) {
  int x = TruncToInt(PlayerX), y = TruncToInt(PlayerY) - kShotRise;
  // Only a newly armed straight shot flashes the muzzle and plays the sound; side shots arm
  // silently.
  if (ArmShot(gun.pool, a, x, y, 0)) {
    *gun.muzzleFlash = 1;
    engSound::Play(SndShot, -1);
  }
  if (ShotPower == 1) {
    ArmShot(gun.pool, b, x - gun.sideOffset, y, gun.sideSpeed);
    ArmShot(gun.pool, c, x + gun.sideOffset, y, gun.sideSpeed);
  }
}

void RepeatShot(const Gun& gun) {
  int& counter = *gun.repeatCounter;
  counter += 1;
  // Example: counter 8 gives k 2 and arms records 2, kShotFan + 2 and 2 * kShotFan + 2; since k
  // starts at 1, record 0 of each fan is never armed here.
  if (counter % kRepeatStep == 0) {
    int k = counter / kRepeatStep;
    if (k >= 1 && k < kShotFan) gun.fire(k, kShotFan + k, 2 * kShotFan + k);
  }
  // Tested after firing, so the call that reaches 100 can still fire k 25 before the counter wraps
  // to 0.
  if (counter >= kRepeatCycle) counter = 0;
}

void ArmBurstShot(int index, int x, int y) {
  if (index < 0 || index >= kSpecialShotPoolSize) return;
  SpecialShotRecord& shot = SpecialShotPool[index];
  if (shot.active) return;
  shot.active = 1;
  shot.x = x;
  shot.y = y;
  shot.speed = kBurstSpeed;
}

}  // namespace

void FireShotA(int a, int b, int c) { FireTriplet(kGunA, a, b, c); }
void FireShotB(int a, int b, int c) { FireTriplet(kGunB, a, b, c); }
void RepeatShotA() { RepeatShot(kGunA); }
void RepeatShotB() { RepeatShot(kGunB); }

void FireBurstShots(int a, int b, int c, int d) {
  int x = TruncToInt(PlayerX), y = TruncToInt(PlayerY) + 10;
  // a and c share one point and b and d another 16 px to the right, so each burst puts two records
  // on each point.
  ArmBurstShot(a, x + 12, y);
  ArmBurstShot(b, x + 28, y);
  ArmBurstShot(c, x + 12, y);
  ArmBurstShot(d, x + 28, y);
}

void StartSpecialWeapon() {
  // A start while the weapon runs does not restart its count.
  if (SpecialWeaponActive != 0) return;
  BombActive = 0;
  FireReadyA = 0;
  FireReadyB = 0;
  BombCounter = 0;
  SpecialWeaponActive = 1;
  SpecialWeaponCounter = 0;
}

void RunSpecialWeapon() {
  SpecialWeaponCounter += 1;
  if (SpecialWeaponCounter % kBurstStep == 0) {
    int k = SpecialWeaponCounter / kBurstStep;
    if (k >= 1 && k <= kBurstCount) FireBurstShots(k, kSpecialGroup + k, 2 * kSpecialGroup + k, 3 * kSpecialGroup + k);
  }
  // At 147 the last burst (k 49) has already fired in this same call, before the weapon stops and
  // both fire flags return.
  if (SpecialWeaponCounter >= kBurstStep * kBurstCount) {
    SpecialWeaponCounter = 0;
    SpecialWeaponActive = 0;
    BombActive = 0;
    FireReadyA = 1;
    FireReadyB = 1;
  }
}
