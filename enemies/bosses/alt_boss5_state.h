// The AltBoss5 boss's state, its hit marker and its lock points.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"

constexpr float kAltBoss5StartHitPoints = 1220;
constexpr int kAltBoss5LockPoints = 5;

extern BossState AltBoss5State;
extern LockMarkerRecord AltBoss5LeftLockPoints[kAltBoss5LockPoints];
extern LockMarkerRecord AltBoss5RightLockPoints[kAltBoss5LockPoints];

void MarkAltBoss5Hit();
