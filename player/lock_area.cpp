/*
 * Holds the lock-on area's top-left corner, starting at zero.
 */
#include "player/lock_area.h"

#include "engine/state.h"

GAME_STATE LockAreaPoint LockAreaOrigin = {};
