#include "stages/stage1/stage1_waves.h"

#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/diagonal_squadron_left_shots.h"
#include "enemies/kinds/diagonal_squadron_right_shots.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_dropper_shots.h"
#include "enemies/kinds/lane_diver_left_shots.h"
#include "enemies/kinds/lane_diver_right_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/side_diver_left_shots.h"
#include "enemies/kinds/side_diver_right_shots.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;

// Every frame, each kind's Move and then its Draw. The risers, the lane
// divers and the hover ships are never armed here; the jet droppers move two
// steps a frame.
constexpr StageCall kKinds[] = {
    {MoveRiserSmall, kAlways},
    {DrawRiserSmall, kAlways},
    {MoveRiserLarge, kAlways},
    {DrawRiserLarge, kAlways},
    {MoveJetDropper, kAlways},
    {MoveJetDropper, kAlways},
    {DrawJetDropper, kAlways},
    {MoveSideDiverLeft, kAlways},
    {DrawSideDiverLeft, kAlways},
    {MoveSideDiverRight, kAlways},
    {DrawSideDiverRight, kAlways},
    {MoveLockSquadronTopLeft, kAlways},
    {DrawLockSquadronTopLeft, kAlways},
    {MoveLockSquadronTopRight, kAlways},
    {DrawLockSquadronTopRight, kAlways},
    {MoveLaneDiverLeft, kAlways},
    {DrawLaneDiverLeft, kAlways},
    {MoveLaneDiverRight, kAlways},
    {DrawLaneDiverRight, kAlways},
    {MoveDipSquadronLeft, kAlways},
    {DrawDipSquadronLeft, kAlways},
    {MoveDipSquadronRight, kAlways},
    {DrawDipSquadronRight, kAlways},
    {MoveClimbSquadronLeft, kAlways},
    {DrawClimbSquadronLeft, kAlways},
    {MoveClimbSquadronRight, kAlways},
    {DrawClimbSquadronRight, kAlways},
    {MoveTrackerA, kAlways},
    {DrawTrackerA, kAlways},
    {MoveTrackerB, kAlways},
    {DrawTrackerB, kAlways},
    {MoveSlowDropper, kAlways},
    {DrawSlowDropper, kAlways},
    {MoveHoverShipLeft, kAlways},
    {DrawHoverShipLeft, kAlways},
    {MoveHoverShipRight, kAlways},
    {DrawHoverShipRight, kAlways},
    {MoveDiagonalSquadronLeft, kAlways},
    {DrawDiagonalSquadronLeft, kAlways},
    {MoveDiagonalSquadronRight, kAlways},
    {DrawDiagonalSquadronRight, kAlways},
};

