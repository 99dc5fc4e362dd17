#include "game/play_mode.h"

#include "engine/state.h"

GAME_STATE int PlayLevel = 0;
GAME_STATE int Difficulty = 0;
GAME_STATE int ExtraAttacks = 0;
