#include "stages/spare/spare_b_scene.h"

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
#include "game/backdrop.h"
#include "game/score.h"
#include "player/boss_lasers.h"
#include "player/enemy_lasers.h"
#include "player/missiles.h"
#include "stages/spare/alt_boss4_beams.h"
#include "stages/spare/alt_boss4_body.h"
#include "stages/spare/alt_boss4_drops.h"
#include "stages/spare/alt_boss4_ring.h"
#include "stages/spare/alt_boss4_spreads.h"
#include "stages/stage_frame.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kNoExtra = PlayCondition::kExtraAttacksNot1;
constexpr PlayCondition kHard = PlayCondition::kDifficultyNot1;
constexpr PlayCondition kHardOrExtra = PlayCondition::kDifficulty2OrExtra;

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollSwayBackdropA)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(180, 180)};

// The boss's attack windows, on its counter; the beams come in pairs, one
// from each gun.
constexpr StageCall kBeams12[] = {{FireAltBoss4AimedBeam1, kAlways}, {FireAltBoss4AimedBeam2, kAlways}};
constexpr StageCall kBeams34[] = {{FireAltBoss4AimedBeam3, kAlways}, {FireAltBoss4AimedBeam4, kAlways}};
constexpr StageCall kBeams56[] = {{FireAltBoss4AimedBeam5, kAlways}, {FireAltBoss4AimedBeam6, kAlways}};
constexpr StageCall kVolley1[] = {{ScheduleAltBoss4ArcVolley1, kAlways}};
constexpr StageCall kVolleys23[] = {{ScheduleAltBoss4ArcVolley2, kAlways}, {ScheduleAltBoss4ArcVolley3, kAlways}};
constexpr StageCall kVolleys45[] = {{ScheduleAltBoss4ArcVolley4, kAlways}, {ScheduleAltBoss4ArcVolley5, kAlways}};
constexpr StageCall kWideVolleys[] = {{ScheduleAltBoss4WideArcVolleyLeft, kAlways},
                                      {ScheduleAltBoss4WideArcVolleyRight, kAlways}};
constexpr StageCall kTwins[] = {{ScheduleAltBoss4TwinDropInner, kAlways}, {ScheduleAltBoss4TwinDropOuter, kAlways}};
constexpr StageCall kRing[] = {{ScheduleAltBoss4AimedRing, kAlways}};
constexpr AttackWindow kAttacks[] = {
    {30, 100, Calls(kBeams12)},     {100, 150, Calls(kVolley1)},     {0, 170, Calls(kTwins)},
    {200, 300, Calls(kBeams12)},    {220, 320, Calls(kBeams34)},     {240, 340, Calls(kBeams56)},
    {360, 500, Calls(kBeams12)},    {370, 510, Calls(kBeams34)},     {380, 520, Calls(kBeams56)},
    {450, 600, Calls(kRing)},       {400, 600, Calls(kWideVolleys)}, {600, 950, Calls(kTwins)},
    {650, 900, Calls(kVolleys45)},  {700, 900, Calls(kVolley1)},     {800, 950, Calls(kVolleys23)},
    {900, 1300, Calls(kBeams12)},   {910, 1310, Calls(kBeams34)},    {920, 1320, Calls(kBeams56)},
    {950, 1500, Calls(kVolleys45)}, {1100, 1500, Calls(kVolleys23)}, {1450, 1550, Calls(kTwins)},
    {1150, 1600, Calls(kRing)},
};

