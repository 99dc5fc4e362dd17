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

GAME_STATE MissileRecord Boss1LeftLasers[kBoss1LockPoints] = {};
GAME_STATE MissileRecord Boss1RightLasers[kBoss1LockPoints] = {};
GAME_STATE MissileRecord AltBoss2LeftLasers[kAltBoss2LockPoints] = {};
GAME_STATE MissileRecord AltBoss2RightLasers[kAltBoss2LockPoints] = {};
GAME_STATE MissileRecord Boss3LeftLasers[kBoss3LockPoints] = {};
GAME_STATE MissileRecord Boss3RightLasers[kBoss3LockPoints] = {};
GAME_STATE MissileRecord Boss5LeftLasers[kBoss5LockPoints] = {};
GAME_STATE MissileRecord Boss5RightLasers[kBoss5LockPoints] = {};
GAME_STATE MissileRecord Boss4LeftLasers[kBoss4LockPoints] = {};
GAME_STATE MissileRecord Boss4RightLasers[kBoss4LockPoints] = {};
GAME_STATE MissileRecord Boss2LeftLasers[kBoss2LockPoints] = {};
GAME_STATE MissileRecord Boss2RightLasers[kBoss2LockPoints] = {};
GAME_STATE MissileRecord AltBoss5LeftLasers[kAltBoss5LockPoints] = {};
GAME_STATE MissileRecord AltBoss5RightLasers[kAltBoss5LockPoints] = {};
GAME_STATE MissileRecord AltBoss4LeftLasers[kAltBoss4LockPoints] = {};
GAME_STATE MissileRecord AltBoss4RightLasers[kAltBoss4LockPoints] = {};
