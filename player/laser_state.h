// The homing lightning lasers: one per lock marker of the laser-lockable enemy
// kinds, and a left and a right set per boss, one per lock point, each
// sized by its owner.
#pragma once

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/bosses/boss5_state.h"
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

extern MissileRecord Boss1LeftLasers[kBoss1LockPoints];
extern MissileRecord Boss1RightLasers[kBoss1LockPoints];
extern MissileRecord AltBoss2LeftLasers[kAltBoss2LockPoints];
extern MissileRecord AltBoss2RightLasers[kAltBoss2LockPoints];
extern MissileRecord Boss3LeftLasers[kBoss3LockPoints];
extern MissileRecord Boss3RightLasers[kBoss3LockPoints];
extern MissileRecord Boss5LeftLasers[kBoss5LockPoints];
extern MissileRecord Boss5RightLasers[kBoss5LockPoints];
extern MissileRecord Boss4LeftLasers[kBoss4LockPoints];
extern MissileRecord Boss4RightLasers[kBoss4LockPoints];
extern MissileRecord Boss2LeftLasers[kBoss2LockPoints];
extern MissileRecord Boss2RightLasers[kBoss2LockPoints];
extern MissileRecord AltBoss5LeftLasers[kAltBoss5LockPoints];
extern MissileRecord AltBoss5RightLasers[kAltBoss5LockPoints];
extern MissileRecord AltBoss4LeftLasers[kAltBoss4LockPoints];
extern MissileRecord AltBoss4RightLasers[kAltBoss4LockPoints];

// The stage reset: every laser cleared and parked; a laser keeps its clock,
// which arming sets before it is used.
void ParkEnemyLasers();
void ParkBossLasers();
