/*
 * Defines the score, hi-score, lives and bomb counters as game state, all zero until a new game
 * sets them.
 */
#include "game/score_state.h"

#include "engine/state.h"

GAME_STATE int Score = 0;
GAME_STATE int HiScore = 0;
GAME_STATE int Lives = 0;
GAME_STATE int BombStock = 0;
