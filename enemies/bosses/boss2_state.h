// The Boss2 boss's state, its hit marker, its lock points and the lasers at them.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "player/missile_state.h"

constexpr float kBoss2StartHitPoints = 1000;
constexpr int kBoss2LockPoints = 5;

extern BossState Boss2State;
extern LockMarkerRecord Boss2LeftLockPoints[kBoss2LockPoints];
extern LockMarkerRecord Boss2RightLockPoints[kBoss2LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord Boss2LeftLasers[kBoss2LockPoints];
extern MissileRecord Boss2RightLasers[kBoss2LockPoints];

void MarkBoss2Hit();
