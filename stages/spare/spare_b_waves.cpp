#include "stages/spare/spare_b_waves.h"

#include "enemies/kinds/crosser_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/sweeper_shots.h"
#include "stages/kind_blocks/crossers_sweepers.h"
#include "stages/kind_blocks/cruisers.h"
#include "stages/kind_blocks/diagonal_squadrons.h"
#include "stages/kind_blocks/kind_calls.h"
#include "stages/kind_blocks/squadrons.h"
#include "stages/kind_blocks/stage1_fleet.h"
#include "stages/script_conditions.h"

namespace {

// Every kind of the stage is moved and drawn on every frame; the risers, lane
// divers and hover ships are never sent here.
constexpr StageCall kKinds[] = {
    Block(kStage1KindsBeforeClimbSquadrons),
    Block(kStage1KindsAfterClimbSquadrons),
};

// The timeline's waves.
constexpr StageCall kDipWave[] = {{ScheduleDipSquadronLeft, kAlways}, {ScheduleDipSquadronRight, kAlways}};
constexpr StageCall kLockWave[] = {{ScheduleLockSquadronTopLeft, kAlways}, {ScheduleLockSquadronTopRight, kAlways}};

// Three times as fast while their wave lasts.
constexpr StageCall kSlowDropperWave[] = {{MoveSlowDropper, kAlways},
                                          {MoveSlowDropper, kAlways},
                                          {SpawnSlowDropper, kAlways},
                                          {FireSlowDropperAimedShot1, kAlways}};

constexpr StageCall kDiagonalWave[] = {
    Block(kDiagonalSquadronLeftWave),
    Block(kDiagonalSquadronRightWave),
};

// The crossers and sweepers, moved and drawn every frame and sent in their
// windows; then the cruisers.
constexpr StageCall kCrosserDropWave[] = {
    {SpawnCrosserLeft, kAlways},          {FireCrosserLeftDropShot1, kExtra},  {FireCrosserLeftDropShot2, kExtra},
    {FireCrosserLeftDropShot3, kAlways},  {SpawnCrosserRight, kAlways},        {FireCrosserRightDropShot1, kExtra},
    {FireCrosserRightDropShot2, kAlways}, {FireCrosserRightDropShot3, kExtra},
};

constexpr StageCall kCruiserBWave[] = {
    {SpawnCruiserB, kAlways},
    {ScheduleCruiserBAimedFan1, kExtra},
    {ScheduleCruiserBTwinDrop1, kHardOrExtra},
    {ScheduleCruiserBSplitDrop1, kExtra},
    {ScheduleCruiserBAimedRing1, kExtra},
};

constexpr StageCall kCruiserAWave[] = {
    {SpawnCruiserA, kAlways},
    {ScheduleCruiserAAimedFan1, kAlways},
    {ScheduleCruiserAAimedFan2, kAlways},
    {ScheduleCruiserAAimedFan3, kAlways},
    {ScheduleCruiserAAimedFan4, kExtra},
    {ScheduleCruiserATwinDrop1, kAlways},
    {ScheduleCruiserASplitDrop1, kExtra},
    {ScheduleCruiserAAimedFan5, kExtra},
    {ScheduleCruiserAAimedFan6, kExtra},
};

// The right dip squadron's window of 200 to 250 is listed twice, so it is
// scheduled twice a frame there.
constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kKinds)),
    During(160, 200, Calls(kScheduleDipSquadronLeft)),
    During(200, 250, Calls(kScheduleDipSquadronRight)),
    During(250, 300, Calls(kSpawnJetDropper)),
    During(200, 250, Calls(kScheduleDipSquadronLeft)),
    During(200, 250, Calls(kScheduleDipSquadronRight)),
    During(300, 350, Calls(kSideDiversWave)),
    During(350, 450, Calls(kScheduleLockSquadronTopLeft)),
    During(450, 500, Calls(kScheduleLockSquadronTopRight)),
    During(500, 700, Calls(kTrackerAWave)),
    During(600, 800, Calls(kTrackerBWave)),
    During(800, 900, Calls(kSlowDropperWave)),
    During(750, 850, Calls(kLockWave)),
    During(850, 950, Calls(kDipWave)),
    During(900, 980, Calls(kSlowDropperWave)),
    During(950, 1050, Calls(kSideDiversWave)),
    During(1050, 1200, Calls(kDiagonalWave)),
    EveryFrame(Calls(kCrossersMoveDraw)),
    During(600, 680, Calls(kCrosserDropWave)),
    During(800, 900, Calls(kCrosserWave)),
    During(1000, 1100, Calls(kCrosserWave)),
    EveryFrame(Calls(kSweepersMoveDraw)),
    During(560, 600, Calls(kSweeperWave)),
    During(800, 900, Calls(kSweeperWave)),
    During(1000, 1200, Calls(kSweeperWave)),
    EveryFrame(Calls(kCruiserBMoveDraw)),
    During(520, 950, Calls(kCruiserBWave)),
    EveryFrame(Calls(kCruiserAMoveDraw)),
    During(600, 980, Calls(kCruiserAWave)),
};

// The enemy shot groups. The sweepers' aimed shots and the cruiser B ring are
// fired but never moved or drawn here; the hover ships' quad drops are moved
// and drawn twice a frame, and once more with the extra attacks.
constexpr StageCall kEnemyShots[] = {
    Block(kStage1AimedShots),
    Block(kCrosserShots),
    MoveDraw(MoveSweeperLeftDropShot1, DrawSweeperLeftDropShot1),
    MoveDraw(MoveSweeperLeftDropShot2, DrawSweeperLeftDropShot2),
    MoveDraw(MoveSweeperLeftDropShot3, DrawSweeperLeftDropShot3),
    MoveDraw(MoveSweeperRightDropShot1, DrawSweeperRightDropShot1),
    MoveDraw(MoveSweeperRightDropShot2, DrawSweeperRightDropShot2),
    MoveDraw(MoveSweeperRightDropShot3, DrawSweeperRightDropShot3),
    MoveDraw(MoveDipSquadronLeftAimedShot1, DrawDipSquadronLeftAimedShot1),
    MoveDraw(MoveDipSquadronRightAimedShot1, DrawDipSquadronRightAimedShot1),
    Block(kStage1SquadronAndShipShots),
    Block(kCruiserAAimedFans),
    Block(kStage1PlayModeMoves),
    MoveDraw(MoveHoverShipLeftQuadDrop1, DrawHoverShipLeftQuadDrop1),
    MoveDraw(MoveHoverShipRightQuadDrop1, DrawHoverShipRightQuadDrop1),
    MoveDraw(MoveDiveShipLeftSpreadDrop1, DrawDiveShipLeftSpreadDrop1),
    MoveDraw(MoveDiveShipRightSpreadDrop1, DrawDiveShipRightSpreadDrop1),
    Block(kSquadronAimedStreams),
    Block(kCruiserAShotsByExtraAttacks),
    Block(kCruiserBDrops),
    MoveDraw(MoveHeavyHoverShipSpreadDrop1, DrawHeavyHoverShipSpreadDrop1),
};

}  // namespace

const StepList kSpareStageBEnemies = Steps(kEnemies);
const CallList kSpareStageBEnemyShots = Calls(kEnemyShots);
