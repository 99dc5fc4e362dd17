// Call blocks of the corner divers that several stage scripts run alike, named once.
#pragma once

#include "enemies/kinds/corner_diver_shots.h"
#include "stages/stage_row.h"

// Each corner diver's five drop shots.
inline constexpr StageCall kCornerDiverDropShots[] = {
    MoveDraw(MoveCornerDiverLeftDropShot1, DrawCornerDiverLeftDropShot1),
    MoveDraw(MoveCornerDiverLeftDropShot2, DrawCornerDiverLeftDropShot2),
    MoveDraw(MoveCornerDiverLeftDropShot3, DrawCornerDiverLeftDropShot3),
    MoveDraw(MoveCornerDiverLeftDropShot4, DrawCornerDiverLeftDropShot4),
    MoveDraw(MoveCornerDiverLeftDropShot5, DrawCornerDiverLeftDropShot5),
    MoveDraw(MoveCornerDiverRightDropShot1, DrawCornerDiverRightDropShot1),
    MoveDraw(MoveCornerDiverRightDropShot2, DrawCornerDiverRightDropShot2),
    MoveDraw(MoveCornerDiverRightDropShot3, DrawCornerDiverRightDropShot3),
    MoveDraw(MoveCornerDiverRightDropShot4, DrawCornerDiverRightDropShot4),
    MoveDraw(MoveCornerDiverRightDropShot5, DrawCornerDiverRightDropShot5),
};
