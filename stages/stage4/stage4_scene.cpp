#include "stages/stage4/stage4_scene.h"

#include "enemies/kinds/crosser_left_shots.h"
#include "enemies/kinds/crosser_right_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/slow_dropper_shots.h"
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
#include "stages/stage4/boss4_aimed.h"
#include "stages/stage4/boss4_arm_strikes.h"
#include "stages/stage4/boss4_body.h"
#include "stages/stage4/boss4_curve_streams.h"
#include "stages/stage4/boss4_drops.h"
#include "stages/stage4/boss4_spreads.h"
#include "stages/stage4/boss4_whips.h"
#include "stages/stage_frame.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kNoExtra = PlayCondition::kExtraAttacksNot1;
constexpr PlayCondition kHard = PlayCondition::kDifficulty2;
constexpr PlayCondition kLevel1 = PlayCondition::kPlayLevel1;
constexpr PlayCondition kLevel2Or3 = PlayCondition::kPlayLevel2Or3;

// In play two strip layers and no star field.
constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer3), Layer(ScrollBackdropLayer1)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(220, 200)};

constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The boss's attack table: the call lists, then the counter windows.
constexpr StageCall kCurveStreams[] = {
    {ScheduleBoss4CurveStream1, kAlways}, {ScheduleBoss4CurveStream2, kAlways}, {ScheduleBoss4CurveStream3, kAlways},
    {ScheduleBoss4CurveStream4, kAlways}, {ScheduleBoss4CurveStream5, kAlways}, {ScheduleBoss4CurveStream6, kAlways},
};
constexpr StageCall kWhips[] = {{FireBoss4Whip1, kAlways}, {FireBoss4Whip2, kAlways}};
constexpr StageCall kArcVolleys2And3[] = {{ScheduleBoss4ArcVolley2, kAlways}, {ScheduleBoss4ArcVolley3, kAlways}};
constexpr StageCall kArcVolley1[] = {{ScheduleBoss4ArcVolley1, kAlways}};
constexpr StageCall kAimedFans1And2[] = {{ScheduleBoss4AimedFan1, kAlways}, {ScheduleBoss4AimedFan2, kAlways}};
constexpr StageCall kArmStrikes[] = {{FireBoss4ArmStrikeLeft, kLevel2Or3}, {FireBoss4ArmStrikeRight, kLevel2Or3}};
constexpr StageCall kAimedFans3And4[] = {{ScheduleBoss4AimedFan3, kAlways}, {ScheduleBoss4AimedFan4, kAlways}};
constexpr StageCall kArcVolleys6And7[] = {{ScheduleBoss4ArcVolley6, kAlways}, {ScheduleBoss4ArcVolley7, kAlways}};
constexpr StageCall kArcVolleys4And5[] = {{ScheduleBoss4ArcVolley4, kAlways}, {ScheduleBoss4ArcVolley5, kAlways}};
constexpr StageCall kLevel1SmallSpreads[] = {
    {FireBoss4SmallSpread1, kLevel1}, {FireBoss4SmallSpread2, kLevel1}, {FireBoss4SmallSpread3, kLevel1},
    {FireBoss4SmallSpread4, kLevel1}, {FireBoss4SmallSpread5, kLevel1}, {FireBoss4SmallSpread6, kLevel1},
    {FireBoss4SmallSpread7, kLevel1}, {FireBoss4SmallSpread8, kLevel1}, {FireBoss4SmallSpread9, kLevel1},
};
constexpr StageCall kLevel1ArcVolleys2And3[] = {{ScheduleBoss4ArcVolley2, kLevel1}, {ScheduleBoss4ArcVolley3, kLevel1}};
constexpr StageCall kLevel1ArcVolley1[] = {{ScheduleBoss4ArcVolley1, kLevel1}};

