// Call blocks of the cruisers that several stage scripts run alike, named once.
#pragma once

#include "enemies/kinds/cruiser_shots.h"
#include "stages/script_conditions.h"
#include "stages/stage_row.h"

// Cruiser A's first three aimed fans.
inline constexpr StageCall kCruiserAAimedFans[] = {
    MoveDraw(MoveCruiserAAimedFan1, DrawCruiserAAimedFan1),
    MoveDraw(MoveCruiserAAimedFan2, DrawCruiserAAimedFan2),
    MoveDraw(MoveCruiserAAimedFan3, DrawCruiserAAimedFan3),
};
// Its fans 5 and 6 with extra attacks, fan 4 and its drops without.
inline constexpr StageCall kCruiserAShotsByExtraAttacks[] = {
    MoveDraw(MoveCruiserAAimedFan5, DrawCruiserAAimedFan5, kExtra),
    MoveDraw(MoveCruiserAAimedFan6, DrawCruiserAAimedFan6, kExtra),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4, kNoExtra),
    MoveDraw(MoveCruiserATwinDrop1, DrawCruiserATwinDrop1, kNoExtra),
    MoveDraw(MoveCruiserASplitDrop1, DrawCruiserASplitDrop1, kNoExtra),
};
// Cruiser B's twin and split drops.
inline constexpr StageCall kCruiserBDrops[] = {
    MoveDraw(MoveCruiserBTwinDrop1, DrawCruiserBTwinDrop1),
    MoveDraw(MoveCruiserBSplitDrop1, DrawCruiserBSplitDrop1),
};
