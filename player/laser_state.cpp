#include "player/laser_state.h"

#include "engine/state.h"

GAME_STATE MissileRecord RiserSmallLasers[3] = {};
GAME_STATE MissileRecord RiserLargeLasers[3] = {};
GAME_STATE MissileRecord CornerDiverLeftLasers[3] = {};
GAME_STATE MissileRecord CornerDiverRightLasers[3] = {};
GAME_STATE MissileRecord LockSquadronTopLeftLasers[5] = {};
GAME_STATE MissileRecord LockSquadronTopRightLasers[5] = {};
GAME_STATE MissileRecord LockSquadronBottomLeftLasers[5] = {};
GAME_STATE MissileRecord LockSquadronBottomRightLasers[5] = {};

GAME_STATE MissileRecord Boss1LeftLasers[3] = {};
GAME_STATE MissileRecord Boss1RightLasers[3] = {};
GAME_STATE MissileRecord AltBoss2LeftLasers[3] = {};
GAME_STATE MissileRecord AltBoss2RightLasers[3] = {};
GAME_STATE MissileRecord Boss3LeftLasers[3] = {};
GAME_STATE MissileRecord Boss3RightLasers[3] = {};
GAME_STATE MissileRecord Boss5LeftLasers[5] = {};
GAME_STATE MissileRecord Boss5RightLasers[5] = {};
GAME_STATE MissileRecord Boss4LeftLasers[5] = {};
GAME_STATE MissileRecord Boss4RightLasers[5] = {};
GAME_STATE MissileRecord Boss2LeftLasers[5] = {};
GAME_STATE MissileRecord Boss2RightLasers[5] = {};
GAME_STATE MissileRecord AltBoss5LeftLasers[5] = {};
GAME_STATE MissileRecord AltBoss5RightLasers[5] = {};
GAME_STATE MissileRecord AltBoss4LeftLasers[9] = {};
GAME_STATE MissileRecord AltBoss4RightLasers[9] = {};
