/*
 * Defines the stage timeline and the music frame counter, both zero until a stage advances them.
 */
#include "game/stage_clock.h"

#include "engine/state.h"

GAME_STATE float StageTimeline = 0;
GAME_STATE int StageMusicCounter = 0;
