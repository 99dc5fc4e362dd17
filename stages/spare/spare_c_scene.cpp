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
constexpr StageCall kJetCarriers[] = {{MoveJetCarrier, kAlways}, {MoveJetCarrier, kAlways}, {DrawJetCarrier, kAlways}};
constexpr StageCall kJetCarrierWave[] = {
    {SpawnJetCarrier, kAlways},
    {FireJetCarrierDropShot1, kAlways},
    {FireJetCarrierDropShot2, kAlways},
    {FireJetCarrierDropShot3, kAlways},
};
constexpr StageCall kJetBombers[] = {{MoveJetBomber, kAlways}, {MoveJetBomber, kAlways}, {DrawJetBomber, kAlways}};
constexpr StageCall kJetBomberWave[] = {
    {SpawnJetBomber, kAlways},         {FireJetBomberDropShot1, kAlways}, {FireJetBomberDropShot2, kAlways},
    {FireJetBomberDropShot3, kAlways}, {FireJetBomberDropShot4, kAlways}, {FireJetBomberDropShot5, kAlways},
};
constexpr StageCall kGunshipsLeft[] = {{MoveGunshipLeft, kAlways}, {DrawGunshipLeft, kAlways}};
constexpr StageCall kGunshipLeftWave[] = {
    {SpawnGunshipLeft, kAlways},         {FireGunshipLeftDropShot1, kAlways}, {FireGunshipLeftDropShot2, kAlways},
    {FireGunshipLeftDropShot3, kAlways}, {FireGunshipLeftDropShot4, kAlways}, {FireGunshipLeftDropShot5, kAlways},
};
constexpr StageCall kGunshipsRight[] = {{MoveGunshipRight, kAlways}, {DrawGunshipRight, kAlways}};
constexpr StageCall kGunshipRightWave[] = {
    {SpawnGunshipRight, kAlways},         {FireGunshipRightDropShot1, kAlways}, {FireGunshipRightDropShot2, kAlways},
    {FireGunshipRightDropShot3, kAlways}, {FireGunshipRightDropShot4, kAlways}, {FireGunshipRightDropShot5, kAlways},
};
constexpr StageCall kCornerDiversLeft[] = {{MoveCornerDiverLeft, kAlways}, {DrawCornerDiverLeft, kAlways}};
constexpr StageCall kCornerDiverLeftWave[] = {{SpawnCornerDiverLeft, kAlways}, {FireCornerDiverLeftDropShot1, kAlways}};
constexpr StageCall kCornerDiversRight[] = {{MoveCornerDiverRight, kAlways}, {DrawCornerDiverRight, kAlways}};
constexpr StageCall kCornerDiverRightWave[] = {{SpawnCornerDiverRight, kAlways},
                                               {FireCornerDiverRightDropShot1, kAlways}};
constexpr StageCall kCruiserA[] = {{MoveCruiserA, kAlways}, {DrawCruiserA, kAlways}};
constexpr StageCall kCruiserAWave[] = {
    {SpawnCruiserA, kAlways},
    {ScheduleCruiserAAimedFan4, kAlways},
    {ScheduleCruiserAAimedFan5, kExtra},
    {ScheduleCruiserAAimedFan6, kExtra},
};
constexpr StageCall kHoverShips[] = {{MoveHoverShipLeft, kAlways},
                                     {DrawHoverShipLeft, kAlways},
                                     {MoveHoverShipRight, kAlways},
                                     {DrawHoverShipRight, kAlways}};
constexpr StageCall kHoverShipWave[] = {{SpawnHoverShipLeft, kAlways}, {SpawnHoverShipRight, kAlways}};
constexpr StageCall kWhipShips[] = {{MoveWhipShipLeft, kAlways},
                                    {DrawWhipShipLeft, kAlways},
                                    {MoveWhipShipRight, kAlways},
                                    {DrawWhipShipRight, kAlways}};
constexpr StageCall kWhipShipWave[] = {{SpawnWhipShipLeft, kAlways}, {SpawnWhipShipRight, kAlways}};
constexpr StageCall kDiveShips[] = {{MoveDiveShipLeft, kAlways},
                                    {DrawDiveShipLeft, kAlways},
                                    {MoveDiveShipRight, kAlways},
                                    {DrawDiveShipRight, kAlways}};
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
    {MoveAltBoss5ArcVolley4, kAlways},   {DrawAltBoss5ArcVolley4, kAlways},   {MoveAltBoss5ArcVolley5, kAlways},
    {DrawAltBoss5ArcVolley5, kAlways},   {MoveAltBoss5ArcVolley2, kAlways},   {DrawAltBoss5ArcVolley2, kAlways},
    {MoveAltBoss5ArcVolley3, kAlways},   {DrawAltBoss5ArcVolley3, kAlways},   {MoveAltBoss5ArcVolley1, kAlways},
    {DrawAltBoss5ArcVolley1, kAlways},   {MoveBoss5AimedRing5, kAlways},      {DrawBoss5AimedRing5, kAlways},
    {MoveAltBoss5SmallSpread1, kAlways}, {DrawAltBoss5SmallSpread1, kAlways}, {MoveAltBoss5SmallSpread2, kAlways},
    {DrawAltBoss5SmallSpread2, kAlways}, {MoveAltBoss5SmallSpread3, kAlways}, {DrawAltBoss5SmallSpread3, kAlways},
    {MoveAltBoss5SmallSpread4, kAlways}, {DrawAltBoss5SmallSpread4, kAlways}, {MoveAltBoss5SmallSpread5, kAlways},
    {DrawAltBoss5SmallSpread5, kAlways}, {MoveAltBoss5SmallSpread6, kAlways}, {DrawAltBoss5SmallSpread6, kAlways},
    {MoveAltBoss5SmallSpread7, kAlways}, {DrawAltBoss5SmallSpread7, kAlways}, {MoveAltBoss5SmallSpread8, kAlways},
    {DrawAltBoss5SmallSpread8, kAlways}, {MoveAltBoss5SmallSpread9, kAlways}, {DrawAltBoss5SmallSpread9, kAlways},
};

