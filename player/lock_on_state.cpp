/*
 * Defines the lock-on gate and the lock-area corner as game state, both zeroed.
 */
#include "player/lock_on_state.h"

#include "engine/state.h"

GAME_STATE int LockOnEnabled = 0;
GAME_STATE LockAreaPoint LockAreaOrigin = {};
