// Call blocks of the falling kinds' shots that several stage scripts run
// alike, named once.
#pragma once

#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"
#include "stages/stage_row.h"

// The jet carrier's three drop shots.
inline constexpr StageCall kJetCarrierDropShots[] = {
    MoveDraw(MoveJetCarrierDropShot1, DrawJetCarrierDropShot1),
    MoveDraw(MoveJetCarrierDropShot2, DrawJetCarrierDropShot2),
    MoveDraw(MoveJetCarrierDropShot3, DrawJetCarrierDropShot3),
};
// The trackers' and the slow dropper's aimed shots.
inline constexpr StageCall kTrackerAndSlowDropperAimedShots[] = {
    MoveDraw(MoveTrackerAAimedShot1, DrawTrackerAAimedShot1),
    MoveDraw(MoveTrackerBAimedShot1, DrawTrackerBAimedShot1),
    MoveDraw(MoveSlowDropperAimedShot1, DrawSlowDropperAimedShot1),
};
