// The Boss4 boss's state, its hit marker, its lock points and the lasers at them.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "player/missile_state.h"

constexpr float kBoss4StartHitPoints = 1000;
constexpr int kBoss4LockPoints = 5;

extern BossState Boss4State;
extern LockMarkerRecord Boss4LeftLockPoints[kBoss4LockPoints];
extern LockMarkerRecord Boss4RightLockPoints[kBoss4LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord Boss4LeftLasers[kBoss4LockPoints];
extern MissileRecord Boss4RightLasers[kBoss4LockPoints];

void MarkBoss4Hit();
