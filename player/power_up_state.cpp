/*
 * Defines the power-up item, the shot power and the item count as zeroed game state.
 */
#include "player/power_up_state.h"

#include "engine/state.h"

GAME_STATE PowerUpRecord PowerUp = {};
GAME_STATE int ShotPower = 0;
GAME_STATE int PowerUpCount = 0;
