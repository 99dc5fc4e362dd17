#include "stages/stage5/stage5_waves.h"

#include "enemies/kinds/corner_diver_left_shots.h"
#include "enemies/kinds/corner_diver_right_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/diagonal_squadron_left_shots.h"
#include "enemies/kinds/diagonal_squadron_right_shots.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/gunship_left_shots.h"
#include "enemies/kinds/gunship_right_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/jet_dropper_shots.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;

// The enemy kinds: each kind's every-frame calls, then its waves.
constexpr StageCall kJetDropper[] = {
    {MoveJetDropper, kAlways},
    {MoveJetDropper, kAlways},
    MoveDraw(MoveJetDropper, DrawJetDropper),
    {FireJetDropperShotColumn1, kAlways},
};

constexpr StageCall kJetDropperWave[] = {
    {SpawnJetDropper, kAlways},
};

constexpr StageCall kJetCarrier[] = {
    {MoveJetCarrier, kExtra},
    MoveDraw(MoveJetCarrier, DrawJetCarrier),
};

constexpr StageCall kJetCarrierWave[] = {
    {SpawnJetCarrier, kAlways},         {FireJetCarrierShotColumn1, kAlways}, {FireJetCarrierDropShot1, kAlways},
    {FireJetCarrierDropShot2, kAlways}, {FireJetCarrierDropShot3, kAlways},
};

constexpr StageCall kTrackerA[] = {
    {MoveTrackerA, kExtra},
    MoveDraw(MoveTrackerA, DrawTrackerA),
};

constexpr StageCall kTrackerAWave[] = {
    {SpawnTrackerA, kAlways},
    {FireTrackerAAimedShot1, kAlways},
};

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

constexpr StageCall kGunshipLeft[] = {
    MoveDraw(MoveGunshipLeft, DrawGunshipLeft),
};

constexpr StageCall kGunshipLeftWave[] = {
    {SpawnGunshipLeft, kAlways},
    {FireGunshipLeftDropShot1, kAlways},
    {FireGunshipLeftDropShot2, kAlways},
    {FireGunshipLeftDropShot3, kAlways},
    {FireGunshipLeftDropShot4, kAlways},
    {FireGunshipLeftDropShot5, kAlways},
    {ScheduleGunshipLeftAimedFan2, kAlways},
    {ScheduleGunshipLeftAimedFan3, kAlways},
};

constexpr StageCall kGunshipRight[] = {
    MoveDraw(MoveGunshipRight, DrawGunshipRight),
};

constexpr StageCall kGunshipRightWave[] = {
    {SpawnGunshipRight, kAlways},
    {FireGunshipRightDropShot1, kAlways},
    {FireGunshipRightDropShot2, kAlways},
    {FireGunshipRightDropShot3, kAlways},
    {FireGunshipRightDropShot4, kAlways},
    {FireGunshipRightDropShot5, kAlways},
    {ScheduleGunshipRightAimedFan2, kAlways},
    {ScheduleGunshipRightAimedFan3, kAlways},
};

constexpr StageCall kDipSquadronLeft[] = {
    MoveDraw(MoveDipSquadronLeft, DrawDipSquadronLeft),
};

constexpr StageCall kDipSquadronLeftWave[] = {
    {ScheduleDipSquadronLeft, kAlways},
};

constexpr StageCall kDipSquadronRight[] = {
    MoveDraw(MoveDipSquadronRight, DrawDipSquadronRight),
};

constexpr StageCall kDipSquadronRightWave[] = {
    {ScheduleDipSquadronRight, kAlways},
};

constexpr StageCall kCornerDiverLeft[] = {
    MoveDraw(MoveCornerDiverLeft, DrawCornerDiverLeft),
};

constexpr StageCall kCornerDiverLeftWave[] = {
    {SpawnCornerDiverLeft, kAlways},
    {FireCornerDiverLeftShotColumn1, kAlways},
};

constexpr StageCall kCornerDiverRight[] = {
    MoveDraw(MoveCornerDiverRight, DrawCornerDiverRight),
};

constexpr StageCall kCornerDiverRightWave[] = {
    {SpawnCornerDiverRight, kAlways},
    {FireCornerDiverRightShotColumn1, kAlways},
};

constexpr StageCall kDiagonalSquadrons[] = {
    MoveDraw(MoveDiagonalSquadronLeft, DrawDiagonalSquadronLeft),
    MoveDraw(MoveDiagonalSquadronRight, DrawDiagonalSquadronRight),
};

constexpr StageCall kDiagonalSquadronLeftWave[] = {
    {ScheduleDiagonalSquadronLeft, kAlways},      {FireDiagonalSquadronLeftDropShot1, kAlways},
    {FireDiagonalSquadronLeftDropShot2, kAlways}, {FireDiagonalSquadronLeftDropShot3, kAlways},
    {FireDiagonalSquadronLeftDropShot4, kAlways},
};