// The enemy shot groups; the carriers' drops fall twice as fast at the
// hardest difficulty and the bombers' with the extra attacks.
constexpr StageCall kEnemyShots[] = {
    {MoveJetCarrierDropShot1, kAlways},       {DrawJetCarrierDropShot1, kAlways},
    {MoveJetCarrierDropShot2, kAlways},       {DrawJetCarrierDropShot2, kAlways},
    {MoveJetCarrierDropShot3, kAlways},       {DrawJetCarrierDropShot3, kAlways},
    {MoveJetCarrierDropShot1, kHardest},      {MoveJetCarrierDropShot2, kHardest},
    {MoveJetCarrierDropShot3, kHardest},      {MoveJetBomberDropShot1, kAlways},
    {DrawJetBomberDropShot1, kAlways},        {MoveJetBomberDropShot2, kAlways},
    {DrawJetBomberDropShot2, kAlways},        {MoveJetBomberDropShot3, kAlways},
    {DrawJetBomberDropShot3, kAlways},        {MoveJetBomberDropShot4, kAlways},
    {DrawJetBomberDropShot4, kAlways},        {MoveJetBomberDropShot5, kAlways},
    {DrawJetBomberDropShot5, kAlways},        {MoveJetBomberDropShot1, kExtra},
    {MoveJetBomberDropShot2, kExtra},         {MoveJetBomberDropShot3, kExtra},
    {MoveJetBomberDropShot4, kExtra},         {MoveJetBomberDropShot5, kExtra},
    {MoveGunshipLeftDropShot1, kAlways},      {DrawGunshipLeftDropShot1, kAlways},
    {MoveGunshipLeftDropShot2, kAlways},      {DrawGunshipLeftDropShot2, kAlways},
    {MoveGunshipLeftDropShot3, kAlways},      {DrawGunshipLeftDropShot3, kAlways},
    {MoveGunshipLeftDropShot4, kAlways},      {DrawGunshipLeftDropShot4, kAlways},
    {MoveGunshipLeftDropShot5, kAlways},      {DrawGunshipLeftDropShot5, kAlways},
    {MoveGunshipRightDropShot1, kAlways},     {DrawGunshipRightDropShot1, kAlways},
    {MoveGunshipRightDropShot2, kAlways},     {DrawGunshipRightDropShot2, kAlways},
    {MoveGunshipRightDropShot3, kAlways},     {DrawGunshipRightDropShot3, kAlways},
    {MoveGunshipRightDropShot4, kAlways},     {DrawGunshipRightDropShot4, kAlways},
    {MoveGunshipRightDropShot5, kAlways},     {DrawGunshipRightDropShot5, kAlways},
    {MoveCornerDiverLeftDropShot1, kAlways},  {DrawCornerDiverLeftDropShot1, kAlways},
    {MoveCornerDiverLeftDropShot2, kAlways},  {DrawCornerDiverLeftDropShot2, kAlways},
    {MoveCornerDiverLeftDropShot3, kAlways},  {DrawCornerDiverLeftDropShot3, kAlways},
    {MoveCornerDiverLeftDropShot4, kAlways},  {DrawCornerDiverLeftDropShot4, kAlways},
    {MoveCornerDiverLeftDropShot5, kAlways},  {DrawCornerDiverLeftDropShot5, kAlways},
    {MoveCornerDiverRightDropShot1, kAlways}, {DrawCornerDiverRightDropShot1, kAlways},
    {MoveCornerDiverRightDropShot2, kAlways}, {DrawCornerDiverRightDropShot2, kAlways},
    {MoveCornerDiverRightDropShot3, kAlways}, {DrawCornerDiverRightDropShot3, kAlways},
    {MoveCornerDiverRightDropShot4, kAlways}, {DrawCornerDiverRightDropShot4, kAlways},
    {MoveCornerDiverRightDropShot5, kAlways}, {DrawCornerDiverRightDropShot5, kAlways},
    {MoveHoverShipLeftQuadDrop1, kAlways},    {DrawHoverShipLeftQuadDrop1, kAlways},
    {MoveHoverShipRightQuadDrop1, kAlways},   {DrawHoverShipRightQuadDrop1, kAlways},
    {MoveWhipShipLeftQuadDrop1, kAlways},     {DrawWhipShipLeftQuadDrop1, kAlways},
    {MoveWhipShipRightQuadDrop1, kAlways},    {DrawWhipShipRightQuadDrop1, kAlways},
    {MoveDiveShipLeftSpreadDrop1, kAlways},   {DrawDiveShipLeftSpreadDrop1, kAlways},
    {MoveDiveShipRightSpreadDrop1, kAlways},  {DrawDiveShipRightSpreadDrop1, kAlways},
    {MoveCruiserAAimedFan5, kExtra},          {DrawCruiserAAimedFan5, kExtra},
    {MoveCruiserAAimedFan6, kExtra},          {DrawCruiserAAimedFan6, kExtra},
    {MoveCruiserAAimedFan4, kNoExtra},        {DrawCruiserAAimedFan4, kNoExtra},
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
