// The stage reset's walks over the info rows, in the rows' table order (the
// shot pools' random frames are drawn in this order), the parking of the
// homing weapons' records and the parking of one boss.
#include "enemies/boss_info.h"
#include "enemies/boss_state.h"
#include "enemies/enemy_pools.h"
#include "enemies/homing_records.h"
#include "enemies/kind_info.h"

namespace {

void ResetSights(LockMarkerRecord* sights, int count) {
  for (int i = 0; i < count; ++i) sights[i] = {static_cast<int>(kParkedX), kParkedIntY, 0, 0};
}

// The hit-seen word and, but for the stage-1 boss, the hit flag survive.
void ResetBossState(const BossInfo& boss) {
  BossState& state = *boss.state;
  int hitSeen = state.hitSeen, hitFlag = state.hitFlag;
  state = ParkedBoss(boss.startHitPoints);
  state.hitSeen = hitSeen;
  state.hitFlag = boss.hitFlag == HitFlagOnReset::kCleared ? 0 : hitFlag;
}

// Every field cleared, off the field, the parked heading; a laser keeps its clock.
enum class LaunchClock { kCleared, kKept };
void ParkHoming(MissileRecord& m, LaunchClock clock) {
  const float kept = clock == LaunchClock::kKept ? m.clock : 0.0f;
  m = {};
  m.x = kParkedX;
  m.y = kParkedY;
  m.heading = kParkedHeading;
  m.clock = kept;
}

void ParkExplosions(const BossInfo& boss) {
  for (int i = 0; i < kBossSmallExplosions; ++i) boss.smallExplosions[i] = {0, kParkedX, kParkedY};
  for (int i = 0; i < kBossBigExplosions; ++i) boss.bigExplosions[i] = {0, kParkedX, kParkedY};
}

}  // namespace

// The hover ships' spin-stream counters ride in their records but belong to
// the streams, which keep their turn from stage to stage and game to game.
void ParkEnemyPools() {
  for (const KindInfo* kind : kEnemyKinds) {
    for (int i = 0; i < kind->slots; ++i) {
      EnemyRecord& slot = kind->pool[i];
      const int counter1 = slot.streamCounter1, counter2 = slot.streamCounter2;
      slot = {};
      slot.streamCounter1 = counter1;
      slot.streamCounter2 = counter2;
      slot.x = kParkedX;
      slot.y = kind->parkedY;
    }
  }
}

void ParkEnemyShotPools() {
  for (const KindInfo* kind : kEnemyKinds) ParkShotPools(kind->shots.rows, kind->shots.count);
}

void ResetLockSights() {
  for (const KindInfo* kind : kEnemyKinds) ResetSights(kind->markers, kind->markerCount);
  for (const BossInfo* boss : kBosses) {
    for (LockMarkerRecord* points : boss->lock.points) ResetSights(points, boss->lock.count);
  }
}

void ParkMissiles() {
  for (const KindInfo* kind : kEnemyKinds) {
    for (int k = 0; k < kind->missiles.targets; ++k) {
      for (MissileRecord& m : kind->missiles.salvos[k]) ParkHoming(m, LaunchClock::kCleared);
      kind->missiles.salvoCounters[k] = 0;
    }
  }
}

void ParkEnemyLasers() {
  for (const KindInfo* kind : kEnemyKinds) {
    for (int k = 0; k < kind->lasers.count; ++k) ParkHoming(kind->lasers.records[k], LaunchClock::kKept);
  }
}

void ParkBossLasers() {
  for (const BossInfo* boss : kBosses) {
    for (MissileRecord* set : boss->lasers.records) {
      for (int k = 0; k < boss->lock.count; ++k) ParkHoming(set[k], LaunchClock::kKept);
    }
  }
}

void ParkBoss(const BossInfo& boss) {
  if (boss.flyby) *boss.flyby = {kParkedX, kParkedY, 0};
  ResetBossState(boss);
  for (int i = 0; i < boss.counters.count; ++i) *boss.counters.counters[i] = 0;
  ParkExplosions(boss);
}
