// Stage 4 (scene 6): its row of the stage-frame runner.
#pragma once

#include "stages/stage_row.h"

extern const StageRow kStage4;
