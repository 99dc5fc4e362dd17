#include "game/stage_clock.h"

#include "engine/state.h"

GAME_STATE float StageTimeline = 0;
