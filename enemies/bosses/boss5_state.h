// The Boss5 boss's state, its hit marker, its lock points and the lasers at them.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "player/missile_state.h"

constexpr float kBoss5StartHitPoints = 1500;
constexpr int kBoss5LockPoints = 5;

extern BossState Boss5State;
extern LockMarkerRecord Boss5LeftLockPoints[kBoss5LockPoints];
extern LockMarkerRecord Boss5RightLockPoints[kBoss5LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord Boss5LeftLasers[kBoss5LockPoints];
extern MissileRecord Boss5RightLasers[kBoss5LockPoints];

void MarkBoss5Hit();