// Every kind of the stage is moved and drawn on every frame; the risers, lane
// divers and hover ships are never sent here.
constexpr StageCall kKinds[] = {
    {MoveRiserSmall, kAlways},
    {DrawRiserSmall, kAlways},
    {MoveRiserLarge, kAlways},
    {DrawRiserLarge, kAlways},
    {MoveJetDropper, kAlways},
    {MoveJetDropper, kAlways},
    {DrawJetDropper, kAlways},
    {MoveSideDiverLeft, kAlways},
    {DrawSideDiverLeft, kAlways},
    {MoveSideDiverRight, kAlways},
    {DrawSideDiverRight, kAlways},
    {MoveLockSquadronTopLeft, kAlways},
    {DrawLockSquadronTopLeft, kAlways},
    {MoveLockSquadronTopRight, kAlways},
    {DrawLockSquadronTopRight, kAlways},
    {MoveLaneDiverLeft, kAlways},
    {DrawLaneDiverLeft, kAlways},
    {MoveLaneDiverRight, kAlways},
    {DrawLaneDiverRight, kAlways},
    {MoveDipSquadronLeft, kAlways},
    {DrawDipSquadronLeft, kAlways},
    {MoveDipSquadronRight, kAlways},
    {DrawDipSquadronRight, kAlways},
    {MoveTrackerA, kAlways},
    {DrawTrackerA, kAlways},
    {MoveTrackerB, kAlways},
    {DrawTrackerB, kAlways},
    {MoveSlowDropper, kAlways},
    {DrawSlowDropper, kAlways},
    {MoveHoverShipLeft, kAlways},
    {DrawHoverShipLeft, kAlways},
    {MoveHoverShipRight, kAlways},
    {DrawHoverShipRight, kAlways},
    {MoveDiagonalSquadronLeft, kAlways},
    {DrawDiagonalSquadronLeft, kAlways},
    {MoveDiagonalSquadronRight, kAlways},
    {DrawDiagonalSquadronRight, kAlways},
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
    {MoveCrosserLeft, kAlways}, {DrawCrosserLeft, kAlways}, {MoveCrosserRight, kAlways}, {DrawCrosserRight, kAlways}};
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
    {MoveSweeperLeft, kAlways}, {DrawSweeperLeft, kAlways}, {MoveSweeperRight, kAlways}, {DrawSweeperRight, kAlways}};
constexpr StageCall kSweeperWave[] = {
    {SpawnSweeperLeft, kAlways},           {FireSweeperLeftAimedShot1, kAlways}, {FireSweeperLeftDropShot1, kExtra},
    {FireSweeperLeftDropShot2, kExtra},    {FireSweeperLeftDropShot3, kAlways},  {SpawnSweeperRight, kAlways},
    {FireSweeperRightAimedShot1, kAlways}, {FireSweeperRightDropShot1, kExtra},  {FireSweeperRightDropShot2, kAlways},
    {FireSweeperRightDropShot3, kExtra},
};
constexpr StageCall kCruiserB[] = {{MoveCruiserB, kAlways}, {DrawCruiserB, kAlways}};
constexpr StageCall kCruiserBWave[] = {
    {SpawnCruiserB, kAlways},
    {ScheduleCruiserBAimedFan1, kExtra},
    {ScheduleCruiserBTwinDrop1, kHardOrExtra},
    {ScheduleCruiserBSplitDrop1, kExtra},
    {ScheduleCruiserBAimedRing1, kExtra},
};
constexpr StageCall kCruiserA[] = {{MoveCruiserA, kAlways}, {DrawCruiserA, kAlways}};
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

constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The boss's patterns; its small spreads are moved and drawn but never armed
// here.
constexpr StageCall kBossShots[] = {
    {MoveAltBoss4ArcVolley4, kAlways},         {DrawAltBoss4ArcVolley4, kAlways},
    {MoveAltBoss4ArcVolley5, kAlways},         {DrawAltBoss4ArcVolley5, kAlways},
    {MoveAltBoss4ArcVolley2, kAlways},         {DrawAltBoss4ArcVolley2, kAlways},
    {MoveAltBoss4ArcVolley3, kAlways},         {DrawAltBoss4ArcVolley3, kAlways},
    {MoveAltBoss4WideArcVolleyLeft, kAlways},  {DrawAltBoss4WideArcVolleyLeft, kAlways},
    {MoveAltBoss4WideArcVolleyRight, kAlways}, {DrawAltBoss4WideArcVolleyRight, kAlways},
    {MoveAltBoss4ArcVolley1, kAlways},         {DrawAltBoss4ArcVolley1, kAlways},
    {MoveAltBoss4AimedBeam1, kAlways},         {DrawAltBoss4AimedBeam1, kAlways},
    {MoveAltBoss4AimedBeam2, kAlways},         {DrawAltBoss4AimedBeam2, kAlways},
    {MoveAltBoss4AimedBeam3, kAlways},         {DrawAltBoss4AimedBeam3, kAlways},
    {MoveAltBoss4AimedBeam4, kAlways},         {DrawAltBoss4AimedBeam4, kAlways},
    {MoveAltBoss4AimedBeam5, kAlways},         {DrawAltBoss4AimedBeam5, kAlways},
    {MoveAltBoss4AimedBeam6, kAlways},         {DrawAltBoss4AimedBeam6, kAlways},
    {MoveAltBoss4AimedRing, kAlways},          {DrawAltBoss4AimedRing, kAlways},
    {MoveAltBoss4SmallSpread1, kAlways},       {DrawAltBoss4SmallSpread1, kAlways},
    {MoveAltBoss4SmallSpread2, kAlways},       {DrawAltBoss4SmallSpread2, kAlways},
    {MoveAltBoss4SmallSpread3, kAlways},       {DrawAltBoss4SmallSpread3, kAlways},
    {MoveAltBoss4SmallSpread4, kAlways},       {DrawAltBoss4SmallSpread4, kAlways},
    {MoveAltBoss4SmallSpread5, kAlways},       {DrawAltBoss4SmallSpread5, kAlways},
    {MoveAltBoss4SmallSpread6, kAlways},       {DrawAltBoss4SmallSpread6, kAlways},
    {MoveAltBoss4SmallSpread7, kAlways},       {DrawAltBoss4SmallSpread7, kAlways},
    {MoveAltBoss4SmallSpread8, kAlways},       {DrawAltBoss4SmallSpread8, kAlways},
    {MoveAltBoss4SmallSpread9, kAlways},       {DrawAltBoss4SmallSpread9, kAlways},
    {MoveAltBoss4TwinDropInner, kAlways},      {DrawAltBoss4TwinDropInner, kAlways},
    {MoveAltBoss4TwinDropOuter, kAlways},      {DrawAltBoss4TwinDropOuter, kAlways},
};

