/*
 * Lists stage 5's enemy steps and enemy shot entries as constant tables. Each enemy kind has an
 * EveryFrame step that moves and draws it, followed by During steps that run its wave list only
 * inside an open window of the stage clock. RunStageFrame runs kStage5Enemies after the player's
 * shots and before the power-up and ship, and runs kStage5EnemyShots after the boss shots. Several
 * entries call a kind's move more than once per frame, some of them only under kExtra.
 */
#include "stages/stage5/stage5_waves.h"

#include "enemies/kinds/corner_diver_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/gunship_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/jet_dropper_shots.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"
#include "stages/kind_blocks/corner_divers.h"
#include "stages/kind_blocks/diagonal_squadrons.h"
#include "stages/kind_blocks/falling_kinds.h"
#include "stages/kind_blocks/gunships.h"
#include "stages/kind_blocks/kind_calls.h"
#include "stages/kind_blocks/whip_ships.h"
#include "stages/script_conditions.h"

namespace {

// The enemy kinds: each kind's every-frame calls, then its waves.
constexpr StageCall kJetDropper[] = {
    {MoveJetDropper, kAlways},
    {MoveJetDropper, kAlways},
    MoveDraw(MoveJetDropper, DrawJetDropper),
    {FireJetDropperShotColumn1, kAlways},
};

// The kExtra entry adds a move only when that condition holds. The MoveDraw entry then moves once
// more and draws.
constexpr StageCall kJetCarrier[] = {
    {MoveJetCarrier, kExtra},
    MoveDraw(MoveJetCarrier, DrawJetCarrier),
};

// The spawn comes first, then the shot calls, so a During window runs all of them on each frame it
// holds. This list is used for both the 200..400 and the 900..1200 windows.
constexpr StageCall kJetCarrierWave[] = {
    {SpawnJetCarrier, kAlways},         {FireJetCarrierShotColumn1, kAlways}, {FireJetCarrierDropShot1, kAlways},
    {FireJetCarrierDropShot2, kAlways}, {FireJetCarrierDropShot3, kAlways},
};

// A gets its extra move only under kExtra.
constexpr StageCall kTrackerA[] = {
    {MoveTrackerA, kExtra},
    MoveDraw(MoveTrackerA, DrawTrackerA),
};

constexpr StageCall kTrackerAWave[] = {
    {SpawnTrackerA, kAlways},
    {FireTrackerAAimedShot1, kAlways},
};

// Unlike A, B gets its first move under kAlways, so it is moved twice on every frame.
constexpr StageCall kTrackerB[] = {
    {MoveTrackerB, kAlways},
    MoveDraw(MoveTrackerB, DrawTrackerB),
};

constexpr StageCall kTrackerBWave[] = {
    {SpawnTrackerB, kAlways},
    {FireTrackerBAimedShot1, kAlways},
};

constexpr StageCall kSlowDropper[] = {
    {MoveSlowDropper, kAlways},
    MoveDraw(MoveSlowDropper, DrawSlowDropper),
};

constexpr StageCall kSlowDropperWave[] = {
    {SpawnSlowDropper, kAlways},
    {FireSlowDropperAimedShot1, kAlways},
};

// Runs the shared drop-wave block and then schedules fans 2 and 3. Each side's list is used for
// the 500..650 and 920..1000 windows.
constexpr StageCall kGunshipLeftWave[] = {
    Block(kGunshipLeftDropWave),
    {ScheduleGunshipLeftAimedFan2, kAlways},
    {ScheduleGunshipLeftAimedFan3, kAlways},
};

constexpr StageCall kGunshipRightWave[] = {
    Block(kGunshipRightDropWave),
    {ScheduleGunshipRightAimedFan2, kAlways},
    {ScheduleGunshipRightAimedFan3, kAlways},
};

// Spawns and fires the left diver's shot column together, in the 820..900 and 1100..1230 windows.
constexpr StageCall kCornerDiverLeftWave[] = {
    {SpawnCornerDiverLeft, kAlways},
    {FireCornerDiverLeftShotColumn1, kAlways},
};

constexpr StageCall kCornerDiverRightWave[] = {
    {SpawnCornerDiverRight, kAlways},
    {FireCornerDiverRightShotColumn1, kAlways},
};

// Moves and draws only. These squadrons' waves come from the shared kind_blocks lists.
constexpr StageCall kDiagonalSquadrons[] = {
    MoveDraw(MoveDiagonalSquadronLeft, DrawDiagonalSquadronLeft),
    MoveDraw(MoveDiagonalSquadronRight, DrawDiagonalSquadronRight),
};

// Spawns both sides' hover ships and schedules two spin streams for each side. The list is used in
// the 600..640 and 770..810 windows.
constexpr StageCall kHoverShipWave[] = {
    {SpawnHoverShipLeft, kAlways},
    {SpawnHoverShipRight, kAlways},
    {ScheduleHoverShipLeftSpinStream1, kAlways},
    {ScheduleHoverShipLeftSpinStream2, kAlways},
    {ScheduleHoverShipRightSpinStream1, kAlways},
    {ScheduleHoverShipRightSpinStream2, kAlways},
};

constexpr StageCall kWhipShipWave[] = {
    {SpawnWhipShipLeft, kAlways},
    {SpawnWhipShipRight, kAlways},
};

constexpr StageCall kDiveShipWave[] = {
    {SpawnDiveShipLeft, kAlways},
    {SpawnDiveShipRight, kAlways},
};

// Runs in table order on each frame. During windows are open: During(100, 200, ...) runs while 100
// < StageTimeline < 200. At stage 5's 20 units per second, that window lasts about five seconds of
// frames. Each kind's move-and-draw step comes before its wave steps.
constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kJetDropper)),
    During(100, 200, Calls(kSpawnJetDropper)),
    EveryFrame(Calls(kJetCarrier)),
    During(200, 400, Calls(kJetCarrierWave)),
    During(900, 1200, Calls(kJetCarrierWave)),
    EveryFrame(Calls(kTrackerA)),
    During(500, 650, Calls(kTrackerAWave)),
    EveryFrame(Calls(kTrackerB)),
    During(600, 750, Calls(kTrackerBWave)),
    EveryFrame(Calls(kSlowDropper)),
    During(650, 900, Calls(kSlowDropperWave)),
    EveryFrame(Calls(kGunshipLeftMoveDraw)),
    During(500, 650, Calls(kGunshipLeftWave)),
    During(920, 1000, Calls(kGunshipLeftWave)),
    EveryFrame(Calls(kGunshipRightMoveDraw)),
    During(500, 650, Calls(kGunshipRightWave)),
    During(920, 1000, Calls(kGunshipRightWave)),
    EveryFrame(Calls(kDipSquadronLeftMoveDraw)),
    During(50, 100, Calls(kScheduleDipSquadronLeft)),
    During(430, 500, Calls(kScheduleDipSquadronLeft)),
    During(830, 900, Calls(kScheduleDipSquadronLeft)),
    During(920, 1000, Calls(kScheduleDipSquadronLeft)),
    EveryFrame(Calls(kDipSquadronRightMoveDraw)),
    During(50, 100, Calls(kScheduleDipSquadronRight)),
    During(400, 500, Calls(kScheduleDipSquadronRight)),
    During(850, 900, Calls(kScheduleDipSquadronRight)),
    During(920, 1000, Calls(kScheduleDipSquadronRight)),
    EveryFrame(Calls(kCornerDiverLeftMoveDraw)),
    During(820, 900, Calls(kCornerDiverLeftWave)),
    During(1100, 1230, Calls(kCornerDiverLeftWave)),
    EveryFrame(Calls(kCornerDiverRightMoveDraw)),
    During(820, 900, Calls(kCornerDiverRightWave)),
    During(1100, 1230, Calls(kCornerDiverRightWave)),
    EveryFrame(Calls(kDiagonalSquadrons)),
    During(1220, 1310, Calls(kDiagonalSquadronLeftWave)),
    During(1220, 1310, Calls(kDiagonalSquadronRightWave)),
    EveryFrame(Calls(kHoverShipsMoveDraw)),
    During(600, 640, Calls(kHoverShipWave)),
    During(770, 810, Calls(kHoverShipWave)),
    EveryFrame(Calls(kWhipShipsMoveDraw)),
    During(250, 300, Calls(kWhipShipWave)),
    During(660, 700, Calls(kWhipShipWave)),
    EveryFrame(Calls(kDiveShipsMoveDraw)),
    During(700, 750, Calls(kDiveShipWave)),
};

