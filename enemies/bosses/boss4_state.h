// The Boss4 boss's state, its hit marker and its lock points.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"

constexpr float kBoss4StartHitPoints = 1000;
constexpr int kBoss4LockPoints = 5;

extern BossState Boss4State;
extern LockMarkerRecord Boss4LeftLockPoints[kBoss4LockPoints];
extern LockMarkerRecord Boss4RightLockPoints[kBoss4LockPoints];

void MarkBoss4Hit();
