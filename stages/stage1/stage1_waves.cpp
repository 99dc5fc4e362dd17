#include "stages/stage1/stage1_waves.h"

#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_dropper_shots.h"
#include "enemies/kinds/side_diver_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/squadrons.h"
#include "stages/kind_blocks/diagonal_squadrons.h"
#include "stages/kind_blocks/kind_calls.h"
#include "stages/kind_blocks/squadrons.h"
#include "stages/kind_blocks/stage1_fleet.h"
#include "stages/script_conditions.h"

namespace {

// Every frame, each kind's Move and then its Draw. The risers, the lane
// divers and the hover ships are never armed here.
constexpr StageCall kKinds[] = {
    Block(kStage1KindsBeforeClimbSquadrons),
    MoveDraw(MoveClimbSquadronLeft, DrawClimbSquadronLeft),
    MoveDraw(MoveClimbSquadronRight, DrawClimbSquadronRight),
    Block(kStage1KindsAfterClimbSquadrons),
};

// What the waves call; a list that two windows share is written once.
constexpr StageCall kJetDroppers[] = {
    {SpawnJetDropper, kAlways},
    {FireJetDropperShotColumn1, kAlways},
    {FireJetDropperWhip1, kAlways},
    {FireJetDropperWhip2, kAlways},
};
constexpr StageCall kSideDiverLeft[] = {{SpawnSideDiverLeft, kAlways}, {FireSideDiverLeftShotColumn1, kAlways}};
constexpr StageCall kSideDiverRight[] = {{SpawnSideDiverRight, kAlways}, {FireSideDiverRightShotColumn1, kAlways}};
// Two more steps here and one with the kinds: three a frame inside the window.
constexpr StageCall kSlowDroppers[] = {
    {MoveSlowDropper, kAlways},
    {MoveSlowDropper, kAlways},
    {SpawnSlowDropper, kAlways},
    {FireSlowDropperAimedShot1, kAlways},
};

// The kinds, then the waves in the order they are tested: open windows of the
// stage clock. Nothing opens between 450 and 500, nothing after 1200.
constexpr StageStep kSteps[] = {
    EveryFrame(Calls(kKinds)),
    During(120, 170, Calls(kJetDroppers)),
    During(160, 200, Calls(kScheduleDipSquadronLeft)),
    During(200, 250, Calls(kScheduleDipSquadronRight)),
    During(250, 400, Calls(kJetDroppers)),
    During(400, 450, Calls(kScheduleClimbSquadronLeft)),
    During(500, 550, Calls(kScheduleClimbSquadronRight)),
    During(550, 600, Calls(kSideDiverLeft)),
    During(550, 600, Calls(kSideDiverRight)),
    During(600, 650, Calls(kScheduleLockSquadronTopLeft)),
    During(600, 650, Calls(kScheduleLockSquadronTopRight)),
    During(650, 750, Calls(kTrackerAWave)),
    During(750, 850, Calls(kTrackerBWave)),
    During(800, 900, Calls(kSlowDroppers)),
    During(900, 960, Calls(kScheduleDipSquadronLeft)),
    During(900, 960, Calls(kScheduleDipSquadronRight)),
    During(950, 1000, Calls(kScheduleClimbSquadronLeft)),
    During(950, 1000, Calls(kScheduleClimbSquadronRight)),
    During(950, 1050, Calls(kSideDiverLeft)),
    During(950, 1050, Calls(kSideDiverRight)),
    During(1050, 1150, Calls(kDiagonalSquadronLeftWave)),
    During(1050, 1150, Calls(kDiagonalSquadronRightWave)),
    During(1150, 1200, Calls(kScheduleClimbSquadronLeft)),
    During(1150, 1200, Calls(kScheduleClimbSquadronRight)),
    During(1150, 1180, Calls(kSlowDroppers)),
};

// After the ship, each group's Move and then its Draw. The cruiser fans and the
// hover ships' quad drops stay empty here: nothing arms their owners. The
// squadrons fire their own aimed shots and streams from their flight.
constexpr StageCall kShots[] = {
    Block(kStage1AimedShots),
    Block(kSquadronAimedShots),
    Block(kStage1SquadronAndShipShots),
    MoveDraw(MoveJetDropperShotColumn1, DrawJetDropperShotColumn1),
    MoveDraw(MoveJetDropperWhip1, DrawJetDropperWhip1),
    MoveDraw(MoveJetDropperWhip2, DrawJetDropperWhip2),
    MoveDraw(MoveSideDiverLeftShotColumn1, DrawSideDiverLeftShotColumn1),
    MoveDraw(MoveSideDiverRightShotColumn1, DrawSideDiverRightShotColumn1),
    Block(kStage1PlayModeMoves),
};

}  // namespace

const StepList kStage1Enemies = Steps(kSteps);
const CallList kStage1EnemyShots = Calls(kShots);
