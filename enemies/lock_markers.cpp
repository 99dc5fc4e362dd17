/*
 * Defines the storage for the lock sights of the lockable enemy kinds and the four lock squadrons.
 * All of it starts zero-initialized and keeps whatever a reset or the game writes into it. There
 * are three markers per enemy kind and five per squadron, matching the counts declared in
 * lock_markers.h.
 */
#include "enemies/lock_markers.h"

#include "engine/state.h"

GAME_STATE LockMarkerRecord RiserSmallLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord RiserLargeLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord CrosserLeftLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord CrosserRightLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord SweeperLeftLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord SweeperRightLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord CornerDiverLeftLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord CornerDiverRightLockMarkers[kEnemyLockMarkers] = {};
// The squadron arrays hold kSquadronLockMarkers (5) entries, not kEnemyLockMarkers (3). A walk
// over one must use the count that matches its array.
GAME_STATE LockMarkerRecord LockSquadronTopLeftLockMarkers[kSquadronLockMarkers] = {};
GAME_STATE LockMarkerRecord LockSquadronTopRightLockMarkers[kSquadronLockMarkers] = {};
GAME_STATE LockMarkerRecord LockSquadronBottomLeftLockMarkers[kSquadronLockMarkers] = {};
GAME_STATE LockMarkerRecord LockSquadronBottomRightLockMarkers[kSquadronLockMarkers] = {};