// What the waves call; a list that two windows share is written once.
constexpr StageCall kJetDroppers[] = {
    {SpawnJetDropper, kAlways},
    {FireJetDropperShotColumn1, kAlways},
    {FireJetDropperWhip1, kAlways},
    {FireJetDropperWhip2, kAlways},
};
constexpr StageCall kDipLeft[] = {{ScheduleDipSquadronLeft, kAlways}};
constexpr StageCall kDipRight[] = {{ScheduleDipSquadronRight, kAlways}};
constexpr StageCall kClimbLeft[] = {{ScheduleClimbSquadronLeft, kAlways}};
constexpr StageCall kClimbRight[] = {{ScheduleClimbSquadronRight, kAlways}};
constexpr StageCall kSideDiverLeft[] = {{SpawnSideDiverLeft, kAlways}, {FireSideDiverLeftShotColumn1, kAlways}};
constexpr StageCall kSideDiverRight[] = {{SpawnSideDiverRight, kAlways}, {FireSideDiverRightShotColumn1, kAlways}};
constexpr StageCall kLockLeft[] = {{ScheduleLockSquadronTopLeft, kAlways}};
constexpr StageCall kLockRight[] = {{ScheduleLockSquadronTopRight, kAlways}};
constexpr StageCall kTrackersA[] = {{SpawnTrackerA, kAlways}, {FireTrackerAAimedShot1, kAlways}};
constexpr StageCall kTrackersB[] = {{SpawnTrackerB, kAlways}, {FireTrackerBAimedShot1, kAlways}};
// Two more steps here and one with the kinds: three a frame inside the window.
constexpr StageCall kSlowDroppers[] = {
    {MoveSlowDropper, kAlways},
    {MoveSlowDropper, kAlways},
    {SpawnSlowDropper, kAlways},
    {FireSlowDropperAimedShot1, kAlways},
};
constexpr StageCall kDiagonalLeft[] = {
    {ScheduleDiagonalSquadronLeft, kAlways},      {FireDiagonalSquadronLeftDropShot1, kAlways},
    {FireDiagonalSquadronLeftDropShot2, kAlways}, {FireDiagonalSquadronLeftDropShot3, kAlways},
    {FireDiagonalSquadronLeftDropShot4, kAlways},
};
constexpr StageCall kDiagonalRight[] = {
    {ScheduleDiagonalSquadronRight, kAlways},      {FireDiagonalSquadronRightDropShot1, kAlways},
    {FireDiagonalSquadronRightDropShot2, kAlways}, {FireDiagonalSquadronRightDropShot3, kAlways},
    {FireDiagonalSquadronRightDropShot4, kAlways},
};

// The kinds, then the waves in the order they are tested: open windows of the
// stage clock. Nothing opens between 450 and 500, nothing after 1200.
constexpr StageStep kSteps[] = {
    EveryFrame(Calls(kKinds)),
    During(120, 170, Calls(kJetDroppers)),
    During(160, 200, Calls(kDipLeft)),
    During(200, 250, Calls(kDipRight)),
    During(250, 400, Calls(kJetDroppers)),
    During(400, 450, Calls(kClimbLeft)),
    During(500, 550, Calls(kClimbRight)),
    During(550, 600, Calls(kSideDiverLeft)),
    During(550, 600, Calls(kSideDiverRight)),
    During(600, 650, Calls(kLockLeft)),
    During(600, 650, Calls(kLockRight)),
    During(650, 750, Calls(kTrackersA)),
    During(750, 850, Calls(kTrackersB)),
    During(800, 900, Calls(kSlowDroppers)),
    During(900, 960, Calls(kDipLeft)),
    During(900, 960, Calls(kDipRight)),
    During(950, 1000, Calls(kClimbLeft)),
    During(950, 1000, Calls(kClimbRight)),
    During(950, 1050, Calls(kSideDiverLeft)),
    During(950, 1050, Calls(kSideDiverRight)),
    During(1050, 1150, Calls(kDiagonalLeft)),
    During(1050, 1150, Calls(kDiagonalRight)),
    During(1150, 1200, Calls(kClimbLeft)),
    During(1150, 1200, Calls(kClimbRight)),
    During(1150, 1180, Calls(kSlowDroppers)),
};