constexpr StageCall kDiagonalSquadronRightWave[] = {
    {ScheduleDiagonalSquadronRight, kAlways},      {FireDiagonalSquadronRightDropShot1, kAlways},
    {FireDiagonalSquadronRightDropShot2, kAlways}, {FireDiagonalSquadronRightDropShot3, kAlways},
    {FireDiagonalSquadronRightDropShot4, kAlways},
};

constexpr StageCall kHoverShips[] = {
    MoveDraw(MoveHoverShipLeft, DrawHoverShipLeft),
    MoveDraw(MoveHoverShipRight, DrawHoverShipRight),
};

constexpr StageCall kHoverShipWave[] = {
    {SpawnHoverShipLeft, kAlways},
    {SpawnHoverShipRight, kAlways},
    {ScheduleHoverShipLeftSpinStream1, kAlways},
    {ScheduleHoverShipLeftSpinStream2, kAlways},
    {ScheduleHoverShipRightSpinStream1, kAlways},
    {ScheduleHoverShipRightSpinStream2, kAlways},
};

constexpr StageCall kWhipShips[] = {
    MoveDraw(MoveWhipShipLeft, DrawWhipShipLeft),
    MoveDraw(MoveWhipShipRight, DrawWhipShipRight),
};

constexpr StageCall kWhipShipWave[] = {
    {SpawnWhipShipLeft, kAlways},
    {SpawnWhipShipRight, kAlways},
};

constexpr StageCall kDiveShips[] = {
    MoveDraw(MoveDiveShipLeft, DrawDiveShipLeft),
    MoveDraw(MoveDiveShipRight, DrawDiveShipRight),
};

constexpr StageCall kDiveShipWave[] = {
    {SpawnDiveShipLeft, kAlways},
    {SpawnDiveShipRight, kAlways},
};

constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kJetDropper)),
    During(100, 200, Calls(kJetDropperWave)),
    EveryFrame(Calls(kJetCarrier)),
    During(200, 400, Calls(kJetCarrierWave)),
    During(900, 1200, Calls(kJetCarrierWave)),
    EveryFrame(Calls(kTrackerA)),
    During(500, 650, Calls(kTrackerAWave)),
    EveryFrame(Calls(kTrackerB)),
    During(600, 750, Calls(kTrackerBWave)),
    EveryFrame(Calls(kSlowDropper)),
    During(650, 900, Calls(kSlowDropperWave)),
    EveryFrame(Calls(kGunshipLeft)),
    During(500, 650, Calls(kGunshipLeftWave)),
    During(920, 1000, Calls(kGunshipLeftWave)),
    EveryFrame(Calls(kGunshipRight)),
    During(500, 650, Calls(kGunshipRightWave)),
    During(920, 1000, Calls(kGunshipRightWave)),
    EveryFrame(Calls(kDipSquadronLeft)),
    During(50, 100, Calls(kDipSquadronLeftWave)),
    During(430, 500, Calls(kDipSquadronLeftWave)),
    During(830, 900, Calls(kDipSquadronLeftWave)),
    During(920, 1000, Calls(kDipSquadronLeftWave)),
    EveryFrame(Calls(kDipSquadronRight)),
    During(50, 100, Calls(kDipSquadronRightWave)),
    During(400, 500, Calls(kDipSquadronRightWave)),
    During(850, 900, Calls(kDipSquadronRightWave)),
    During(920, 1000, Calls(kDipSquadronRightWave)),
    EveryFrame(Calls(kCornerDiverLeft)),
    During(820, 900, Calls(kCornerDiverLeftWave)),
    During(1100, 1230, Calls(kCornerDiverLeftWave)),
    EveryFrame(Calls(kCornerDiverRight)),
    During(820, 900, Calls(kCornerDiverRightWave)),
    During(1100, 1230, Calls(kCornerDiverRightWave)),
    EveryFrame(Calls(kDiagonalSquadrons)),
    During(1220, 1310, Calls(kDiagonalSquadronLeftWave)),
    During(1220, 1310, Calls(kDiagonalSquadronRightWave)),
    EveryFrame(Calls(kHoverShips)),
    During(600, 640, Calls(kHoverShipWave)),
    During(770, 810, Calls(kHoverShipWave)),
    EveryFrame(Calls(kWhipShips)),
    During(250, 300, Calls(kWhipShipWave)),
    During(660, 700, Calls(kWhipShipWave)),
    EveryFrame(Calls(kDiveShips)),
    During(700, 750, Calls(kDiveShipWave)),
};

