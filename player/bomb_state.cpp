/*
 * Holds the radial bomb's gate flag and schedule counter, both starting at zero.
 */
#include "player/bomb_state.h"

#include "engine/state.h"

GAME_STATE int BombActive = 0;
GAME_STATE int BombCounter = 0;
