// The Boss3 boss's state, its hit marker, its lock points and the lasers at them.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "player/missile_state.h"

constexpr float kBoss3StartHitPoints = 800;
constexpr int kBoss3LockPoints = 3;

extern BossState Boss3State;
extern LockMarkerRecord Boss3LeftLockPoints[kBoss3LockPoints];
extern LockMarkerRecord Boss3RightLockPoints[kBoss3LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord Boss3LeftLasers[kBoss3LockPoints];
extern MissileRecord Boss3RightLasers[kBoss3LockPoints];

void MarkBoss3Hit();
