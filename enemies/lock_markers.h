// The lock sights of the lockable kinds, marker k for slot k. The side divers
// use markers 0 and 1 of the corner divers' arrays.
#pragma once

#include "enemies/enemy_record.h"

constexpr int kEnemyLockMarkers = 3;
constexpr int kSquadronLockMarkers = 5;

extern LockMarkerRecord RiserSmallLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord RiserLargeLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord CrosserLeftLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord CrosserRightLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord SweeperLeftLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord SweeperRightLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord CornerDiverLeftLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord CornerDiverRightLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord LockSquadronTopLeftLockMarkers[kSquadronLockMarkers];
extern LockMarkerRecord LockSquadronTopRightLockMarkers[kSquadronLockMarkers];
extern LockMarkerRecord LockSquadronBottomLeftLockMarkers[kSquadronLockMarkers];
extern LockMarkerRecord LockSquadronBottomRightLockMarkers[kSquadronLockMarkers];
