// The homing lightning lasers: one per lock marker of the laser-lockable enemy
// kinds, and a left and a right set per boss, one per lock point.
#pragma once

#include "player/missile_state.h"

extern MissileRecord RiserSmallLasers[3];
extern MissileRecord RiserLargeLasers[3];
extern MissileRecord CornerDiverLeftLasers[3];
extern MissileRecord CornerDiverRightLasers[3];
extern MissileRecord LockSquadronTopLeftLasers[5];
extern MissileRecord LockSquadronTopRightLasers[5];
extern MissileRecord LockSquadronBottomLeftLasers[5];
extern MissileRecord LockSquadronBottomRightLasers[5];

extern MissileRecord Boss1LeftLasers[3];
extern MissileRecord Boss1RightLasers[3];
extern MissileRecord AltBoss2LeftLasers[3];
extern MissileRecord AltBoss2RightLasers[3];
extern MissileRecord Boss3LeftLasers[3];
extern MissileRecord Boss3RightLasers[3];
extern MissileRecord Boss5LeftLasers[5];
extern MissileRecord Boss5RightLasers[5];
extern MissileRecord Boss4LeftLasers[5];
extern MissileRecord Boss4RightLasers[5];
extern MissileRecord Boss2LeftLasers[5];
extern MissileRecord Boss2RightLasers[5];
extern MissileRecord AltBoss5LeftLasers[5];
extern MissileRecord AltBoss5RightLasers[5];
extern MissileRecord AltBoss4LeftLasers[9];
extern MissileRecord AltBoss4RightLasers[9];
