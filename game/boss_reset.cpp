#include "game/boss_reset.h"

#include <initializer_list>

#include "enemies/bosses/boss1_pools.h"
#include "enemies/bosses/boss2_pools.h"
#include "enemies/bosses/boss4_pools.h"
#include "game/boss_reset_table.h"
#include "game/shot_parking.h"

namespace {

void ParkFlybys() {
  for (BossFlyby* flyby : {&Boss1Flyby, &Boss4Flyby, &Boss2Flyby}) *flyby = {kParkedX, kParkedY, 0};
}

// The hit-seen word and, but for the stage-1 boss, the hit flag survive.
void ResetBossState(const BossResetEntry& boss) {
  BossState& state = *boss.state;
  int hitSeen = state.hitSeen, hitFlag = state.hitFlag;
  state = ParkedBoss(boss.startHitPoints);
  state.hitSeen = hitSeen;
  state.hitFlag = boss.clearsHitFlag ? 0 : hitFlag;
}

void ClearScheduleCounters(const BossResetEntry& boss) {
  for (int i = 0; i < boss.counterCount; ++i) *boss.counters[i] = 0;
}

void ParkBossShotPools(const BossResetEntry& boss) { ParkShotPools(boss.shotPools, boss.shotPoolCount); }

void ParkExplosions(const BossResetEntry& boss) {
  for (int i = 0; i < kBossSmallExplosions; ++i) boss.smallExplosions[i] = {0, kParkedX, kParkedY};
  for (int i = 0; i < kBossBigExplosions; ++i) boss.bigExplosions[i] = {0, kParkedX, kParkedY};
}

}  // namespace

void ResetBosses() {
  ParkFlybys();
  for (const BossResetEntry& boss : kBossResetOrder) {
    ResetBossState(boss);
    ClearScheduleCounters(boss);
    ParkBossShotPools(boss);
    ParkExplosions(boss);
  }
}
