// Stage 2 (scene 3): its row of the stage-frame runner.
#pragma once

#include "stages/stage_row.h"

extern const StageRow kStage2;
