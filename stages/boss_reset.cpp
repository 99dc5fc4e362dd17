#include "stages/boss_reset.h"

// Only the shot pools draw random frames, so a boss's other parking may go first.
void ResetBosses() {
  for (const BossResetRow& reset : kBossResets) {
    ParkBoss(*reset.boss);
    ParkShotPools(reset.shots->rows, reset.shots->count);
  }
}
