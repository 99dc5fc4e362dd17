// The AltBoss2 boss's state, its hit marker and its lock points.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"

constexpr float kAltBoss2StartHitPoints = 600;
constexpr int kAltBoss2LockPoints = 3;

extern BossState AltBoss2State;
extern LockMarkerRecord AltBoss2LeftLockPoints[kAltBoss2LockPoints];
extern LockMarkerRecord AltBoss2RightLockPoints[kAltBoss2LockPoints];

void MarkAltBoss2Hit();