// The enemy shot groups. The sweepers' aimed shots and the cruiser B ring are
// fired but never moved or drawn here; the hover ships' quad drops are moved
// and drawn twice a frame, and once more with the extra attacks.
constexpr StageCall kEnemyShots[] = {
    {MoveLaneDiverLeftAimedShot1, kAlways},
    {DrawLaneDiverLeftAimedShot1, kAlways},
    {MoveLaneDiverRightAimedShot1, kAlways},
    {DrawLaneDiverRightAimedShot1, kAlways},
    {MoveTrackerAAimedShot1, kAlways},
    {DrawTrackerAAimedShot1, kAlways},
    {MoveTrackerBAimedShot1, kAlways},
    {DrawTrackerBAimedShot1, kAlways},
    {MoveSlowDropperAimedShot1, kAlways},
    {DrawSlowDropperAimedShot1, kAlways},
    {MoveCrosserLeftDropShot1, kAlways},
    {DrawCrosserLeftDropShot1, kAlways},
    {MoveCrosserLeftDropShot2, kAlways},
    {DrawCrosserLeftDropShot2, kAlways},
    {MoveCrosserLeftDropShot3, kAlways},
    {DrawCrosserLeftDropShot3, kAlways},
    {MoveCrosserLeftAimedStream1, kAlways},
    {DrawCrosserLeftAimedStream1, kAlways},
    {MoveCrosserRightDropShot1, kAlways},
    {DrawCrosserRightDropShot1, kAlways},
    {MoveCrosserRightDropShot2, kAlways},
    {DrawCrosserRightDropShot2, kAlways},
    {MoveCrosserRightDropShot3, kAlways},
    {DrawCrosserRightDropShot3, kAlways},
    {MoveCrosserRightAimedStream1, kAlways},
    {DrawCrosserRightAimedStream1, kAlways},
    {MoveSweeperLeftDropShot1, kAlways},
    {DrawSweeperLeftDropShot1, kAlways},
    {MoveSweeperLeftDropShot2, kAlways},
    {DrawSweeperLeftDropShot2, kAlways},
    {MoveSweeperLeftDropShot3, kAlways},
    {DrawSweeperLeftDropShot3, kAlways},
    {MoveSweeperRightDropShot1, kAlways},
    {DrawSweeperRightDropShot1, kAlways},
    {MoveSweeperRightDropShot2, kAlways},
    {DrawSweeperRightDropShot2, kAlways},
    {MoveSweeperRightDropShot3, kAlways},
    {DrawSweeperRightDropShot3, kAlways},
    {MoveDipSquadronLeftAimedShot1, kAlways},
    {DrawDipSquadronLeftAimedShot1, kAlways},
    {MoveDipSquadronRightAimedShot1, kAlways},
    {DrawDipSquadronRightAimedShot1, kAlways},
    {MoveLockSquadronTopLeftAimedStream1, kAlways},
    {DrawLockSquadronTopLeftAimedStream1, kAlways},
    {MoveLockSquadronTopLeftAimedStream2, kAlways},
    {DrawLockSquadronTopLeftAimedStream2, kAlways},
    {MoveLockSquadronTopRightAimedStream1, kAlways},
    {DrawLockSquadronTopRightAimedStream1, kAlways},
    {MoveLockSquadronTopRightAimedStream2, kAlways},
    {DrawLockSquadronTopRightAimedStream2, kAlways},
    {MoveDiagonalSquadronLeftDropShot1, kAlways},
    {DrawDiagonalSquadronLeftDropShot1, kAlways},
    {MoveDiagonalSquadronLeftDropShot2, kAlways},
    {DrawDiagonalSquadronLeftDropShot2, kAlways},
    {MoveDiagonalSquadronLeftDropShot3, kAlways},
    {DrawDiagonalSquadronLeftDropShot3, kAlways},
    {MoveDiagonalSquadronLeftDropShot4, kAlways},
    {DrawDiagonalSquadronLeftDropShot4, kAlways},
    {MoveDiagonalSquadronRightDropShot1, kAlways},
    {DrawDiagonalSquadronRightDropShot1, kAlways},
    {MoveDiagonalSquadronRightDropShot2, kAlways},
    {DrawDiagonalSquadronRightDropShot2, kAlways},
    {MoveDiagonalSquadronRightDropShot3, kAlways},
    {DrawDiagonalSquadronRightDropShot3, kAlways},
    {MoveDiagonalSquadronRightDropShot4, kAlways},
    {DrawDiagonalSquadronRightDropShot4, kAlways},
    {MoveCruiserBAimedFan1, kAlways},
    {DrawCruiserBAimedFan1, kAlways},
    {MoveHoverShipLeftQuadDrop1, kAlways},
    {DrawHoverShipLeftQuadDrop1, kAlways},
    {MoveHoverShipRightQuadDrop1, kAlways},
    {DrawHoverShipRightQuadDrop1, kAlways},
    {MoveCruiserAAimedFan1, kAlways},
    {DrawCruiserAAimedFan1, kAlways},
    {MoveCruiserAAimedFan2, kAlways},
    {DrawCruiserAAimedFan2, kAlways},
    {MoveCruiserAAimedFan3, kAlways},
    {DrawCruiserAAimedFan3, kAlways},
    {MoveCruiserAAimedFan4, kExtra},
    {DrawCruiserAAimedFan4, kExtra},
    {MoveHoverShipLeftQuadDrop1, kExtra},
    {MoveHoverShipRightQuadDrop1, kExtra},
    {MoveLaneDiverLeftAimedShot1, kHard},
    {MoveLaneDiverRightAimedShot1, kHard},
    {MoveTrackerAAimedShot1, kHard},
    {MoveHoverShipLeftQuadDrop1, kAlways},
    {DrawHoverShipLeftQuadDrop1, kAlways},
    {MoveHoverShipRightQuadDrop1, kAlways},
    {DrawHoverShipRightQuadDrop1, kAlways},
    {MoveDiveShipLeftSpreadDrop1, kAlways},
    {DrawDiveShipLeftSpreadDrop1, kAlways},
    {MoveDiveShipRightSpreadDrop1, kAlways},
    {DrawDiveShipRightSpreadDrop1, kAlways},
    {MoveSquadronTopLeftAimedStream1, kAlways},
    {DrawSquadronTopLeftAimedStream1, kAlways},
    {MoveSquadronTopLeftAimedStream2, kAlways},
    {DrawSquadronTopLeftAimedStream2, kAlways},
    {MoveSquadronTopRightAimedStream1, kAlways},
    {DrawSquadronTopRightAimedStream1, kAlways},
    {MoveSquadronTopRightAimedStream2, kAlways},
    {DrawSquadronTopRightAimedStream2, kAlways},
    {MoveSquadronBottomLeftAimedStream1, kAlways},
    {DrawSquadronBottomLeftAimedStream1, kAlways},
    {MoveSquadronBottomLeftAimedStream2, kAlways},
    {DrawSquadronBottomLeftAimedStream2, kAlways},
    {MoveSquadronBottomRightAimedStream1, kAlways},
    {DrawSquadronBottomRightAimedStream1, kAlways},
    {MoveSquadronBottomRightAimedStream2, kAlways},
    {DrawSquadronBottomRightAimedStream2, kAlways},
    {MoveCruiserAAimedFan5, kExtra},
    {DrawCruiserAAimedFan5, kExtra},
    {MoveCruiserAAimedFan6, kExtra},
    {DrawCruiserAAimedFan6, kExtra},
    {MoveCruiserAAimedFan4, kNoExtra},
    {DrawCruiserAAimedFan4, kNoExtra},
    {MoveCruiserATwinDrop1, kNoExtra},
    {DrawCruiserATwinDrop1, kNoExtra},
    {MoveCruiserASplitDrop1, kNoExtra},
    {DrawCruiserASplitDrop1, kNoExtra},
    {MoveCruiserBTwinDrop1, kAlways},
    {DrawCruiserBTwinDrop1, kAlways},
    {MoveCruiserBSplitDrop1, kAlways},
    {DrawCruiserBSplitDrop1, kAlways},
    {MoveHeavyHoverShipSpreadDrop1, kAlways},
    {DrawHeavyHoverShipSpreadDrop1, kAlways},
};

