// Lock-on of the bosses: each boss's left and right lock points, which the
// boss lasers fly at. Each boss binds its own points beside its body.
#pragma once

#include "enemies/boss_info.h"

// Offers every point of every boss whose box holds the lock area's centre.
void LockBossPoints();

// Locks point `point` of the boss's left or right array and places the points
// relative to the boss as it stands now.
void LockBossPoint(const BossInfo& boss, BossSide side, int point);
