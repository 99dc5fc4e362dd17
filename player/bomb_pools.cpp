/*
 * Holds the radial bomb's projectile records, every field starting at zero.
 */
#include "player/bomb_pools.h"

#include "engine/state.h"

GAME_STATE BombShotRecord BombShotPool[kBombShots] = {};
