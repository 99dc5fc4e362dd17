// The Boss1 boss's state, its hit marker, its lock points and the lasers at them.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "player/missile_state.h"

constexpr float kBoss1StartHitPoints = 1020;
constexpr int kBoss1LockPoints = 3;

extern BossState Boss1State;
extern LockMarkerRecord Boss1LeftLockPoints[kBoss1LockPoints];
extern LockMarkerRecord Boss1RightLockPoints[kBoss1LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord Boss1LeftLasers[kBoss1LockPoints];
extern MissileRecord Boss1RightLasers[kBoss1LockPoints];

void MarkBoss1Hit();
