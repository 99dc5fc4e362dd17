// Stage 4's enemy side: the kinds moved and drawn every frame with the
// timeline's waves, and the enemy shot groups moved and drawn after the ship.
#pragma once

#include "stages/stage_row.h"

extern const StepList kStage4Enemies;
extern const CallList kStage4EnemyShots;