// Rows in the order they are tested; where two windows of one family meet
// (1200 at level 1) its Schedule runs twice in that frame.
constexpr AttackWindow kBossAttacks[] = {
    {5, 200, Calls(kCurveStreams)},
    {50, 120, Calls(kWhips)},
    {0, 100, Calls(kArcVolleys2And3)},
    {200, 300, Calls(kArcVolley1)},
    {240, 280, Calls(kAimedFans1And2)},
    {300, 600, Calls(kArmStrikes)},
    {600, 700, Calls(kWhips)},
    {500, 700, Calls(kAimedFans3And4)},
    {770, 900, Calls(kArcVolleys6And7)},
    {800, 980, Calls(kArcVolleys4And5)},
    {1000, 1300, Calls(kArmStrikes)},
    {1200, 1300, Calls(kArcVolleys2And3)},
    {300, 500, Calls(kLevel1SmallSpreads)},
    {1020, 1200, Calls(kLevel1SmallSpreads)},
    {1120, 1200, Calls(kLevel1ArcVolleys2And3)},
    {1100, 1200, Calls(kLevel1ArcVolley1)},
    {1300, 1450, Calls(kAimedFans3And4)},
    {1450, 1500, Calls(kAimedFans1And2)},
    {1500, 1750, Calls(kCurveStreams)},
};

// The enemy kinds and their waves, in call order. Each kind moves and draws
// on every frame; its waves call their lists inside their open windows.
constexpr StageCall kCrossers[] = {
    {MoveCrosserLeft, kAlways}, {DrawCrosserLeft, kAlways}, {MoveCrosserRight, kAlways}, {DrawCrosserRight, kAlways}};
