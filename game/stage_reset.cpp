/*
 * Resets what lives for one stage. ResetStageObjects reseeds the generator from the calendar time,
 * clears the per-stage globals, and parks missiles, lasers, bomb and player shots, boss pictures,
 * enemy pools and enemy shot pools. It then scatters the stars. The star field's draws come after
 * the reseed and after any draws of the earlier steps, so the call order fixes the values it gets.
 */
#include "game/stage_reset.h"

#include <cstddef>

#include "enemies/enemy_pools.h"
#include "enemies/homing_records.h"
#include "engine/random.h"
#include "game/backdrop.h"
#include "game/big_props.h"
#include "game/flow_state.h"
#include "game/shot_parking.h"
#include "game/stage_clock.h"
#include "game/time_limit.h"
#include "platform/clock.h"
#include "player/bomb_pools.h"
#include "player/bomb_state.h"
#include "player/lock_on_state.h"
#include "player/power_up_state.h"
#include "player/ship_death_state.h"
#include "player/ship_state.h"
#include "player/shot_state.h"

namespace {

// Seeding from the calendar time gives each stage start a different random sequence from run to
// run.
void ReseedRandom() { SeedRand(static_cast<unsigned>(plat::CalendarTime())); }

void ResetStageGlobals() {
  PowerUp = {kParkedX, kParkedY, 0, 0, 0};
  StageMusicCounter = 0;
  PlayerVX = 0;
  PlayerVY = 0;
  PlayerInvulnerable = 0;
  BombActive = 0;
  BombCounter = 0;
  // 800 seconds are ready for the time limit, which TimeLimitMode 0 leaves off.
  TimeLeft = 800;
  TimeLimitMode = 0;
  StageTimeline = 0;
  PlayerAlive = 1;
  TimeUpFlag = 0;
  // Clearing both flags lets a stage begin unpaused, even when the last one ended at the continue
  // prompt.
  Paused = 0;
  ContinuePromptUp = 0;
  // The lock area goes to the whole-pixel parked position, (-500, 500).
  LockAreaOrigin = {static_cast<int>(kParkedX), kParkedIntY};
  // The ship's own per-stage state: level, ready to fire, no weapon running.
  RepeatCounterA = 0;
  RepeatCounterB = 0;
  SpecialWeaponCounter = 0;
  InvulnerableFrames = 0;
  ShipBankFrame = 3;
  ShipBankStep = 0;
  FireReadyA = 1;
  FireReadyB = 1;
  SpecialWeaponActive = 0;
  MuzzleFlashA = 0;
}

template <typename Shot, std::size_t N>
void ParkPlayerShots(Shot (&pool)[N]) {
  // Player shots have whole-pixel positions, so they park at (-500, 500) rather than at the float
  // y 2550.
  for (Shot& shot : pool) {
    shot = {};
    shot.x = static_cast<int>(kParkedX);
    shot.y = kParkedIntY;
  }
}

// The ship's fragments, the bomb's projectiles, then the ship's shot pools.
void ParkBombShots() {
  ParkShipFragments();
  for (BombShotRecord& shot : BombShotPool) {
    shot = {};
    shot.x = static_cast<int>(kParkedX);
    shot.y = kParkedIntY;
    // Bomb shots take the same -pi/60 heading that kHeadingThreeDegrees parks with.
    shot.heading = kParkedHeading;
  }
  ParkPlayerShots(ShotPoolB);
  ParkPlayerShots(ShotPoolA);
  ParkPlayerShots(SpecialShotPool);
}

void ParkBossPictures() {
  for (BossPictureRecord& picture : BossPictures) {
    picture = {};
    picture.x = kParkedX;
    picture.y = kParkedY;
  }
}

// Four draws per star, in this order.
void ScatterStarField() {
  for (StarRecord& star : StarField) {
    star.kind = Rand() % 7;
    // For non-negative Rand values, x spans -400 to 839, y spans 0 to 479 and speed spans 100 to
    // 199.
    star.x = static_cast<float>(Rand() % 1240 - 400);
    star.y = static_cast<float>(Rand() % 480);
    // Drift is cleared rather than drawn, so each star costs exactly four draws.
    star.drift = 0;
    star.speed = static_cast<float>(Rand() % 100 + 100);
  }
}

}  // namespace

void ResetStageObjects() {
  ReseedRandom();
  ResetStageGlobals();
  ResetLockSights();
  ParkMissiles();
  ParkEnemyLasers();
  ParkBossLasers();
  ParkBombShots();
  ParkBossPictures();
  ParkEnemyPools();
  ParkEnemyShotPools();
  ScatterStarField();
}
