#include "game/stage_reset.h"

#include <cstddef>
#include <initializer_list>

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/bosses/boss5_state.h"
#include "enemies/enemy_pools.h"
#include "engine/random.h"
#include "game/backdrop.h"
#include "game/big_props.h"
#include "game/enemy_pool_parking.h"
#include "game/enemy_shot_table.h"
#include "game/flow_state.h"
#include "game/shot_parking.h"
#include "game/stage_clock.h"
#include "game/time_limit.h"
#include "platform/clock.h"
#include "player/bomb_pools.h"
#include "player/bomb_state.h"
#include "player/laser_state.h"
#include "player/lock_on_state.h"
#include "player/missile_state.h"
#include "player/power_up_state.h"
#include "player/ship_death_state.h"
#include "player/ship_state.h"
#include "player/shot_state.h"

namespace {

struct HomingPool {
  MissileRecord* first;
  int count;
  bool keepsClock;  // arming a laser sets its clock before use
};

template <std::size_t A, std::size_t B>
constexpr HomingPool Missiles(MissileRecord (&pool)[A][B]) {
  return {&pool[0][0], static_cast<int>(A * B), false};
}
template <std::size_t N>
constexpr HomingPool Lasers(MissileRecord (&pool)[N]) {
  return {&pool[0], static_cast<int>(N), true};
}

const HomingPool kHomingPools[] = {
    Missiles(CrosserLeftMissiles),      Missiles(CrosserRightMissiles),
    Missiles(SweeperLeftMissiles),      Missiles(SweeperRightMissiles),
    Lasers(RiserSmallLasers),           Lasers(RiserLargeLasers),
    Lasers(CornerDiverLeftLasers),      Lasers(CornerDiverRightLasers),
    Lasers(LockSquadronTopLeftLasers),  Lasers(LockSquadronTopRightLasers),
    Lasers(LockSquadronBottomLeftLasers), Lasers(LockSquadronBottomRightLasers),
    Lasers(Boss1LeftLasers),            Lasers(Boss1RightLasers),
    Lasers(AltBoss2LeftLasers),         Lasers(AltBoss2RightLasers),
    Lasers(Boss3LeftLasers),            Lasers(Boss3RightLasers),
    Lasers(Boss5LeftLasers),            Lasers(Boss5RightLasers),
    Lasers(Boss4LeftLasers),            Lasers(Boss4RightLasers),
    Lasers(Boss2LeftLasers),            Lasers(Boss2RightLasers),
    Lasers(AltBoss5LeftLasers),         Lasers(AltBoss5RightLasers),
    Lasers(AltBoss4LeftLasers),         Lasers(AltBoss4RightLasers),
};

void ReseedRandom() { SeedRand(static_cast<unsigned>(plat::CalendarTime())); }

void ResetStageGlobals() {
  PowerUp = {kParkedX, kParkedY, 0, 0, 0};
  for (int* counters : {CrosserLeftSalvoCounters, CrosserRightSalvoCounters,
                        SweeperLeftSalvoCounters, SweeperRightSalvoCounters}) {
    for (int k = 0; k < kMissileTargets; ++k) counters[k] = 0;
  }
  StageMusicCounter = 0;
  PlayerVX = 0;
  PlayerVY = 0;
  PlayerInvulnerable = 0;
  BombActive = 0;
  BombCounter = 0;
  TimeLeft = 800;
  TimeLimitMode = 0;
  StageTimeline = 0;
  PlayerAlive = 1;
  TimeUpFlag = 0;
  Paused = 0;
  ContinuePromptUp = 0;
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

struct MarkerArray {
  LockMarkerRecord* first;
  int count;
};

template <std::size_t N>
constexpr MarkerArray Sights(LockMarkerRecord (&array)[N]) {
  return {&array[0], static_cast<int>(N)};
}

const MarkerArray kLockSights[] = {
    Sights(RiserSmallLockMarkers),           Sights(RiserLargeLockMarkers),
    Sights(CrosserLeftLockMarkers),          Sights(CrosserRightLockMarkers),
    Sights(SweeperLeftLockMarkers),          Sights(SweeperRightLockMarkers),
    Sights(CornerDiverLeftLockMarkers),      Sights(CornerDiverRightLockMarkers),
    Sights(LockSquadronTopLeftLockMarkers),  Sights(LockSquadronTopRightLockMarkers),
    Sights(LockSquadronBottomLeftLockMarkers), Sights(LockSquadronBottomRightLockMarkers),
    Sights(Boss1LeftLockPoints),    Sights(Boss1RightLockPoints),
    Sights(AltBoss2LeftLockPoints), Sights(AltBoss2RightLockPoints),
    Sights(Boss3LeftLockPoints),    Sights(Boss3RightLockPoints),
    Sights(Boss5LeftLockPoints),    Sights(Boss5RightLockPoints),
    Sights(Boss4LeftLockPoints),    Sights(Boss4RightLockPoints),
    Sights(Boss2LeftLockPoints),    Sights(Boss2RightLockPoints),
    Sights(AltBoss5LeftLockPoints), Sights(AltBoss5RightLockPoints),
    Sights(AltBoss4LeftLockPoints), Sights(AltBoss4RightLockPoints),
};

void ResetLockSights() {
  for (const MarkerArray& array : kLockSights) {
    for (int i = 0; i < array.count; ++i) array.first[i] = {static_cast<int>(kParkedX), kParkedIntY, 0, 0};
  }
}

void ParkHomingWeapons() {
  for (const HomingPool& pool : kHomingPools) {
    for (int i = 0; i < pool.count; ++i) {
      MissileRecord& m = pool.first[i];
      float clock = pool.keepsClock ? m.clock : 0.0f;
      m = {};
      m.x = kParkedX;
      m.y = kParkedY;
      m.heading = kParkedHeading;
      m.clock = clock;
    }
  }
}

template <typename Shot, std::size_t N>
void ParkPlayerShots(Shot (&pool)[N]) {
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

void ParkEnemyShotPools() { ParkShotPools(kEnemyShotPools, kEnemyShotPoolCount); }

// Four draws per star, in this order.
void ScatterStarField() {
  for (StarRecord& star : StarField) {
    star.kind = Rand() % 7;
    star.x = static_cast<float>(Rand() % 1240 - 400);
    star.y = static_cast<float>(Rand() % 480);
    star.drift = 0;
    star.speed = static_cast<float>(Rand() % 100 + 100);
  }
}

}  // namespace

void ResetStageObjects() {
  ReseedRandom();
  ResetStageGlobals();
  ResetLockSights();
  ParkHomingWeapons();
  ParkBombShots();
  ParkBossPictures();
  ParkEnemyPools();
  ParkEnemyShotPools();
  ScatterStarField();
}
