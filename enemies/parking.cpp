// The stage reset's and the boss reset's walks over the info rows, in the
// rows' table order: the shot pools' random frames are drawn in this order.
#include "enemies/boss_info.h"
#include "enemies/boss_state.h"
#include "enemies/enemy_pools.h"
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
  state.hitFlag = boss.resetClearsHitFlag ? 0 : hitFlag;
}

void ParkExplosions(const BossInfo& boss) {
  for (int i = 0; i < kBossSmallExplosions; ++i) boss.smallExplosions[i] = {0, kParkedX, kParkedY};
  for (int i = 0; i < kBossBigExplosions; ++i) boss.bigExplosions[i] = {0, kParkedX, kParkedY};
}

}  // namespace

void ParkEnemyPools() {
  for (const KindInfo* kind : kEnemyKinds) {
    for (int i = 0; i < kind->slots; ++i) {
      kind->pool[i] = {};
      kind->pool[i].x = kParkedX;
      kind->pool[i].y = kind->parkedY;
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

void ParkBosses() {
  for (const BossInfo* boss : kBosses) {
    if (boss->flyby) *boss->flyby = {kParkedX, kParkedY, 0};
    ResetBossState(*boss);
    for (int i = 0; i < boss->counters.count; ++i) *boss->counters.counters[i] = 0;
    ParkShotPools(boss->shots.rows, boss->shots.count);
    ParkExplosions(*boss);
  }
}
