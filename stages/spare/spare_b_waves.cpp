#include "stages/spare/spare_b_waves.h"

#include "enemies/kinds/crosser_left_shots.h"
#include "enemies/kinds/crosser_right_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/diagonal_squadron_left_shots.h"
#include "enemies/kinds/diagonal_squadron_right_shots.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/lane_diver_left_shots.h"
#include "enemies/kinds/lane_diver_right_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/sweeper_left_shots.h"
#include "enemies/kinds/sweeper_right_shots.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kNoExtra = PlayCondition::kExtraAttacksNot1;
constexpr PlayCondition kHard = PlayCondition::kDifficultyNot1;
constexpr PlayCondition kHardOrExtra = PlayCondition::kDifficulty2OrExtra;

// Every kind of the stage is moved and drawn on every frame; the risers, lane
// divers and hover ships are never sent here.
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
    MoveDraw(MoveTrackerA, DrawTrackerA),
    MoveDraw(MoveTrackerB, DrawTrackerB),
    MoveDraw(MoveSlowDropper, DrawSlowDropper),
    MoveDraw(MoveHoverShipLeft, DrawHoverShipLeft),
    MoveDraw(MoveHoverShipRight, DrawHoverShipRight),
    MoveDraw(MoveDiagonalSquadronLeft, DrawDiagonalSquadronLeft),
    MoveDraw(MoveDiagonalSquadronRight, DrawDiagonalSquadronRight),
};

// The timeline's waves.
constexpr StageCall kDipLeftWave[] = {{ScheduleDipSquadronLeft, kAlways}};
constexpr StageCall kDipRightWave[] = {{ScheduleDipSquadronRight, kAlways}};
constexpr StageCall kDipWave[] = {{ScheduleDipSquadronLeft, kAlways}, {ScheduleDipSquadronRight, kAlways}};
constexpr StageCall kJetDropperWave[] = {{SpawnJetDropper, kAlways}};
constexpr StageCall kSideDiverWave[] = {{SpawnSideDiverLeft, kAlways}, {SpawnSideDiverRight, kAlways}};
constexpr StageCall kLockLeftWave[] = {{ScheduleLockSquadronTopLeft, kAlways}};
constexpr StageCall kLockRightWave[] = {{ScheduleLockSquadronTopRight, kAlways}};
constexpr StageCall kLockWave[] = {{ScheduleLockSquadronTopLeft, kAlways}, {ScheduleLockSquadronTopRight, kAlways}};
constexpr StageCall kTrackerAWave[] = {{SpawnTrackerA, kAlways}, {FireTrackerAAimedShot1, kAlways}};
constexpr StageCall kTrackerBWave[] = {{SpawnTrackerB, kAlways}, {FireTrackerBAimedShot1, kAlways}};

// Three times as fast while their wave lasts.
constexpr StageCall kSlowDropperWave[] = {{MoveSlowDropper, kAlways},
                                          {MoveSlowDropper, kAlways},
                                          {SpawnSlowDropper, kAlways},
                                          {FireSlowDropperAimedShot1, kAlways}};

constexpr StageCall kDiagonalWave[] = {
    {ScheduleDiagonalSquadronLeft, kAlways},       {FireDiagonalSquadronLeftDropShot1, kAlways},
    {FireDiagonalSquadronLeftDropShot2, kAlways},  {FireDiagonalSquadronLeftDropShot3, kAlways},
    {FireDiagonalSquadronLeftDropShot4, kAlways},  {ScheduleDiagonalSquadronRight, kAlways},
    {FireDiagonalSquadronRightDropShot1, kAlways}, {FireDiagonalSquadronRightDropShot2, kAlways},
    {FireDiagonalSquadronRightDropShot3, kAlways}, {FireDiagonalSquadronRightDropShot4, kAlways},
};

// The crossers and sweepers, moved and drawn every frame and sent in their
// windows; then the cruisers.
constexpr StageCall kCrossers[] = {
    MoveDraw(MoveCrosserLeft, DrawCrosserLeft),
    MoveDraw(MoveCrosserRight, DrawCrosserRight),
};

constexpr StageCall kCrosserDropWave[] = {
    {SpawnCrosserLeft, kAlways},          {FireCrosserLeftDropShot1, kExtra},  {FireCrosserLeftDropShot2, kExtra},
    {FireCrosserLeftDropShot3, kAlways},  {SpawnCrosserRight, kAlways},        {FireCrosserRightDropShot1, kExtra},
    {FireCrosserRightDropShot2, kAlways}, {FireCrosserRightDropShot3, kExtra},
};

