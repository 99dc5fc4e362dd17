/*
 * Defines the missile grids of the four missile-lockable kinds as zeroed game state, 3 target
 * slots of 15 missiles each, and one salvo counter per slot.
 */
#include "player/missile_state.h"

#include "engine/state.h"

GAME_STATE MissileRecord CrosserLeftMissiles[kMissileTargets][kMissilesPerTarget] = {};
GAME_STATE MissileRecord CrosserRightMissiles[kMissileTargets][kMissilesPerTarget] = {};
GAME_STATE MissileRecord SweeperLeftMissiles[kMissileTargets][kMissilesPerTarget] = {};
GAME_STATE MissileRecord SweeperRightMissiles[kMissileTargets][kMissilesPerTarget] = {};

GAME_STATE int CrosserLeftSalvoCounters[kMissileTargets] = {};
GAME_STATE int CrosserRightSalvoCounters[kMissileTargets] = {};
GAME_STATE int SweeperLeftSalvoCounters[kMissileTargets] = {};
GAME_STATE int SweeperRightSalvoCounters[kMissileTargets] = {};
