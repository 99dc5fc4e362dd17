// The overlap test of the player's projectiles against the target table,
// shared by the shots and the bomb.
#pragma once

#include "player/target_table.h"

bool OverlapsTarget(const TargetBox& box, ShotPass pass, float x, float y, int hitGuard, int sx, int sy);
void PayTarget(const TargetBox& box, ShotPass pass);
// The row's hit operation and points; the heavy hover ship only from its 25th
// contact on.
void HitEnemyTarget(const TargetRow& row, int slot, ShotPass pass);

// Tests (sx, sy) against every row in table order: enemy slots are hit here,
// a boss row that overlaps goes to onBoss(row).
template <class OnBoss>
void TestTargets(ShotPass pass, int sx, int sy, OnBoss&& onBoss) {
  for (const TargetRow& row : kTargetRows) {
    if (row.rule == kBossTarget) {
      const BossState& boss = *row.boss;
      if (OverlapsTarget(*row.box, pass, boss.x, boss.y, boss.hitGuard, sx, sy)) onBoss(row);
      continue;
    }
    for (int slot = 0; slot < row.slots; ++slot) {
      const EnemyRecord& ship = row.pool[slot];
      if (OverlapsTarget(*row.box, pass, ship.x, ship.y, ship.hitGuard, sx, sy)) HitEnemyTarget(row, slot, pass);
    }
  }
}