// Then the enemy shot groups.
constexpr StageCall kEnemyShots[] = {
    MoveDraw(MoveJetCarrierDropShot1, DrawJetCarrierDropShot1),
    MoveDraw(MoveJetCarrierDropShot2, DrawJetCarrierDropShot2),
    MoveDraw(MoveJetCarrierDropShot3, DrawJetCarrierDropShot3),
    {MoveJetCarrierDropShot1, kExtra},
    {MoveJetCarrierDropShot2, kExtra},
    {MoveJetCarrierDropShot3, kExtra},
    {MoveTrackerAAimedShot1, kExtra},
    MoveDraw(MoveTrackerAAimedShot1, DrawTrackerAAimedShot1),
    {MoveTrackerBAimedShot1, kExtra},
    MoveDraw(MoveTrackerBAimedShot1, DrawTrackerBAimedShot1),
    MoveDraw(MoveSlowDropperAimedShot1, DrawSlowDropperAimedShot1),
    MoveDraw(MoveGunshipLeftDropShot1, DrawGunshipLeftDropShot1),
    MoveDraw(MoveGunshipLeftDropShot2, DrawGunshipLeftDropShot2),
    MoveDraw(MoveGunshipLeftDropShot3, DrawGunshipLeftDropShot3),
    MoveDraw(MoveGunshipLeftDropShot4, DrawGunshipLeftDropShot4),
    MoveDraw(MoveGunshipLeftDropShot5, DrawGunshipLeftDropShot5),
    MoveDraw(MoveGunshipLeftAimedFan1, DrawGunshipLeftAimedFan1),
    MoveDraw(MoveGunshipLeftAimedFan2, DrawGunshipLeftAimedFan2),
    MoveDraw(MoveGunshipLeftAimedFan3, DrawGunshipLeftAimedFan3),
    MoveDraw(MoveGunshipRightDropShot1, DrawGunshipRightDropShot1),
    MoveDraw(MoveGunshipRightDropShot2, DrawGunshipRightDropShot2),
    MoveDraw(MoveGunshipRightDropShot3, DrawGunshipRightDropShot3),
    MoveDraw(MoveGunshipRightDropShot4, DrawGunshipRightDropShot4),
    MoveDraw(MoveGunshipRightDropShot5, DrawGunshipRightDropShot5),
    MoveDraw(MoveGunshipRightAimedFan1, DrawGunshipRightAimedFan1),
    MoveDraw(MoveGunshipRightAimedFan2, DrawGunshipRightAimedFan2),
    MoveDraw(MoveGunshipRightAimedFan3, DrawGunshipRightAimedFan3),
    MoveDraw(MoveCornerDiverLeftDropShot1, DrawCornerDiverLeftDropShot1),
    MoveDraw(MoveCornerDiverLeftDropShot2, DrawCornerDiverLeftDropShot2),
    MoveDraw(MoveCornerDiverLeftDropShot3, DrawCornerDiverLeftDropShot3),
    MoveDraw(MoveCornerDiverLeftDropShot4, DrawCornerDiverLeftDropShot4),
    MoveDraw(MoveCornerDiverLeftDropShot5, DrawCornerDiverLeftDropShot5),
    MoveDraw(MoveCornerDiverRightDropShot1, DrawCornerDiverRightDropShot1),
    MoveDraw(MoveCornerDiverRightDropShot2, DrawCornerDiverRightDropShot2),
    MoveDraw(MoveCornerDiverRightDropShot3, DrawCornerDiverRightDropShot3),
    MoveDraw(MoveCornerDiverRightDropShot4, DrawCornerDiverRightDropShot4),
    MoveDraw(MoveCornerDiverRightDropShot5, DrawCornerDiverRightDropShot5),
    MoveDraw(MoveDiagonalSquadronLeftDropShot1, DrawDiagonalSquadronLeftDropShot1),
    MoveDraw(MoveDiagonalSquadronLeftDropShot2, DrawDiagonalSquadronLeftDropShot2),
    MoveDraw(MoveDiagonalSquadronLeftDropShot3, DrawDiagonalSquadronLeftDropShot3),
    MoveDraw(MoveDiagonalSquadronLeftDropShot4, DrawDiagonalSquadronLeftDropShot4),
    MoveDraw(MoveDiagonalSquadronRightDropShot1, DrawDiagonalSquadronRightDropShot1),
    MoveDraw(MoveDiagonalSquadronRightDropShot2, DrawDiagonalSquadronRightDropShot2),
    MoveDraw(MoveDiagonalSquadronRightDropShot3, DrawDiagonalSquadronRightDropShot3),
    MoveDraw(MoveDiagonalSquadronRightDropShot4, DrawDiagonalSquadronRightDropShot4),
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
    MoveDraw(MoveWhipShipLeftWhip1, DrawWhipShipLeftWhip1),
    MoveDraw(MoveWhipShipLeftWhip2, DrawWhipShipLeftWhip2),
    MoveDraw(MoveWhipShipRightWhip1, DrawWhipShipRightWhip1),
    MoveDraw(MoveWhipShipRightWhip2, DrawWhipShipRightWhip2),
};

}  // namespace

const StepList kStage5Enemies = Steps(kEnemies);
const CallList kStage5EnemyShots = Calls(kEnemyShots);
