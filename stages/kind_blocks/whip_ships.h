// Call blocks of the whip ships that several stage scripts run alike, named once.
#pragma once

#include "enemies/kinds/single_ship_shots.h"
#include "stages/stage_row.h"

// Each whip ship's two whips.
inline constexpr StageCall kWhipShipWhips[] = {
    MoveDraw(MoveWhipShipLeftWhip1, DrawWhipShipLeftWhip1),
    MoveDraw(MoveWhipShipLeftWhip2, DrawWhipShipLeftWhip2),
    MoveDraw(MoveWhipShipRightWhip1, DrawWhipShipRightWhip1),
    MoveDraw(MoveWhipShipRightWhip2, DrawWhipShipRightWhip2),
};
