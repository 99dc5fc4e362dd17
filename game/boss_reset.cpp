/*
 * Resets the bosses by delegating to ParkBosses.
 */
#include "game/boss_reset.h"

#include "enemies/boss_state.h"

void ResetBosses() { ParkBosses(); }