// Then the enemy shot groups.
constexpr StageCall kEnemyShots[] = {
    Block(kJetCarrierDropShots),
    {MoveJetCarrierDropShot1, kExtra},
    {MoveJetCarrierDropShot2, kExtra},
    {MoveJetCarrierDropShot3, kExtra},
    {MoveTrackerAAimedShot1, kExtra},
    MoveDraw(MoveTrackerAAimedShot1, DrawTrackerAAimedShot1),
    {MoveTrackerBAimedShot1, kExtra},
    MoveDraw(MoveTrackerBAimedShot1, DrawTrackerBAimedShot1),
    MoveDraw(MoveSlowDropperAimedShot1, DrawSlowDropperAimedShot1),
    Block(kGunshipLeftShots),
    Block(kGunshipRightShots),
    Block(kCornerDiverDropShots),
    Block(kDiagonalSquadronLeftDropShots),
    Block(kDiagonalSquadronRightDropShots),
    MoveDraw(MoveDipSquadronLeftAimedShot1, DrawDipSquadronLeftAimedShot1),
    MoveDraw(MoveDipSquadronRightAimedShot1, DrawDipSquadronRightAimedShot1),
    MoveDraw(MoveHoverShipLeftSpinStream1, DrawHoverShipLeftSpinStream1),
    MoveDraw(MoveHoverShipLeftSpinStream2, DrawHoverShipLeftSpinStream2),
    MoveDraw(MoveHoverShipLeftQuadDrop1, DrawHoverShipLeftQuadDrop1),
    MoveDraw(MoveHoverShipRightSpinStream1, DrawHoverShipRightSpinStream1),
    MoveDraw(MoveHoverShipRightSpinStream2, DrawHoverShipRightSpinStream2),
    MoveDraw(MoveHoverShipRightQuadDrop1, DrawHoverShipRightQuadDrop1),
    MoveDraw(MoveWhipShipLeftQuadDrop1, DrawWhipShipLeftQuadDrop1),
    MoveDraw(MoveWhipShipRightQuadDrop1, DrawWhipShipRightQuadDrop1),
    MoveDraw(MoveDiveShipLeftSpreadDrop1, DrawDiveShipLeftSpreadDrop1),
    MoveDraw(MoveDiveShipRightSpreadDrop1, DrawDiveShipRightSpreadDrop1),
    MoveDraw(MoveJetDropperShotColumn1, DrawJetDropperShotColumn1),
    MoveDraw(MoveJetCarrierShotColumn1, DrawJetCarrierShotColumn1),
    MoveDraw(MoveCornerDiverLeftShotColumn1, DrawCornerDiverLeftShotColumn1),
    MoveDraw(MoveCornerDiverRightShotColumn1, DrawCornerDiverRightShotColumn1),
    Block(kWhipShipWhips),
};

}  // namespace

// Steps wraps the table with its length so the stage row can hold it, and RunSteps walks it in
// order.
const StepList kStage5Enemies = Steps(kEnemies);
// The kExtra entries move a shot group once more, before its regular MoveDraw, only when that
// condition holds.
const CallList kStage5EnemyShots = Calls(kEnemyShots);