constexpr StageCall kCrosserWave[] = {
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
constexpr StageCall kJetBomber[] = {{MoveJetBomber, kAlways}, {DrawJetBomber, kAlways}};
constexpr StageCall kJetBomberWave[] = {
    {SpawnJetBomber, kAlways},           {FireJetBomberDropShot1, kHard},  {FireJetBomberDropShot2, kExtra},
    {FireJetBomberDropShot3, kExtra},    {FireJetBomberDropShot4, kExtra}, {FireJetBomberDropShot5, kExtra},
    {FireJetBomberShotColumn1, kAlways},
};
constexpr StageCall kJetDropper[] = {{MoveJetDropper, kAlways}, {DrawJetDropper, kAlways}};
constexpr StageCall kJetDropperWave[] = {{SpawnJetDropper, kAlways}};
constexpr StageCall kJetCarrier[] = {{MoveJetCarrier, kAlways}, {DrawJetCarrier, kAlways}};
constexpr StageCall kJetCarrierFirstWave[] = {
    {SpawnJetCarrier, kAlways},       {FireJetCarrierShotColumn1, kAlways}, {FireJetCarrierDropShot1, kExtra},
    {FireJetCarrierDropShot2, kHard}, {FireJetCarrierDropShot3, kHard},
};
// The second wave's last two drop shots need no hard play.
constexpr StageCall kJetCarrierSecondWave[] = {
    {SpawnJetCarrier, kAlways},         {FireJetCarrierShotColumn1, kAlways}, {FireJetCarrierDropShot1, kExtra},
    {FireJetCarrierDropShot2, kAlways}, {FireJetCarrierDropShot3, kAlways},
};
// Nothing in this stage spawns them; they still move and draw.
constexpr StageCall kIdleKinds[] = {
    {MoveTrackerA, kAlways}, {DrawTrackerA, kAlways},    {MoveTrackerB, kAlways},
    {DrawTrackerB, kAlways}, {MoveSlowDropper, kAlways}, {DrawSlowDropper, kAlways},
};
constexpr StageCall kCornerDiverLeft[] = {{MoveCornerDiverLeft, kAlways}, {DrawCornerDiverLeft, kAlways}};
constexpr StageCall kCornerDiverLeftWave[] = {{SpawnCornerDiverLeft, kAlways}};
constexpr StageCall kCornerDiverRight[] = {{MoveCornerDiverRight, kAlways}, {DrawCornerDiverRight, kAlways}};
constexpr StageCall kCornerDiverRightWave[] = {{SpawnCornerDiverRight, kAlways}};
constexpr StageCall kCruiserA[] = {{MoveCruiserA, kAlways}, {DrawCruiserA, kAlways}};
constexpr StageCall kCruiserAWave[] = {
    {SpawnCruiserA, kAlways},
    {ScheduleCruiserAAimedFan4, kAlways},
    {ScheduleCruiserAAimedFan1, kAlways},
    {ScheduleCruiserAAimedFan2, kAlways},
    {ScheduleCruiserAAimedFan3, kAlways},
};
constexpr StageCall kCruiserB[] = {{MoveCruiserB, kAlways}, {DrawCruiserB, kAlways}};
constexpr StageCall kCruiserBWave[] = {
    {SpawnCruiserB, kAlways}, {ScheduleCruiserBAimedFan1, kAlways}, {ScheduleCruiserBAimedRing1, kExtra}};
constexpr StageCall kTopLeft[] = {{MoveLockSquadronTopLeft, kAlways}, {DrawLockSquadronTopLeft, kAlways}};
constexpr StageCall kTopLeftWave[] = {{ScheduleLockSquadronTopLeft, kAlways}};
constexpr StageCall kTopRight[] = {{MoveLockSquadronTopRight, kAlways}, {DrawLockSquadronTopRight, kAlways}};
constexpr StageCall kTopRightWave[] = {{ScheduleLockSquadronTopRight, kAlways}};
constexpr StageCall kBottomLeft[] = {{MoveLockSquadronBottomLeft, kAlways}, {DrawLockSquadronBottomLeft, kAlways}};
constexpr StageCall kBottomLeftWave[] = {{ScheduleLockSquadronBottomLeft, kAlways}};
constexpr StageCall kBottomRight[] = {{MoveLockSquadronBottomRight, kAlways}, {DrawLockSquadronBottomRight, kAlways}};
constexpr StageCall kBottomRightWave[] = {{ScheduleLockSquadronBottomRight, kAlways}};

// The squadrons' last two windows meet at 1260, which neither holds.
constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kCrossers)),
    During(600, 680, Calls(kCrosserWave)),
    During(800, 900, Calls(kCrosserWave)),
    During(1000, 1100, Calls(kCrosserWave)),
    EveryFrame(Calls(kSweepers)),
    During(560, 600, Calls(kSweeperWave)),
    During(700, 800, Calls(kSweeperWave)),
    During(1100, 1200, Calls(kSweeperWave)),
    EveryFrame(Calls(kJetBomber)),
    During(500, 600, Calls(kJetBomberWave)),
    EveryFrame(Calls(kJetDropper)),
    During(30, 200, Calls(kJetDropperWave)),
    EveryFrame(Calls(kJetCarrier)),
    During(240, 590, Calls(kJetCarrierFirstWave)),
    During(900, 1200, Calls(kJetCarrierSecondWave)),
    EveryFrame(Calls(kIdleKinds)),
    EveryFrame(Calls(kCornerDiverLeft)),
    During(100, 200, Calls(kCornerDiverLeftWave)),
    During(400, 500, Calls(kCornerDiverLeftWave)),
    During(1180, 1260, Calls(kCornerDiverLeftWave)),
    EveryFrame(Calls(kCornerDiverRight)),
    During(100, 200, Calls(kCornerDiverRightWave)),
    During(400, 500, Calls(kCornerDiverRightWave)),
    During(1180, 1260, Calls(kCornerDiverRightWave)),
    EveryFrame(Calls(kCruiserA)),
    During(600, 800, Calls(kCruiserAWave)),
    EveryFrame(Calls(kCruiserB)),
    During(640, 900, Calls(kCruiserBWave)),
    EveryFrame(Calls(kTopLeft)),
    During(200, 240, Calls(kTopLeftWave)),
    During(400, 480, Calls(kTopLeftWave)),
    During(1150, 1260, Calls(kTopLeftWave)),
    During(1260, 1300, Calls(kTopLeftWave)),
    EveryFrame(Calls(kTopRight)),
    During(240, 280, Calls(kTopRightWave)),
    During(400, 480, Calls(kTopRightWave)),
    During(1150, 1260, Calls(kTopRightWave)),
    During(1260, 1300, Calls(kTopRightWave)),
    EveryFrame(Calls(kBottomLeft)),
    During(280, 320, Calls(kBottomLeftWave)),
    During(400, 480, Calls(kBottomLeftWave)),
    During(640, 680, Calls(kBottomLeftWave)),
    During(1150, 1260, Calls(kBottomLeftWave)),
    During(1260, 1300, Calls(kBottomLeftWave)),
    EveryFrame(Calls(kBottomRight)),
    During(320, 360, Calls(kBottomRightWave)),
    During(400, 480, Calls(kBottomRightWave)),
    During(640, 680, Calls(kBottomRightWave)),
    During(1150, 1260, Calls(kBottomRightWave)),
    During(1260, 1300, Calls(kBottomRightWave)),
};

