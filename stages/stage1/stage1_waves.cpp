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
    MoveDraw(MoveClimbSquadronLeft, DrawClimbSquadronLeft),
    MoveDraw(MoveClimbSquadronRight, DrawClimbSquadronRight),
    MoveDraw(MoveTrackerA, DrawTrackerA),
    MoveDraw(MoveTrackerB, DrawTrackerB),
    MoveDraw(MoveSlowDropper, DrawSlowDropper),
    MoveDraw(MoveHoverShipLeft, DrawHoverShipLeft),
    MoveDraw(MoveHoverShipRight, DrawHoverShipRight),
    MoveDraw(MoveDiagonalSquadronLeft, DrawDiagonalSquadronLeft),
    MoveDraw(MoveDiagonalSquadronRight, DrawDiagonalSquadronRight),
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
    MoveDraw(MoveLaneDiverLeftAimedShot1, DrawLaneDiverLeftAimedShot1),
    MoveDraw(MoveLaneDiverRightAimedShot1, DrawLaneDiverRightAimedShot1),
    MoveDraw(MoveTrackerAAimedShot1, DrawTrackerAAimedShot1),
    MoveDraw(MoveTrackerBAimedShot1, DrawTrackerBAimedShot1),
    MoveDraw(MoveSlowDropperAimedShot1, DrawSlowDropperAimedShot1),
    MoveDraw(MoveDipSquadronLeftAimedShot1, DrawDipSquadronLeftAimedShot1),
    MoveDraw(MoveDipSquadronRightAimedShot1, DrawDipSquadronRightAimedShot1),
    MoveDraw(MoveClimbSquadronLeftAimedShot1, DrawClimbSquadronLeftAimedShot1),
    MoveDraw(MoveClimbSquadronRightAimedShot1, DrawClimbSquadronRightAimedShot1),
    MoveDraw(MoveLockSquadronTopLeftAimedStream1, DrawLockSquadronTopLeftAimedStream1),
    MoveDraw(MoveLockSquadronTopLeftAimedStream2, DrawLockSquadronTopLeftAimedStream2),
    MoveDraw(MoveLockSquadronTopRightAimedStream1, DrawLockSquadronTopRightAimedStream1),
    MoveDraw(MoveLockSquadronTopRightAimedStream2, DrawLockSquadronTopRightAimedStream2),
    MoveDraw(MoveDiagonalSquadronLeftDropShot1, DrawDiagonalSquadronLeftDropShot1),
    MoveDraw(MoveDiagonalSquadronLeftDropShot2, DrawDiagonalSquadronLeftDropShot2),
    MoveDraw(MoveDiagonalSquadronLeftDropShot3, DrawDiagonalSquadronLeftDropShot3),
    MoveDraw(MoveDiagonalSquadronLeftDropShot4, DrawDiagonalSquadronLeftDropShot4),
    MoveDraw(MoveDiagonalSquadronRightDropShot1, DrawDiagonalSquadronRightDropShot1),
    MoveDraw(MoveDiagonalSquadronRightDropShot2, DrawDiagonalSquadronRightDropShot2),
    MoveDraw(MoveDiagonalSquadronRightDropShot3, DrawDiagonalSquadronRightDropShot3),
    MoveDraw(MoveDiagonalSquadronRightDropShot4, DrawDiagonalSquadronRightDropShot4),
    MoveDraw(MoveCruiserBAimedFan1, DrawCruiserBAimedFan1),
    MoveDraw(MoveHoverShipLeftQuadDrop1, DrawHoverShipLeftQuadDrop1),
    MoveDraw(MoveHoverShipRightQuadDrop1, DrawHoverShipRightQuadDrop1),
    MoveDraw(MoveJetDropperShotColumn1, DrawJetDropperShotColumn1),
    MoveDraw(MoveJetDropperWhip1, DrawJetDropperWhip1),
    MoveDraw(MoveJetDropperWhip2, DrawJetDropperWhip2),
    MoveDraw(MoveSideDiverLeftShotColumn1, DrawSideDiverLeftShotColumn1),
    MoveDraw(MoveSideDiverRightShotColumn1, DrawSideDiverRightShotColumn1),
    // The play modes' extra moves.
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4, PlayCondition::kExtraAttacks1),
    {MoveHoverShipLeftQuadDrop1, PlayCondition::kExtraAttacks1},
    {MoveHoverShipRightQuadDrop1, PlayCondition::kExtraAttacks1},
    {MoveLaneDiverLeftAimedShot1, PlayCondition::kDifficultyNot1},
    {MoveLaneDiverRightAimedShot1, PlayCondition::kDifficultyNot1},
    {MoveTrackerAAimedShot1, PlayCondition::kDifficultyNot1},
};

}  // namespace

const StepList kStage1Enemies = Steps(kSteps);
const CallList kStage1EnemyShots = Calls(kShots);
