/*
 * Lays out the enemy side of spare stage C as constant data: wave lists that spawn an enemy kind
 * and fire its drops, a step table that moves and draws each kind every frame and sends its waves
 * in windows of the stage clock, and a list of the enemy shot groups. The two tables are exported
 * as kSpareStageCEnemies and kSpareStageCEnemyShots for the stage row. Most entries run under
 * kAlways, and a few are tied to kExtra, kNoExtra or kHard instead.
 */
#include "stages/spare/spare_c_waves.h"

#include "enemies/kinds/corner_diver_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/single_ship_shots.h"
#include "stages/kind_blocks/corner_divers.h"
#include "stages/kind_blocks/falling_kinds.h"
#include "stages/kind_blocks/gunships.h"
#include "stages/kind_blocks/jet_bombers.h"
#include "stages/kind_blocks/kind_calls.h"
#include "stages/script_conditions.h"

namespace {

// The enemy kinds, each moved and drawn every frame and sent in its windows
// of the stage clock.
constexpr StageCall kJetCarrierWave[] = {
    {SpawnJetCarrier, kAlways},
    {FireJetCarrierDropShot1, kAlways},
    {FireJetCarrierDropShot2, kAlways},
    {FireJetCarrierDropShot3, kAlways},
};

// Each corner diver side spawns with a single drop shot. Both sides are sent together in 700–800
// and again in 1550–1650.
constexpr StageCall kCornerDiverLeftWave[] = {{SpawnCornerDiverLeft, kAlways}, {FireCornerDiverLeftDropShot1, kAlways}};

constexpr StageCall kCornerDiverRightWave[] = {{SpawnCornerDiverRight, kAlways},
                                               {FireCornerDiverRightDropShot1, kAlways}};

// Fan 4 is always scheduled, and fans 5 and 6 only under kExtra. The shot list mirrors this by
// moving and drawing fan 4 under kNoExtra and fans 5 and 6 under kExtra.
constexpr StageCall kCruiserAWave[] = {
    {SpawnCruiserA, kAlways},
    {ScheduleCruiserAAimedFan4, kAlways},
    {ScheduleCruiserAAimedFan5, kExtra},
    {ScheduleCruiserAAimedFan6, kExtra},
};

// Both hover ships spawn together, in five windows from 600–690 to 1350–1400. The 770–790 window
// opens as the cruiser A window closes.
constexpr StageCall kHoverShipWave[] = {{SpawnHoverShipLeft, kAlways}, {SpawnHoverShipRight, kAlways}};

// Each kind's EveryFrame move-and-draw step comes before its During windows, which are not always
// in clock order: the dive ships list 1300–1350 before 1070–1120. At 720, for example, four send
// lists run: the whip ships (700–750), both corner divers (700–800) and cruiser A (400–770).
constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kJetCarrierTwoStepsMoveDraw)),
    During(220, 400, Calls(kJetCarrierWave)),
    EveryFrame(Calls(kJetBomberTwoStepsMoveDraw)),
    During(400, 550, Calls(kJetBomberDropWave)),
    EveryFrame(Calls(kGunshipLeftMoveDraw)),
    During(800, 900, Calls(kGunshipLeftDropWave)),
    During(1120, 1170, Calls(kGunshipLeftDropWave)),
    During(1480, 1550, Calls(kGunshipLeftDropWave)),
    EveryFrame(Calls(kGunshipRightMoveDraw)),
    During(800, 900, Calls(kGunshipRightDropWave)),
    During(1120, 1170, Calls(kGunshipRightDropWave)),
    During(1480, 1550, Calls(kGunshipRightDropWave)),
    EveryFrame(Calls(kCornerDiverLeftMoveDraw)),
    During(700, 800, Calls(kCornerDiverLeftWave)),
    During(1550, 1650, Calls(kCornerDiverLeftWave)),
    EveryFrame(Calls(kCornerDiverRightMoveDraw)),
    During(700, 800, Calls(kCornerDiverRightWave)),
    During(1550, 1650, Calls(kCornerDiverRightWave)),
    EveryFrame(Calls(kCruiserAMoveDraw)),
    During(400, 770, Calls(kCruiserAWave)),
    EveryFrame(Calls(kHoverShipsMoveDraw)),
    During(600, 690, Calls(kHoverShipWave)),
    During(770, 790, Calls(kHoverShipWave)),
    During(1000, 1050, Calls(kHoverShipWave)),
    During(1200, 1250, Calls(kHoverShipWave)),
    During(1350, 1400, Calls(kHoverShipWave)),
    EveryFrame(Calls(kWhipShipsMoveDraw)),
    During(250, 300, Calls(kWhipShipsWave)),
    During(700, 750, Calls(kWhipShipsWave)),
    During(1250, 1300, Calls(kWhipShipsWave)),
    EveryFrame(Calls(kDiveShipsMoveDraw)),
    During(1300, 1350, Calls(kDiveShipsWave)),
    During(1070, 1120, Calls(kDiveShipsWave)),
    During(1400, 1480, Calls(kDiveShipsWave)),
};

// The enemy shot groups; the carriers' drops fall twice as fast at the
// hardest difficulty and the bombers' with the extra attacks.
constexpr StageCall kEnemyShots[] = {
    Block(kJetCarrierDropShots),
    {MoveJetCarrierDropShot1, kHard},
    {MoveJetCarrierDropShot2, kHard},
    {MoveJetCarrierDropShot3, kHard},
    Block(kJetBomberDropShots),
    Block(kJetBomberDropShotsMovedAgain),
    Block(kGunshipLeftDropShots),
    Block(kGunshipRightDropShots),
    Block(kCornerDiverDropShots),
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

// Both tables are built from constexpr arrays, so their contents are fixed before the stage runs.
const StepList kSpareStageCEnemies = Steps(kEnemies);
const CallList kSpareStageCEnemyShots = Calls(kEnemyShots);
