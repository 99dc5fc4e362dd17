// The AltBoss5 boss's state, its hit marker, its lock points and the lasers at them.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "player/missile_state.h"

constexpr float kAltBoss5StartHitPoints = 1220;
constexpr int kAltBoss5LockPoints = 5;

extern BossState AltBoss5State;
extern LockMarkerRecord AltBoss5LeftLockPoints[kAltBoss5LockPoints];
extern LockMarkerRecord AltBoss5RightLockPoints[kAltBoss5LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord AltBoss5LeftLasers[kAltBoss5LockPoints];
extern MissileRecord AltBoss5RightLasers[kAltBoss5LockPoints];

void MarkAltBoss5Hit();