// After the player's shots: the homing weapons that can fly here.
constexpr StageCall kHoming[] = {
    {MoveHomingLaserAtRiserSmall, kAlways},
    {MoveHomingLaserAtRiserLarge, kAlways},
    {MoveMissilesAtCrosserLeft, kAlways},
    {MoveMissilesAtCrosserRight, kAlways},
    {MoveMissilesAtSweeperLeft, kAlways},
    {MoveMissilesAtSweeperRight, kAlways},
    {MoveHomingLaserAtCornerDiverLeft, kAlways},
    {MoveHomingLaserAtCornerDiverRight, kAlways},
    {MoveHomingLaserAtLockSquadronTopLeft, kAlways},
    {MoveHomingLaserAtLockSquadronTopRight, kAlways},
    {MoveHomingLaserAtLockSquadronBottomLeft, kAlways},
    {MoveHomingLaserAtLockSquadronBottomRight, kAlways},
    {MoveLeftHomingLaserAtAltBoss4, kAlways},
    {MoveRightHomingLaserAtAltBoss4, kAlways},
};

}  // namespace

const StageRow kSpareStageB = {
    -1,         // no scene number selects it
    "XQ5.MID",  // music, from the program's own folder
    13,         // stage-clock units per second
    false,      // no first-frame set-up
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    // Boss: its window, attacks below 1380 hit points with the counter
    // wrapping at 1610 at every level, forced end from T 11000.
    {&kAltBoss4Info,
     {1250, 11100},
     MoveAltBoss4,
     DrawAltBoss4,
     1380,
     1610,
     1610,
     Attacks(kAttacks),
     {11000, 11100},
     RunAltBoss4Defeat},
    Steps(kEnemies),
    Windows(kPowerUpWindows),
    false,  // the power-up is drawn before it moves
    Calls(kBossShots),
    Calls(kEnemyShots),
    false,  // no side panels
    false,  // the bomb's schedule runs whenever a bomb is active
    Calls(kHoming),
    true,  // lock-on block
    MusicStart::kOnSceneChange,
    true,   // special burst
    false,  // boss shots over the ship
};

void RunSpareStageB() { RunStageFrame(kSpareStageB); }
