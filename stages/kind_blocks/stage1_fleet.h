// Stage 1's kinds and shot groups that spare stage B flies again, named once
// for both scripts.
#pragma once

#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/lane_diver_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "stages/kind_blocks/diagonal_squadrons.h"
#include "stages/kind_blocks/falling_kinds.h"
#include "stages/kind_blocks/squadrons.h"
#include "stages/script_conditions.h"
#include "stages/stage_row.h"

// Every frame, each kind's Move and then its Draw: the kinds before the climb
// squadrons, which spare B leaves out, and those after them. The jet droppers
// move two steps a frame.
inline constexpr StageCall kStage1KindsBeforeClimbSquadrons[] = {
    MoveDraw(MoveRiserSmall, DrawRiserSmall),
    MoveDraw(MoveRiserLarge, DrawRiserLarge),
    {MoveJetDropper, kAlways},
    MoveDraw(MoveJetDropper, DrawJetDropper),
    MoveDraw(MoveSideDiverLeft, DrawSideDiverLeft),
    MoveDraw(MoveSideDiverRight, DrawSideDiverRight),
    MoveDraw(MoveLockSquadronTopLeft, DrawLockSquadronTopLeft),
    MoveDraw(MoveLockSquadronTopRight, DrawLockSquadronTopRight),
    MoveDraw(MoveLaneDiverLeft, DrawLaneDiverLeft),
    MoveDraw(MoveLaneDiverRight, DrawLaneDiverRight),
    MoveDraw(MoveDipSquadronLeft, DrawDipSquadronLeft),
    MoveDraw(MoveDipSquadronRight, DrawDipSquadronRight),
};
inline constexpr StageCall kStage1KindsAfterClimbSquadrons[] = {
    MoveDraw(MoveTrackerA, DrawTrackerA),
    MoveDraw(MoveTrackerB, DrawTrackerB),
    MoveDraw(MoveSlowDropper, DrawSlowDropper),
    MoveDraw(MoveHoverShipLeft, DrawHoverShipLeft),
    MoveDraw(MoveHoverShipRight, DrawHoverShipRight),
    MoveDraw(MoveDiagonalSquadronLeft, DrawDiagonalSquadronLeft),
    MoveDraw(MoveDiagonalSquadronRight, DrawDiagonalSquadronRight),
};

// The first shot groups: the lane divers', the trackers' and the slow
// dropper's aimed shots.
inline constexpr StageCall kStage1AimedShots[] = {
    MoveDraw(MoveLaneDiverLeftAimedShot1, DrawLaneDiverLeftAimedShot1),
    MoveDraw(MoveLaneDiverRightAimedShot1, DrawLaneDiverRightAimedShot1),
    Block(kTrackerAndSlowDropperAimedShots),
};
// Later: the lock squadrons' streams and the diagonal squadrons' drops, then
// cruiser B's first fan and the hover ships' quad drops.
inline constexpr StageCall kStage1SquadronAndShipShots[] = {
    Block(kLockSquadronTopAimedStreams),
    Block(kDiagonalSquadronLeftDropShots),
    Block(kDiagonalSquadronRightDropShots),
    MoveDraw(MoveCruiserBAimedFan1, DrawCruiserBAimedFan1),
    MoveDraw(MoveHoverShipLeftQuadDrop1, DrawHoverShipLeftQuadDrop1),
    MoveDraw(MoveHoverShipRightQuadDrop1, DrawHoverShipRightQuadDrop1),
};
// The play modes' extra moves.
inline constexpr StageCall kStage1PlayModeMoves[] = {
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4, kExtra),
    {MoveHoverShipLeftQuadDrop1, kExtra},
    {MoveHoverShipRightQuadDrop1, kExtra},
    {MoveLaneDiverLeftAimedShot1, kNotEasy},
    {MoveLaneDiverRightAimedShot1, kNotEasy},
    {MoveTrackerAAimedShot1, kNotEasy},
};
