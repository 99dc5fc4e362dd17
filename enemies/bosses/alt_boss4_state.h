// The AltBoss4 boss's state, its hit marker and its lock points.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"

constexpr float kAltBoss4StartHitPoints = 1400;
constexpr int kAltBoss4LockPoints = 9;

extern BossState AltBoss4State;
extern LockMarkerRecord AltBoss4LeftLockPoints[kAltBoss4LockPoints];
extern LockMarkerRecord AltBoss4RightLockPoints[kAltBoss4LockPoints];

void MarkAltBoss4Hit();
