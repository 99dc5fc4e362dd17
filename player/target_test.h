// The overlap test of the player's projectiles against the target table,
// shared by the shots and the bomb.
#pragma once

#include "player/target_table.h"

bool OverlapsTarget(const TargetBox& box, ShotPass pass, float x, float y, int hitGuard, int sx, int sy);
void PayTarget(const TargetBox& box, ShotPass pass);
// The row's hit operation and points; the heavy hover ship only from its 25th
// contact on.
void HitEnemyTarget(const KindInfo& kind, int slot, ShotPass pass);

// Tests (sx, sy) against every target in table order: enemy slots are hit
// here, a boss that overlaps goes to onBoss(boss).
template <class OnBoss>
void TestTargets(ShotPass pass, int sx, int sy, OnBoss&& onBoss) {
  for (const KindInfo* kind : kEnemyKinds) {
    for (int slot = 0; slot < kind->slots; ++slot) {
      const EnemyRecord& ship = kind->pool[slot];
      if (OverlapsTarget(kind->box, pass, ship.x, ship.y, ship.hitGuard, sx, sy)) HitEnemyTarget(*kind, slot, pass);
    }
  }
  for (const BossInfo* boss : kBosses) {
    const BossState& state = *boss->state;
    if (OverlapsTarget(boss->box, pass, state.x, state.y, state.hitGuard, sx, sy)) onBoss(*boss);
  }
}
