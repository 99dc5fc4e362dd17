// Stage 1 (scene 2): its row of the stage-frame runner.
#pragma once

#include "stages/stage_row.h"

extern const StageRow kStage1;
