// The Boss2 boss's state, its hit marker and its lock points.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"

constexpr float kBoss2StartHitPoints = 1000;
constexpr int kBoss2LockPoints = 5;

extern BossState Boss2State;
extern LockMarkerRecord Boss2LeftLockPoints[kBoss2LockPoints];
extern LockMarkerRecord Boss2RightLockPoints[kBoss2LockPoints];

void MarkBoss2Hit();
