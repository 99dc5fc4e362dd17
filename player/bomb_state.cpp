#include "player/bomb_state.h"

#include "engine/state.h"

GAME_STATE BombShotRecord BombShotPool[kBombShots] = {};
GAME_STATE int BombActive = 0;
GAME_STATE int BombCounter = 0;
