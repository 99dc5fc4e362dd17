// The AltBoss2 boss's state, its hit marker, its lock points and the lasers at them.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "player/missile_state.h"

constexpr float kAltBoss2StartHitPoints = 600;
constexpr int kAltBoss2LockPoints = 3;

extern BossState AltBoss2State;
extern LockMarkerRecord AltBoss2LeftLockPoints[kAltBoss2LockPoints];
extern LockMarkerRecord AltBoss2RightLockPoints[kAltBoss2LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord AltBoss2LeftLasers[kAltBoss2LockPoints];
extern MissileRecord AltBoss2RightLasers[kAltBoss2LockPoints];

void MarkAltBoss2Hit();