// The boss's patterns after the ship: the arm strikes (no Move), each
// pattern's Move then Draw, a second Move of some with extra attacks, then
// the whips and the curving streams.
constexpr StageCall kBossShots[] = {
    {DrawBoss4ArmStrikeLeft, kAlways}, {DrawBoss4ArmStrikeRight, kAlways}, {MoveBoss4ArcVolley1, kAlways},
    {DrawBoss4ArcVolley1, kAlways},    {MoveBoss4ArcVolley2, kAlways},     {DrawBoss4ArcVolley2, kAlways},
    {MoveBoss4ArcVolley3, kAlways},    {DrawBoss4ArcVolley3, kAlways},     {MoveBoss4ArcVolley6, kAlways},
    {DrawBoss4ArcVolley6, kAlways},    {MoveBoss4ArcVolley7, kAlways},     {DrawBoss4ArcVolley7, kAlways},
    {MoveBoss4ArcVolley4, kAlways},    {DrawBoss4ArcVolley4, kAlways},     {MoveBoss4ArcVolley5, kAlways},
    {DrawBoss4ArcVolley5, kAlways},    {MoveBoss4AimedFan1, kAlways},      {DrawBoss4AimedFan1, kAlways},
    {MoveBoss4AimedFan2, kAlways},     {DrawBoss4AimedFan2, kAlways},      {MoveBoss4AimedFan3, kAlways},
    {DrawBoss4AimedFan3, kAlways},     {MoveBoss4AimedFan4, kAlways},      {DrawBoss4AimedFan4, kAlways},
    {MoveBoss4SmallSpread1, kAlways},  {DrawBoss4SmallSpread1, kAlways},   {MoveBoss4SmallSpread2, kAlways},
    {DrawBoss4SmallSpread2, kAlways},  {MoveBoss4SmallSpread3, kAlways},   {DrawBoss4SmallSpread3, kAlways},
    {MoveBoss4SmallSpread4, kAlways},  {DrawBoss4SmallSpread4, kAlways},   {MoveBoss4SmallSpread5, kAlways},
    {DrawBoss4SmallSpread5, kAlways},  {MoveBoss4SmallSpread6, kAlways},   {DrawBoss4SmallSpread6, kAlways},
    {MoveBoss4SmallSpread7, kAlways},  {DrawBoss4SmallSpread7, kAlways},   {MoveBoss4SmallSpread8, kAlways},
    {DrawBoss4SmallSpread8, kAlways},  {MoveBoss4SmallSpread9, kAlways},   {DrawBoss4SmallSpread9, kAlways},
    {MoveBoss4ArcVolley1, kExtra},     {MoveBoss4ArcVolley6, kExtra},      {MoveBoss4ArcVolley7, kExtra},
    {MoveBoss4ArcVolley4, kExtra},     {MoveBoss4ArcVolley5, kExtra},      {MoveBoss4AimedFan3, kExtra},
    {MoveBoss4AimedFan4, kExtra},      {MoveBoss4SmallSpread1, kExtra},    {MoveBoss4SmallSpread2, kExtra},
    {MoveBoss4SmallSpread3, kExtra},   {MoveBoss4SmallSpread4, kExtra},    {MoveBoss4SmallSpread5, kExtra},
    {MoveBoss4SmallSpread6, kExtra},   {MoveBoss4SmallSpread7, kExtra},    {MoveBoss4SmallSpread8, kExtra},
    {MoveBoss4SmallSpread9, kExtra},   {MoveBoss4Whip1, kAlways},          {DrawBoss4Whip1, kAlways},
    {MoveBoss4Whip2, kAlways},         {DrawBoss4Whip2, kAlways},          {MoveBoss4CurveStream1, kAlways},
    {DrawBoss4CurveStream1, kAlways},  {MoveBoss4CurveStream2, kAlways},   {DrawBoss4CurveStream2, kAlways},
    {MoveBoss4CurveStream3, kAlways},  {DrawBoss4CurveStream3, kAlways},   {MoveBoss4CurveStream4, kAlways},
    {DrawBoss4CurveStream4, kAlways},  {MoveBoss4CurveStream5, kAlways},   {DrawBoss4CurveStream5, kAlways},
    {MoveBoss4CurveStream6, kAlways},  {DrawBoss4CurveStream6, kAlways},
};

