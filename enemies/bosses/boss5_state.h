// The Boss5 boss's state, its hit marker and its lock points.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"

constexpr float kBoss5StartHitPoints = 1500;
constexpr int kBoss5LockPoints = 5;

extern BossState Boss5State;
extern LockMarkerRecord Boss5LeftLockPoints[kBoss5LockPoints];
extern LockMarkerRecord Boss5RightLockPoints[kBoss5LockPoints];

void MarkBoss5Hit();
