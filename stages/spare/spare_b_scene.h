// Spare stage B, the stage of AltBoss4: its row of the stage-frame runner.
// No scene number of the game selects it.
#pragma once

#include "stages/stage_row.h"

extern const StageRow kSpareStageB;
