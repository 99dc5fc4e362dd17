// The homing lightning lasers at the laser-lockable enemy kinds, one per lock
// marker. A boss's sets live beside its state.
#pragma once

#include "enemies/enemy_pools.h"
#include "player/missile_state.h"

extern MissileRecord RiserSmallLasers[kEnemyLockMarkers];
extern MissileRecord RiserLargeLasers[kEnemyLockMarkers];
extern MissileRecord CornerDiverLeftLasers[kEnemyLockMarkers];
extern MissileRecord CornerDiverRightLasers[kEnemyLockMarkers];
extern MissileRecord LockSquadronTopLeftLasers[kSquadronLockMarkers];
extern MissileRecord LockSquadronTopRightLasers[kSquadronLockMarkers];
extern MissileRecord LockSquadronBottomLeftLasers[kSquadronLockMarkers];
extern MissileRecord LockSquadronBottomRightLasers[kSquadronLockMarkers];

// The stage reset: every laser cleared and parked; a laser keeps its clock,
// which arming sets before it is used.
void ParkEnemyLasers();
void ParkBossLasers();
