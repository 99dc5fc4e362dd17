// Stage 3 (scene 5): its row of the stage-frame runner.
#pragma once

#include "stages/stage_row.h"

extern const StageRow kStage3;

// One whole frame of stage 3.
void RunStage3Scene();