// The enemy shot groups, each Move then Draw. With extra attacks the
// cruiser-B fan is armed but neither moved nor drawn: only its ring flies.
constexpr StageCall kEnemyShots[] = {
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
    {MoveSweeperLeftAimedShot1, kAlways},
    {DrawSweeperLeftAimedShot1, kAlways},
    {MoveSweeperLeftDropShot1, kAlways},
    {DrawSweeperLeftDropShot1, kAlways},
    {MoveSweeperLeftDropShot2, kAlways},
    {DrawSweeperLeftDropShot2, kAlways},
    {MoveSweeperLeftDropShot3, kAlways},
    {DrawSweeperLeftDropShot3, kAlways},
    {MoveSweeperRightAimedShot1, kAlways},
    {DrawSweeperRightAimedShot1, kAlways},
    {MoveSweeperRightDropShot1, kAlways},
    {DrawSweeperRightDropShot1, kAlways},
    {MoveSweeperRightDropShot2, kAlways},
    {DrawSweeperRightDropShot2, kAlways},
    {MoveSweeperRightDropShot3, kAlways},
    {DrawSweeperRightDropShot3, kAlways},
    {MoveJetBomberDropShot1, kAlways},
    {DrawJetBomberDropShot1, kAlways},
    {MoveJetBomberDropShot2, kAlways},
    {DrawJetBomberDropShot2, kAlways},
    {MoveJetBomberDropShot3, kAlways},
    {DrawJetBomberDropShot3, kAlways},
    {MoveJetBomberDropShot4, kAlways},
    {DrawJetBomberDropShot4, kAlways},
    {MoveJetBomberDropShot5, kAlways},
    {DrawJetBomberDropShot5, kAlways},
    {MoveJetBomberShotColumn1, kAlways},
    {DrawJetBomberShotColumn1, kAlways},
    {MoveJetBomberShotColumn2, kAlways},
    {DrawJetBomberShotColumn2, kAlways},
    {MoveJetBomberShotColumn3, kAlways},
    {DrawJetBomberShotColumn3, kAlways},
    {MoveJetBomberShotColumn4, kAlways},
    {DrawJetBomberShotColumn4, kAlways},
    {MoveJetBomberShotColumn5, kAlways},
    {DrawJetBomberShotColumn5, kAlways},
    {MoveJetCarrierDropShot1, kAlways},
    {DrawJetCarrierDropShot1, kAlways},
    {MoveJetCarrierDropShot2, kAlways},
    {DrawJetCarrierDropShot2, kAlways},
    {MoveJetCarrierDropShot3, kAlways},
    {DrawJetCarrierDropShot3, kAlways},
    {MoveTrackerAAimedShot1, kAlways},
    {DrawTrackerAAimedShot1, kAlways},
    {MoveTrackerBAimedShot1, kAlways},
    {DrawTrackerBAimedShot1, kAlways},
    {MoveSlowDropperAimedShot1, kAlways},
    {DrawSlowDropperAimedShot1, kAlways},
    {MoveLockSquadronTopLeftAimedStream1, kAlways},
    {DrawLockSquadronTopLeftAimedStream1, kAlways},
    {MoveLockSquadronTopLeftAimedStream2, kAlways},
    {DrawLockSquadronTopLeftAimedStream2, kAlways},
    {MoveLockSquadronTopRightAimedStream1, kAlways},
    {DrawLockSquadronTopRightAimedStream1, kAlways},
    {MoveLockSquadronTopRightAimedStream2, kAlways},
    {DrawLockSquadronTopRightAimedStream2, kAlways},
    {MoveCruiserAAimedFan1, kAlways},
    {DrawCruiserAAimedFan1, kAlways},
    {MoveCruiserAAimedFan2, kAlways},
    {DrawCruiserAAimedFan2, kAlways},
    {MoveCruiserAAimedFan3, kAlways},
    {DrawCruiserAAimedFan3, kAlways},
    {MoveCruiserAAimedFan4, kAlways},
    {DrawCruiserAAimedFan4, kAlways},
    {MoveJetCarrierShotColumn1, kAlways},
    {DrawJetCarrierShotColumn1, kAlways},
    {MoveCruiserBAimedRing1, kExtra},
    {DrawCruiserBAimedRing1, kExtra},
    {MoveCruiserBAimedFan1, kNoExtra},
    {DrawCruiserBAimedFan1, kNoExtra},
};

