#include "stages/spare/spare_c_waves.h"

#include "enemies/kinds/corner_diver_left_shots.h"
#include "enemies/kinds/corner_diver_right_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/gunship_left_shots.h"
#include "enemies/kinds/gunship_right_shots.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/single_ship_shots.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kNoExtra = PlayCondition::kExtraAttacksNot1;
constexpr PlayCondition kHardest = PlayCondition::kDifficulty2;

// The enemy kinds, each moved and drawn every frame and sent in its windows
// of the stage clock.
constexpr StageCall kJetCarriers[] = {
    {MoveJetCarrier, kAlways},
    MoveDraw(MoveJetCarrier, DrawJetCarrier),
};

constexpr StageCall kJetCarrierWave[] = {
    {SpawnJetCarrier, kAlways},
    {FireJetCarrierDropShot1, kAlways},
    {FireJetCarrierDropShot2, kAlways},
    {FireJetCarrierDropShot3, kAlways},
};

constexpr StageCall kJetBombers[] = {
    {MoveJetBomber, kAlways},
    MoveDraw(MoveJetBomber, DrawJetBomber),
};

constexpr StageCall kJetBomberWave[] = {
    {SpawnJetBomber, kAlways},         {FireJetBomberDropShot1, kAlways}, {FireJetBomberDropShot2, kAlways},
    {FireJetBomberDropShot3, kAlways}, {FireJetBomberDropShot4, kAlways}, {FireJetBomberDropShot5, kAlways},
};

constexpr StageCall kGunshipsLeft[] = {
    MoveDraw(MoveGunshipLeft, DrawGunshipLeft),
};

constexpr StageCall kGunshipLeftWave[] = {
    {SpawnGunshipLeft, kAlways},         {FireGunshipLeftDropShot1, kAlways}, {FireGunshipLeftDropShot2, kAlways},
    {FireGunshipLeftDropShot3, kAlways}, {FireGunshipLeftDropShot4, kAlways}, {FireGunshipLeftDropShot5, kAlways},
};

constexpr StageCall kGunshipsRight[] = {
    MoveDraw(MoveGunshipRight, DrawGunshipRight),
};

constexpr StageCall kGunshipRightWave[] = {
    {SpawnGunshipRight, kAlways},         {FireGunshipRightDropShot1, kAlways}, {FireGunshipRightDropShot2, kAlways},
    {FireGunshipRightDropShot3, kAlways}, {FireGunshipRightDropShot4, kAlways}, {FireGunshipRightDropShot5, kAlways},
};

constexpr StageCall kCornerDiversLeft[] = {
    MoveDraw(MoveCornerDiverLeft, DrawCornerDiverLeft),
};
constexpr StageCall kCornerDiverLeftWave[] = {{SpawnCornerDiverLeft, kAlways}, {FireCornerDiverLeftDropShot1, kAlways}};

constexpr StageCall kCornerDiversRight[] = {
    MoveDraw(MoveCornerDiverRight, DrawCornerDiverRight),
};

constexpr StageCall kCornerDiverRightWave[] = {{SpawnCornerDiverRight, kAlways},
                                               {FireCornerDiverRightDropShot1, kAlways}};

constexpr StageCall kCruiserA[] = {
    MoveDraw(MoveCruiserA, DrawCruiserA),
};

constexpr StageCall kCruiserAWave[] = {
    {SpawnCruiserA, kAlways},
    {ScheduleCruiserAAimedFan4, kAlways},
    {ScheduleCruiserAAimedFan5, kExtra},
    {ScheduleCruiserAAimedFan6, kExtra},
};

constexpr StageCall kHoverShips[] = {
    MoveDraw(MoveHoverShipLeft, DrawHoverShipLeft),
    MoveDraw(MoveHoverShipRight, DrawHoverShipRight),
};
constexpr StageCall kHoverShipWave[] = {{SpawnHoverShipLeft, kAlways}, {SpawnHoverShipRight, kAlways}};

constexpr StageCall kWhipShips[] = {
    MoveDraw(MoveWhipShipLeft, DrawWhipShipLeft),
    MoveDraw(MoveWhipShipRight, DrawWhipShipRight),
};
constexpr StageCall kWhipShipWave[] = {{SpawnWhipShipLeft, kAlways}, {SpawnWhipShipRight, kAlways}};

constexpr StageCall kDiveShips[] = {
    MoveDraw(MoveDiveShipLeft, DrawDiveShipLeft),
    MoveDraw(MoveDiveShipRight, DrawDiveShipRight),
};
constexpr StageCall kDiveShipWave[] = {{SpawnDiveShipLeft, kAlways}, {SpawnDiveShipRight, kAlways}};

constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kJetCarriers)),
    During(220, 400, Calls(kJetCarrierWave)),
    EveryFrame(Calls(kJetBombers)),
    During(400, 550, Calls(kJetBomberWave)),
    EveryFrame(Calls(kGunshipsLeft)),
    During(800, 900, Calls(kGunshipLeftWave)),
    During(1120, 1170, Calls(kGunshipLeftWave)),
    During(1480, 1550, Calls(kGunshipLeftWave)),
    EveryFrame(Calls(kGunshipsRight)),
    During(800, 900, Calls(kGunshipRightWave)),
    During(1120, 1170, Calls(kGunshipRightWave)),
    During(1480, 1550, Calls(kGunshipRightWave)),
    EveryFrame(Calls(kCornerDiversLeft)),
    During(700, 800, Calls(kCornerDiverLeftWave)),
    During(1550, 1650, Calls(kCornerDiverLeftWave)),
    EveryFrame(Calls(kCornerDiversRight)),
    During(700, 800, Calls(kCornerDiverRightWave)),
    During(1550, 1650, Calls(kCornerDiverRightWave)),
    EveryFrame(Calls(kCruiserA)),
    During(400, 770, Calls(kCruiserAWave)),
    EveryFrame(Calls(kHoverShips)),
    During(600, 690, Calls(kHoverShipWave)),
    During(770, 790, Calls(kHoverShipWave)),
    During(1000, 1050, Calls(kHoverShipWave)),
    During(1200, 1250, Calls(kHoverShipWave)),
    During(1350, 1400, Calls(kHoverShipWave)),
    EveryFrame(Calls(kWhipShips)),
    During(250, 300, Calls(kWhipShipWave)),
    During(700, 750, Calls(kWhipShipWave)),
    During(1250, 1300, Calls(kWhipShipWave)),
    EveryFrame(Calls(kDiveShips)),
    During(1300, 1350, Calls(kDiveShipWave)),
    During(1070, 1120, Calls(kDiveShipWave)),
    During(1400, 1480, Calls(kDiveShipWave)),
};

// The enemy shot groups; the carriers' drops fall twice as fast at the
// hardest difficulty and the bombers' with the extra attacks.
constexpr StageCall kEnemyShots[] = {
    MoveDraw(MoveJetCarrierDropShot1, DrawJetCarrierDropShot1),
    MoveDraw(MoveJetCarrierDropShot2, DrawJetCarrierDropShot2),
    MoveDraw(MoveJetCarrierDropShot3, DrawJetCarrierDropShot3),
    {MoveJetCarrierDropShot1, kHardest},
    {MoveJetCarrierDropShot2, kHardest},
    {MoveJetCarrierDropShot3, kHardest},
    MoveDraw(MoveJetBomberDropShot1, DrawJetBomberDropShot1),
    MoveDraw(MoveJetBomberDropShot2, DrawJetBomberDropShot2),
    MoveDraw(MoveJetBomberDropShot3, DrawJetBomberDropShot3),
    MoveDraw(MoveJetBomberDropShot4, DrawJetBomberDropShot4),
    MoveDraw(MoveJetBomberDropShot5, DrawJetBomberDropShot5),
    {MoveJetBomberDropShot1, kExtra},
    {MoveJetBomberDropShot2, kExtra},
    {MoveJetBomberDropShot3, kExtra},
    {MoveJetBomberDropShot4, kExtra},
    {MoveJetBomberDropShot5, kExtra},
    MoveDraw(MoveGunshipLeftDropShot1, DrawGunshipLeftDropShot1),
    MoveDraw(MoveGunshipLeftDropShot2, DrawGunshipLeftDropShot2),
    MoveDraw(MoveGunshipLeftDropShot3, DrawGunshipLeftDropShot3),
    MoveDraw(MoveGunshipLeftDropShot4, DrawGunshipLeftDropShot4),
    MoveDraw(MoveGunshipLeftDropShot5, DrawGunshipLeftDropShot5),
    MoveDraw(MoveGunshipRightDropShot1, DrawGunshipRightDropShot1),
    MoveDraw(MoveGunshipRightDropShot2, DrawGunshipRightDropShot2),
    MoveDraw(MoveGunshipRightDropShot3, DrawGunshipRightDropShot3),
    MoveDraw(MoveGunshipRightDropShot4, DrawGunshipRightDropShot4),
    MoveDraw(MoveGunshipRightDropShot5, DrawGunshipRightDropShot5),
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
    MoveDraw(MoveHoverShipLeftQuadDrop1, DrawHoverShipLeftQuadDrop1),
    MoveDraw(MoveHoverShipRightQuadDrop1, DrawHoverShipRightQuadDrop1),
    MoveDraw(MoveWhipShipLeftQuadDrop1, DrawWhipShipLeftQuadDrop1),
    MoveDraw(MoveWhipShipRightQuadDrop1, DrawWhipShipRightQuadDrop1),
    MoveDraw(MoveDiveShipLeftSpreadDrop1, DrawDiveShipLeftSpreadDrop1),
    MoveDraw(MoveDiveShipRightSpreadDrop1, DrawDiveShipRightSpreadDrop1),
    MoveDraw(MoveCruiserAAimedFan5, DrawCruiserAAimedFan5, kExtra),
    MoveDraw(MoveCruiserAAimedFan6, DrawCruiserAAimedFan6, kExtra),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4, kNoExtra),
};

}  // namespace

const StepList kSpareStageCEnemies = Steps(kEnemies);
const CallList kSpareStageCEnemyShots = Calls(kEnemyShots);
