// Stage 3 (scene 5): its row of the stage-frame runner.
#pragma once

#include "stages/stage_row.h"

extern const StageRow kStage3;
