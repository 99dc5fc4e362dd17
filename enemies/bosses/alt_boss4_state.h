// The AltBoss4 boss's state, its hit marker, its lock points and the lasers at them.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "player/missile_state.h"

constexpr float kAltBoss4StartHitPoints = 1400;
constexpr int kAltBoss4LockPoints = 9;

extern BossState AltBoss4State;
extern LockMarkerRecord AltBoss4LeftLockPoints[kAltBoss4LockPoints];
extern LockMarkerRecord AltBoss4RightLockPoints[kAltBoss4LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord AltBoss4LeftLasers[kAltBoss4LockPoints];
extern MissileRecord AltBoss4RightLasers[kAltBoss4LockPoints];

void MarkAltBoss4Hit();
