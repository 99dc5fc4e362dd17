/*
 * Holds the lasers of each laser-lockable enemy kind, one record per lock marker, every record
 * starting zeroed; the four squadron corners are sized by the squadron marker count.
 */
#include "player/laser_state.h"

#include "engine/state.h"

GAME_STATE MissileRecord RiserSmallLasers[kEnemyLockMarkers] = {};
GAME_STATE MissileRecord RiserLargeLasers[kEnemyLockMarkers] = {};
GAME_STATE MissileRecord CornerDiverLeftLasers[kEnemyLockMarkers] = {};
GAME_STATE MissileRecord CornerDiverRightLasers[kEnemyLockMarkers] = {};
GAME_STATE MissileRecord LockSquadronTopLeftLasers[kSquadronLockMarkers] = {};
GAME_STATE MissileRecord LockSquadronTopRightLasers[kSquadronLockMarkers] = {};
GAME_STATE MissileRecord LockSquadronBottomLeftLasers[kSquadronLockMarkers] = {};
GAME_STATE MissileRecord LockSquadronBottomRightLasers[kSquadronLockMarkers] = {};