constexpr StageCall kCrosserStreamWave[] = {
    {SpawnCrosserLeft, kAlways},
    {FireCrosserLeftAimedStream1, kAlways},
    {FireCrosserLeftDropShot1, kExtra},
    {FireCrosserLeftDropShot2, kExtra},
    {FireCrosserLeftDropShot3, kAlways},
    {SpawnCrosserRight, kAlways},
    {FireCrosserRightAimedStream1, kAlways},
    {FireCrosserRightDropShot1, kExtra},
    {FireCrosserRightDropShot2, kAlways},
    {FireCrosserRightDropShot3, kExtra},
};

constexpr StageCall kSweepers[] = {
    MoveDraw(MoveSweeperLeft, DrawSweeperLeft),
    MoveDraw(MoveSweeperRight, DrawSweeperRight),
};

constexpr StageCall kSweeperWave[] = {
    {SpawnSweeperLeft, kAlways},           {FireSweeperLeftAimedShot1, kAlways}, {FireSweeperLeftDropShot1, kExtra},
    {FireSweeperLeftDropShot2, kExtra},    {FireSweeperLeftDropShot3, kAlways},  {SpawnSweeperRight, kAlways},
    {FireSweeperRightAimedShot1, kAlways}, {FireSweeperRightDropShot1, kExtra},  {FireSweeperRightDropShot2, kAlways},
    {FireSweeperRightDropShot3, kExtra},
};

constexpr StageCall kCruiserB[] = {
    MoveDraw(MoveCruiserB, DrawCruiserB),
};

constexpr StageCall kCruiserBWave[] = {
    {SpawnCruiserB, kAlways},
    {ScheduleCruiserBAimedFan1, kExtra},
    {ScheduleCruiserBTwinDrop1, kHardOrExtra},
    {ScheduleCruiserBSplitDrop1, kExtra},
    {ScheduleCruiserBAimedRing1, kExtra},
};

constexpr StageCall kCruiserA[] = {
    MoveDraw(MoveCruiserA, DrawCruiserA),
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
    During(160, 200, Calls(kDipLeftWave)),
    During(200, 250, Calls(kDipRightWave)),
    During(250, 300, Calls(kJetDropperWave)),
    During(200, 250, Calls(kDipLeftWave)),
    During(200, 250, Calls(kDipRightWave)),
    During(300, 350, Calls(kSideDiverWave)),
    During(350, 450, Calls(kLockLeftWave)),
    During(450, 500, Calls(kLockRightWave)),
    During(500, 700, Calls(kTrackerAWave)),
    During(600, 800, Calls(kTrackerBWave)),
    During(800, 900, Calls(kSlowDropperWave)),
    During(750, 850, Calls(kLockWave)),
    During(850, 950, Calls(kDipWave)),
    During(900, 980, Calls(kSlowDropperWave)),
    During(950, 1050, Calls(kSideDiverWave)),
    During(1050, 1200, Calls(kDiagonalWave)),
    EveryFrame(Calls(kCrossers)),
    During(600, 680, Calls(kCrosserDropWave)),
    During(800, 900, Calls(kCrosserStreamWave)),
    During(1000, 1100, Calls(kCrosserStreamWave)),
    EveryFrame(Calls(kSweepers)),
    During(560, 600, Calls(kSweeperWave)),
    During(800, 900, Calls(kSweeperWave)),
    During(1000, 1200, Calls(kSweeperWave)),
    EveryFrame(Calls(kCruiserB)),
    During(520, 950, Calls(kCruiserBWave)),
    EveryFrame(Calls(kCruiserA)),
    During(600, 980, Calls(kCruiserAWave)),
};

