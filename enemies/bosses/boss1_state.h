// The Boss1 boss's state, its hit marker and its lock points.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"

constexpr float kBoss1StartHitPoints = 1020;
constexpr int kBoss1LockPoints = 3;

extern BossState Boss1State;
extern LockMarkerRecord Boss1LeftLockPoints[kBoss1LockPoints];
extern LockMarkerRecord Boss1RightLockPoints[kBoss1LockPoints];

void MarkBoss1Hit();
