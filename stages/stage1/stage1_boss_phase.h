// Stage 1's boss phase: Boss1 inside its window, the windows of its attack
// counter, and its shot patterns moved and drawn after the ship.
#pragma once

#include "stages/stage_row.h"

extern const StageBoss kStage1Boss;
extern const CallList kStage1BossShots;
