// Stage 5 (scene 8): its row of the stage-frame runner. The boss's defeat
// leads to the ending.
#pragma once

#include "stages/stage_row.h"

extern const StageRow kStage5;
