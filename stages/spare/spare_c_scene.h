// Spare stage C, the stage of AltBoss5: its row of the stage-frame runner.
// No scene number of the game selects it.
#pragma once

#include "stages/stage_row.h"

extern const StageRow kSpareStageC;
