// Spare stage A's boss phase: the boss inside its window, the windows of its attack
// counter, and its shot patterns moved and drawn after the ship.
#pragma once

#include "stages/stage_row.h"

extern const StageBoss kSpareStageABoss;
extern const CallList kSpareStageABossShots;
