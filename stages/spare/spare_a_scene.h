// Spare stage A, the stage of AltBoss2: its row of the stage-frame runner.
// No scene number of the game selects it.
#pragma once

#include "stages/stage_row.h"

extern const StageRow kSpareStageA;
