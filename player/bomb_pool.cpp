/*
 * Holds the radial bomb's projectile records, every field starting at zero.
 */
#include "player/bomb_pool.h"

#include "engine/state.h"

GAME_STATE BombShotRecord BombShotPool[kBombShots] = {};
