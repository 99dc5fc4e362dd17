#include "stages/spare/spare_c_scene.h"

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
#include "game/backdrop.h"
#include "game/score.h"
#include "player/boss_lasers.h"
#include "player/enemy_lasers.h"
#include "player/missiles.h"
#include "stages/spare/alt_boss5_body.h"
#include "stages/spare/alt_boss5_spreads.h"
#include "stages/spare/alt_boss5_volleys.h"
#include "stages/stage5/boss5_aimed.h"
#include "stages/stage_frame.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kNoExtra = PlayCondition::kExtraAttacksNot1;
constexpr PlayCondition kHardest = PlayCondition::kDifficulty2;

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(300, 300)};

// The boss's attack windows, on its counter; it borrows the stage-5 boss's
// fifth aimed ring. At 800 the two volley windows meet, and volleys 4 and 5
// are scheduled twice in that frame; the windows ending at 1220 end in effect
// there, where the counter wraps.
constexpr StageCall kVolleys45[] = {{ScheduleAltBoss5ArcVolley4, kAlways}, {ScheduleAltBoss5ArcVolley5, kAlways}};
constexpr StageCall kVolleys23[] = {{ScheduleAltBoss5ArcVolley2, kAlways}, {ScheduleAltBoss5ArcVolley3, kAlways}};
constexpr StageCall kVolley1[] = {{ScheduleAltBoss5ArcVolley1, kAlways}};
constexpr StageCall kRing[] = {{ScheduleBoss5AimedRing5, kAlways}};
constexpr StageCall kSpreads[] = {
    {FireAltBoss5SmallSpread1, kAlways}, {FireAltBoss5SmallSpread2, kAlways}, {FireAltBoss5SmallSpread3, kAlways},
    {FireAltBoss5SmallSpread4, kAlways}, {FireAltBoss5SmallSpread5, kAlways}, {FireAltBoss5SmallSpread6, kAlways},
    {FireAltBoss5SmallSpread7, kAlways}, {FireAltBoss5SmallSpread8, kAlways}, {FireAltBoss5SmallSpread9, kAlways},
};
constexpr StageCall kRingAndVolleys45[] = {
    {ScheduleBoss5AimedRing5, kAlways}, {ScheduleAltBoss5ArcVolley4, kAlways}, {ScheduleAltBoss5ArcVolley5, kAlways}};
constexpr StageCall kVolleys4523[] = {
    {ScheduleAltBoss5ArcVolley4, kAlways},
    {ScheduleAltBoss5ArcVolley5, kAlways},
    {ScheduleAltBoss5ArcVolley2, kAlways},
    {ScheduleAltBoss5ArcVolley3, kAlways},
};
constexpr AttackWindow kAttacks[] = {
    {20, 80, Calls(kVolleys45)},          {80, 160, Calls(kVolleys23)},
    {160, 260, Calls(kVolley1)},          {260, 360, Calls(kRing)},
    {360, 460, Calls(kVolley1)},          {390, 460, Calls(kSpreads)},
    {460, 800, Calls(kRingAndVolleys45)}, {800, 1220, Calls(kVolleys4523)},
    {1000, 1050, Calls(kRing)},           {1140, 1200, Calls(kSpreads)},
};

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

constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The boss's patterns, drawn under the enemies and the ship in this stage.
constexpr StageCall kBossShots[] = {
    MoveDraw(MoveAltBoss5ArcVolley4, DrawAltBoss5ArcVolley4),
    MoveDraw(MoveAltBoss5ArcVolley5, DrawAltBoss5ArcVolley5),
    MoveDraw(MoveAltBoss5ArcVolley2, DrawAltBoss5ArcVolley2),
    MoveDraw(MoveAltBoss5ArcVolley3, DrawAltBoss5ArcVolley3),
    MoveDraw(MoveAltBoss5ArcVolley1, DrawAltBoss5ArcVolley1),
    MoveDraw(MoveBoss5AimedRing5, DrawBoss5AimedRing5),
    MoveDraw(MoveAltBoss5SmallSpread1, DrawAltBoss5SmallSpread1),
    MoveDraw(MoveAltBoss5SmallSpread2, DrawAltBoss5SmallSpread2),
    MoveDraw(MoveAltBoss5SmallSpread3, DrawAltBoss5SmallSpread3),
    MoveDraw(MoveAltBoss5SmallSpread4, DrawAltBoss5SmallSpread4),
    MoveDraw(MoveAltBoss5SmallSpread5, DrawAltBoss5SmallSpread5),
    MoveDraw(MoveAltBoss5SmallSpread6, DrawAltBoss5SmallSpread6),
    MoveDraw(MoveAltBoss5SmallSpread7, DrawAltBoss5SmallSpread7),
    MoveDraw(MoveAltBoss5SmallSpread8, DrawAltBoss5SmallSpread8),
    MoveDraw(MoveAltBoss5SmallSpread9, DrawAltBoss5SmallSpread9),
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

// After the player's shots: the homing weapons that can fly here.
constexpr StageCall kHoming[] = {
    {MoveMissilesAtCrosserLeft, kAlways},        {MoveMissilesAtCrosserRight, kAlways},
    {MoveMissilesAtSweeperLeft, kAlways},        {MoveMissilesAtSweeperRight, kAlways},
    {MoveHomingLaserAtCornerDiverLeft, kAlways}, {MoveHomingLaserAtCornerDiverRight, kAlways},
    {MoveLeftHomingLaserAtAltBoss5, kAlways},    {MoveRightHomingLaserAtAltBoss5, kAlways},
};

}  // namespace

const StageRow kSpareStageC = {
    -1,       // no scene number selects it
    nullptr,  // no music
    20,       // stage-clock units per second
    false,    // no first-frame set-up
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    // Boss: its window, attacks below 1200 hit points with the counter
    // wrapping at 1220 at every level, forced end from T 11000.
    {&kAltBoss5Info,
     {1800, 11100},
     MoveAltBoss5,
     DrawAltBoss5,
     1200,
     1220,
     1220,
     Attacks(kAttacks),
     {11000, 11100},
     RunAltBoss5Defeat},
    Steps(kEnemies),
    Windows(kPowerUpWindows),
    false,  // the power-up is drawn before it moves
    Calls(kBossShots),
    Calls(kEnemyShots),
    false,  // no side panels
    false,  // the bomb's schedule runs whenever a bomb is active
    Calls(kHoming),
    true,  // lock-on block
    MusicStart::kSilent,
    true,  // special burst
    true,  // boss shots under the enemies and the ship
};

void RunSpareStageC() { RunStageFrame(kSpareStageC); }