// The enemy shot groups. The sweepers' aimed shots and the cruiser B ring are
// fired but never moved or drawn here; the hover ships' quad drops are moved
// and drawn twice a frame, and once more with the extra attacks.
constexpr StageCall kEnemyShots[] = {
    MoveDraw(MoveLaneDiverLeftAimedShot1, DrawLaneDiverLeftAimedShot1),
    MoveDraw(MoveLaneDiverRightAimedShot1, DrawLaneDiverRightAimedShot1),
    MoveDraw(MoveTrackerAAimedShot1, DrawTrackerAAimedShot1),
    MoveDraw(MoveTrackerBAimedShot1, DrawTrackerBAimedShot1),
    MoveDraw(MoveSlowDropperAimedShot1, DrawSlowDropperAimedShot1),
    MoveDraw(MoveCrosserLeftDropShot1, DrawCrosserLeftDropShot1),
    MoveDraw(MoveCrosserLeftDropShot2, DrawCrosserLeftDropShot2),
    MoveDraw(MoveCrosserLeftDropShot3, DrawCrosserLeftDropShot3),
    MoveDraw(MoveCrosserLeftAimedStream1, DrawCrosserLeftAimedStream1),
    MoveDraw(MoveCrosserRightDropShot1, DrawCrosserRightDropShot1),
    MoveDraw(MoveCrosserRightDropShot2, DrawCrosserRightDropShot2),
    MoveDraw(MoveCrosserRightDropShot3, DrawCrosserRightDropShot3),
    MoveDraw(MoveCrosserRightAimedStream1, DrawCrosserRightAimedStream1),
    MoveDraw(MoveSweeperLeftDropShot1, DrawSweeperLeftDropShot1),
    MoveDraw(MoveSweeperLeftDropShot2, DrawSweeperLeftDropShot2),
    MoveDraw(MoveSweeperLeftDropShot3, DrawSweeperLeftDropShot3),
    MoveDraw(MoveSweeperRightDropShot1, DrawSweeperRightDropShot1),
    MoveDraw(MoveSweeperRightDropShot2, DrawSweeperRightDropShot2),
    MoveDraw(MoveSweeperRightDropShot3, DrawSweeperRightDropShot3),
    MoveDraw(MoveDipSquadronLeftAimedShot1, DrawDipSquadronLeftAimedShot1),
    MoveDraw(MoveDipSquadronRightAimedShot1, DrawDipSquadronRightAimedShot1),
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
    MoveDraw(MoveCruiserAAimedFan1, DrawCruiserAAimedFan1),
    MoveDraw(MoveCruiserAAimedFan2, DrawCruiserAAimedFan2),
    MoveDraw(MoveCruiserAAimedFan3, DrawCruiserAAimedFan3),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4, kExtra),
    {MoveHoverShipLeftQuadDrop1, kExtra},
    {MoveHoverShipRightQuadDrop1, kExtra},
    {MoveLaneDiverLeftAimedShot1, kHard},
    {MoveLaneDiverRightAimedShot1, kHard},
    {MoveTrackerAAimedShot1, kHard},
    MoveDraw(MoveHoverShipLeftQuadDrop1, DrawHoverShipLeftQuadDrop1),
    MoveDraw(MoveHoverShipRightQuadDrop1, DrawHoverShipRightQuadDrop1),
    MoveDraw(MoveDiveShipLeftSpreadDrop1, DrawDiveShipLeftSpreadDrop1),
    MoveDraw(MoveDiveShipRightSpreadDrop1, DrawDiveShipRightSpreadDrop1),
    MoveDraw(MoveSquadronTopLeftAimedStream1, DrawSquadronTopLeftAimedStream1),
    MoveDraw(MoveSquadronTopLeftAimedStream2, DrawSquadronTopLeftAimedStream2),
    MoveDraw(MoveSquadronTopRightAimedStream1, DrawSquadronTopRightAimedStream1),
    MoveDraw(MoveSquadronTopRightAimedStream2, DrawSquadronTopRightAimedStream2),
    MoveDraw(MoveSquadronBottomLeftAimedStream1, DrawSquadronBottomLeftAimedStream1),
    MoveDraw(MoveSquadronBottomLeftAimedStream2, DrawSquadronBottomLeftAimedStream2),
    MoveDraw(MoveSquadronBottomRightAimedStream1, DrawSquadronBottomRightAimedStream1),
    MoveDraw(MoveSquadronBottomRightAimedStream2, DrawSquadronBottomRightAimedStream2),
    MoveDraw(MoveCruiserAAimedFan5, DrawCruiserAAimedFan5, kExtra),
    MoveDraw(MoveCruiserAAimedFan6, DrawCruiserAAimedFan6, kExtra),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4, kNoExtra),
    MoveDraw(MoveCruiserATwinDrop1, DrawCruiserATwinDrop1, kNoExtra),
    MoveDraw(MoveCruiserASplitDrop1, DrawCruiserASplitDrop1, kNoExtra),
    MoveDraw(MoveCruiserBTwinDrop1, DrawCruiserBTwinDrop1),
    MoveDraw(MoveCruiserBSplitDrop1, DrawCruiserBSplitDrop1),
    MoveDraw(MoveHeavyHoverShipSpreadDrop1, DrawHeavyHoverShipSpreadDrop1),
};

}  // namespace

const StepList kSpareStageBEnemies = Steps(kEnemies);
const CallList kSpareStageBEnemyShots = Calls(kEnemyShots);
