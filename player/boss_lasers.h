// Homing lightning lasers at the bosses: a left and a right set per boss,
// laser k flying at lock point k of its side. Each boss binds its own sets
// beside its body.
#pragma once

#include "enemies/boss_info.h"

// Draw the set's flying lasers as the boss's set shows them to each ship type.
void DrawBossLaser(const BossInfo& boss, BossSide side);
// Launch a laser at every locked, visible point whose laser is free.
void ArmBossLaser(const BossInfo& boss, BossSide side);
// Steer and move the set's lasers; one that reaches its point hurts the boss.
void MoveBossLaser(const BossInfo& boss, BossSide side);

// The lock-on block's arming: both sets of every boss, in kBosses order.
void ArmBossLasers();