// After the ship, each group's Move and then its Draw. The cruiser fans and the
// hover ships' quad drops stay empty here: nothing arms their owners. The
// squadrons fire their own aimed shots and streams from their flight.
constexpr StageCall kShots[] = {
    {MoveLaneDiverLeftAimedShot1, kAlways},
    {DrawLaneDiverLeftAimedShot1, kAlways},
    {MoveLaneDiverRightAimedShot1, kAlways},
    {DrawLaneDiverRightAimedShot1, kAlways},
    {MoveTrackerAAimedShot1, kAlways},
    {DrawTrackerAAimedShot1, kAlways},
    {MoveTrackerBAimedShot1, kAlways},
    {DrawTrackerBAimedShot1, kAlways},
    {MoveSlowDropperAimedShot1, kAlways},
    {DrawSlowDropperAimedShot1, kAlways},
    {MoveDipSquadronLeftAimedShot1, kAlways},
    {DrawDipSquadronLeftAimedShot1, kAlways},
    {MoveDipSquadronRightAimedShot1, kAlways},
    {DrawDipSquadronRightAimedShot1, kAlways},
    {MoveClimbSquadronLeftAimedShot1, kAlways},
    {DrawClimbSquadronLeftAimedShot1, kAlways},
    {MoveClimbSquadronRightAimedShot1, kAlways},
    {DrawClimbSquadronRightAimedShot1, kAlways},
    {MoveLockSquadronTopLeftAimedStream1, kAlways},
    {DrawLockSquadronTopLeftAimedStream1, kAlways},
    {MoveLockSquadronTopLeftAimedStream2, kAlways},
    {DrawLockSquadronTopLeftAimedStream2, kAlways},
    {MoveLockSquadronTopRightAimedStream1, kAlways},
    {DrawLockSquadronTopRightAimedStream1, kAlways},
    {MoveLockSquadronTopRightAimedStream2, kAlways},
    {DrawLockSquadronTopRightAimedStream2, kAlways},
    {MoveDiagonalSquadronLeftDropShot1, kAlways},
    {DrawDiagonalSquadronLeftDropShot1, kAlways},
    {MoveDiagonalSquadronLeftDropShot2, kAlways},
    {DrawDiagonalSquadronLeftDropShot2, kAlways},
    {MoveDiagonalSquadronLeftDropShot3, kAlways},
    {DrawDiagonalSquadronLeftDropShot3, kAlways},
    {MoveDiagonalSquadronLeftDropShot4, kAlways},
    {DrawDiagonalSquadronLeftDropShot4, kAlways},
    {MoveDiagonalSquadronRightDropShot1, kAlways},
    {DrawDiagonalSquadronRightDropShot1, kAlways},
    {MoveDiagonalSquadronRightDropShot2, kAlways},
    {DrawDiagonalSquadronRightDropShot2, kAlways},
    {MoveDiagonalSquadronRightDropShot3, kAlways},
    {DrawDiagonalSquadronRightDropShot3, kAlways},
    {MoveDiagonalSquadronRightDropShot4, kAlways},
    {DrawDiagonalSquadronRightDropShot4, kAlways},
    {MoveCruiserBAimedFan1, kAlways},
    {DrawCruiserBAimedFan1, kAlways},
    {MoveHoverShipLeftQuadDrop1, kAlways},
    {DrawHoverShipLeftQuadDrop1, kAlways},
    {MoveHoverShipRightQuadDrop1, kAlways},
    {DrawHoverShipRightQuadDrop1, kAlways},
    {MoveJetDropperShotColumn1, kAlways},
    {DrawJetDropperShotColumn1, kAlways},
    {MoveJetDropperWhip1, kAlways},
    {DrawJetDropperWhip1, kAlways},
    {MoveJetDropperWhip2, kAlways},
    {DrawJetDropperWhip2, kAlways},
    {MoveSideDiverLeftShotColumn1, kAlways},
    {DrawSideDiverLeftShotColumn1, kAlways},
    {MoveSideDiverRightShotColumn1, kAlways},
    {DrawSideDiverRightShotColumn1, kAlways},
    // The play modes' extra moves.
    {MoveCruiserAAimedFan4, PlayCondition::kExtraAttacks1},
    {DrawCruiserAAimedFan4, PlayCondition::kExtraAttacks1},
    {MoveHoverShipLeftQuadDrop1, PlayCondition::kExtraAttacks1},
    {MoveHoverShipRightQuadDrop1, PlayCondition::kExtraAttacks1},
    {MoveLaneDiverLeftAimedShot1, PlayCondition::kDifficultyNot1},
    {MoveLaneDiverRightAimedShot1, PlayCondition::kDifficultyNot1},
    {MoveTrackerAAimedShot1, PlayCondition::kDifficultyNot1},
};

}  // namespace

const StepList kStage1Enemies = Steps(kSteps);
const CallList kStage1EnemyShots = Calls(kShots);