// After the player's shots: the missile salvos at level 3, then every homing
// weapon that can fly in this stage.
constexpr StageCall kHoming[] = {
    {FireMissileSalvoAtCrosserLeft, PlayCondition::kPlayLevel3},
    {FireMissileSalvoAtCrosserRight, PlayCondition::kPlayLevel3},
    {FireMissileSalvoAtSweeperLeft, PlayCondition::kPlayLevel3},
    {FireMissileSalvoAtSweeperRight, PlayCondition::kPlayLevel3},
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
    {MoveLeftHomingLaserAtBoss4, kAlways},
    {MoveRightHomingLaserAtBoss4, kAlways},
};

}  // namespace

// The stage-3 boss's defeat has already reset everything this stage starts
// from, so its first frame needs no set-up of its own.
const StageRow kStage4 = {
    6,                 // scene
    "MIDI/ZKMG4.MID",  // music
    14,                // stage-clock units per second
    false,             // no first-frame set-up
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    // Boss: its window, attacks below 980 hit points with the counter
    // wrapping at 1770 at every level, forced end from T 11000.
    {&kBoss4Info,
     {1300, 11100},
     MoveBoss4,
     DrawBoss4,
     980,
     1770,
     1770,
     Attacks(kBossAttacks),
     {11000, 11100},
     RunBoss4Defeat},
    Steps(kEnemies),
    Windows(kPowerUpWindows),
    false,  // the power-up is drawn before it moves
    Calls(kBossShots),
    Calls(kEnemyShots),
    false,  // no side panels
    false,  // the bomb's schedule runs whenever a bomb is active
    Calls(kHoming),
    true,  // lock-on block
};

void RunStage4Scene() { RunStageFrame(kStage4); }
