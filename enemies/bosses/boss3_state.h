// The Boss3 boss's state, its hit marker and its lock points.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"

constexpr float kBoss3StartHitPoints = 800;
constexpr int kBoss3LockPoints = 3;

extern BossState Boss3State;
extern LockMarkerRecord Boss3LeftLockPoints[kBoss3LockPoints];
extern LockMarkerRecord Boss3RightLockPoints[kBoss3LockPoints];

void MarkBoss3Hit();
