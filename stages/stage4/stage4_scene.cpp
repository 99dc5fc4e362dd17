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
    MoveDraw(MoveCrosserLeft, DrawCrosserLeft),
    MoveDraw(MoveCrosserRight, DrawCrosserRight),
};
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
    MoveDraw(MoveSweeperLeft, DrawSweeperLeft),
    MoveDraw(MoveSweeperRight, DrawSweeperRight),
};
constexpr StageCall kSweeperWave[] = {
    {SpawnSweeperLeft, kAlways},           {FireSweeperLeftAimedShot1, kAlways}, {FireSweeperLeftDropShot1, kExtra},
    {FireSweeperLeftDropShot2, kExtra},    {FireSweeperLeftDropShot3, kAlways},  {SpawnSweeperRight, kAlways},
    {FireSweeperRightAimedShot1, kAlways}, {FireSweeperRightDropShot1, kExtra},  {FireSweeperRightDropShot2, kAlways},
    {FireSweeperRightDropShot3, kExtra},
};
constexpr StageCall kJetBomber[] = {
    MoveDraw(MoveJetBomber, DrawJetBomber),
};
constexpr StageCall kJetBomberWave[] = {
    {SpawnJetBomber, kAlways},           {FireJetBomberDropShot1, kHard},  {FireJetBomberDropShot2, kExtra},
    {FireJetBomberDropShot3, kExtra},    {FireJetBomberDropShot4, kExtra}, {FireJetBomberDropShot5, kExtra},
    {FireJetBomberShotColumn1, kAlways},
};
constexpr StageCall kJetDropper[] = {
    MoveDraw(MoveJetDropper, DrawJetDropper),
};
constexpr StageCall kJetDropperWave[] = {{SpawnJetDropper, kAlways}};
constexpr StageCall kJetCarrier[] = {
    MoveDraw(MoveJetCarrier, DrawJetCarrier),
};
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
    MoveDraw(MoveTrackerA, DrawTrackerA),
    MoveDraw(MoveTrackerB, DrawTrackerB),
    MoveDraw(MoveSlowDropper, DrawSlowDropper),
};
constexpr StageCall kCornerDiverLeft[] = {
    MoveDraw(MoveCornerDiverLeft, DrawCornerDiverLeft),
};
constexpr StageCall kCornerDiverLeftWave[] = {{SpawnCornerDiverLeft, kAlways}};
constexpr StageCall kCornerDiverRight[] = {
    MoveDraw(MoveCornerDiverRight, DrawCornerDiverRight),
};
constexpr StageCall kCornerDiverRightWave[] = {{SpawnCornerDiverRight, kAlways}};
constexpr StageCall kCruiserA[] = {
    MoveDraw(MoveCruiserA, DrawCruiserA),
};
constexpr StageCall kCruiserAWave[] = {
    {SpawnCruiserA, kAlways},
    {ScheduleCruiserAAimedFan4, kAlways},
    {ScheduleCruiserAAimedFan1, kAlways},
    {ScheduleCruiserAAimedFan2, kAlways},
    {ScheduleCruiserAAimedFan3, kAlways},
};
constexpr StageCall kCruiserB[] = {
    MoveDraw(MoveCruiserB, DrawCruiserB),
};
constexpr StageCall kCruiserBWave[] = {
    {SpawnCruiserB, kAlways}, {ScheduleCruiserBAimedFan1, kAlways}, {ScheduleCruiserBAimedRing1, kExtra}};
constexpr StageCall kTopLeft[] = {
    MoveDraw(MoveLockSquadronTopLeft, DrawLockSquadronTopLeft),
};
constexpr StageCall kTopLeftWave[] = {{ScheduleLockSquadronTopLeft, kAlways}};
constexpr StageCall kTopRight[] = {
    MoveDraw(MoveLockSquadronTopRight, DrawLockSquadronTopRight),
};
constexpr StageCall kTopRightWave[] = {{ScheduleLockSquadronTopRight, kAlways}};
constexpr StageCall kBottomLeft[] = {
    MoveDraw(MoveLockSquadronBottomLeft, DrawLockSquadronBottomLeft),
};
constexpr StageCall kBottomLeftWave[] = {{ScheduleLockSquadronBottomLeft, kAlways}};
constexpr StageCall kBottomRight[] = {
    MoveDraw(MoveLockSquadronBottomRight, DrawLockSquadronBottomRight),
};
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
    {DrawBoss4ArmStrikeLeft, kAlways},
    {DrawBoss4ArmStrikeRight, kAlways},
    MoveDraw(MoveBoss4ArcVolley1, DrawBoss4ArcVolley1),
    MoveDraw(MoveBoss4ArcVolley2, DrawBoss4ArcVolley2),
    MoveDraw(MoveBoss4ArcVolley3, DrawBoss4ArcVolley3),
    MoveDraw(MoveBoss4ArcVolley6, DrawBoss4ArcVolley6),
    MoveDraw(MoveBoss4ArcVolley7, DrawBoss4ArcVolley7),
    MoveDraw(MoveBoss4ArcVolley4, DrawBoss4ArcVolley4),
    MoveDraw(MoveBoss4ArcVolley5, DrawBoss4ArcVolley5),
    MoveDraw(MoveBoss4AimedFan1, DrawBoss4AimedFan1),
    MoveDraw(MoveBoss4AimedFan2, DrawBoss4AimedFan2),
    MoveDraw(MoveBoss4AimedFan3, DrawBoss4AimedFan3),
    MoveDraw(MoveBoss4AimedFan4, DrawBoss4AimedFan4),
    MoveDraw(MoveBoss4SmallSpread1, DrawBoss4SmallSpread1),
    MoveDraw(MoveBoss4SmallSpread2, DrawBoss4SmallSpread2),
    MoveDraw(MoveBoss4SmallSpread3, DrawBoss4SmallSpread3),
    MoveDraw(MoveBoss4SmallSpread4, DrawBoss4SmallSpread4),
    MoveDraw(MoveBoss4SmallSpread5, DrawBoss4SmallSpread5),
    MoveDraw(MoveBoss4SmallSpread6, DrawBoss4SmallSpread6),
    MoveDraw(MoveBoss4SmallSpread7, DrawBoss4SmallSpread7),
    MoveDraw(MoveBoss4SmallSpread8, DrawBoss4SmallSpread8),
    MoveDraw(MoveBoss4SmallSpread9, DrawBoss4SmallSpread9),
    {MoveBoss4ArcVolley1, kExtra},
    {MoveBoss4ArcVolley6, kExtra},
    {MoveBoss4ArcVolley7, kExtra},
    {MoveBoss4ArcVolley4, kExtra},
    {MoveBoss4ArcVolley5, kExtra},
    {MoveBoss4AimedFan3, kExtra},
    {MoveBoss4AimedFan4, kExtra},
    {MoveBoss4SmallSpread1, kExtra},
    {MoveBoss4SmallSpread2, kExtra},
    {MoveBoss4SmallSpread3, kExtra},
    {MoveBoss4SmallSpread4, kExtra},
    {MoveBoss4SmallSpread5, kExtra},
    {MoveBoss4SmallSpread6, kExtra},
    {MoveBoss4SmallSpread7, kExtra},
    {MoveBoss4SmallSpread8, kExtra},
    {MoveBoss4SmallSpread9, kExtra},
    MoveDraw(MoveBoss4Whip1, DrawBoss4Whip1),
    MoveDraw(MoveBoss4Whip2, DrawBoss4Whip2),
    MoveDraw(MoveBoss4CurveStream1, DrawBoss4CurveStream1),
    MoveDraw(MoveBoss4CurveStream2, DrawBoss4CurveStream2),
    MoveDraw(MoveBoss4CurveStream3, DrawBoss4CurveStream3),
    MoveDraw(MoveBoss4CurveStream4, DrawBoss4CurveStream4),
    MoveDraw(MoveBoss4CurveStream5, DrawBoss4CurveStream5),
    MoveDraw(MoveBoss4CurveStream6, DrawBoss4CurveStream6),
};

// The enemy shot groups, each Move then Draw. With extra attacks the
// cruiser-B fan is armed but neither moved nor drawn: only its ring flies.
constexpr StageCall kEnemyShots[] = {
    MoveDraw(MoveCrosserLeftDropShot1, DrawCrosserLeftDropShot1),
    MoveDraw(MoveCrosserLeftDropShot2, DrawCrosserLeftDropShot2),
    MoveDraw(MoveCrosserLeftDropShot3, DrawCrosserLeftDropShot3),
    MoveDraw(MoveCrosserLeftAimedStream1, DrawCrosserLeftAimedStream1),
    MoveDraw(MoveCrosserRightDropShot1, DrawCrosserRightDropShot1),
    MoveDraw(MoveCrosserRightDropShot2, DrawCrosserRightDropShot2),
    MoveDraw(MoveCrosserRightDropShot3, DrawCrosserRightDropShot3),
    MoveDraw(MoveCrosserRightAimedStream1, DrawCrosserRightAimedStream1),
    MoveDraw(MoveSweeperLeftAimedShot1, DrawSweeperLeftAimedShot1),
    MoveDraw(MoveSweeperLeftDropShot1, DrawSweeperLeftDropShot1),
    MoveDraw(MoveSweeperLeftDropShot2, DrawSweeperLeftDropShot2),
    MoveDraw(MoveSweeperLeftDropShot3, DrawSweeperLeftDropShot3),
    MoveDraw(MoveSweeperRightAimedShot1, DrawSweeperRightAimedShot1),
    MoveDraw(MoveSweeperRightDropShot1, DrawSweeperRightDropShot1),
    MoveDraw(MoveSweeperRightDropShot2, DrawSweeperRightDropShot2),
    MoveDraw(MoveSweeperRightDropShot3, DrawSweeperRightDropShot3),
    MoveDraw(MoveJetBomberDropShot1, DrawJetBomberDropShot1),
    MoveDraw(MoveJetBomberDropShot2, DrawJetBomberDropShot2),
    MoveDraw(MoveJetBomberDropShot3, DrawJetBomberDropShot3),
    MoveDraw(MoveJetBomberDropShot4, DrawJetBomberDropShot4),
    MoveDraw(MoveJetBomberDropShot5, DrawJetBomberDropShot5),
    MoveDraw(MoveJetBomberShotColumn1, DrawJetBomberShotColumn1),
    MoveDraw(MoveJetBomberShotColumn2, DrawJetBomberShotColumn2),
    MoveDraw(MoveJetBomberShotColumn3, DrawJetBomberShotColumn3),
    MoveDraw(MoveJetBomberShotColumn4, DrawJetBomberShotColumn4),
    MoveDraw(MoveJetBomberShotColumn5, DrawJetBomberShotColumn5),
    MoveDraw(MoveJetCarrierDropShot1, DrawJetCarrierDropShot1),
    MoveDraw(MoveJetCarrierDropShot2, DrawJetCarrierDropShot2),
    MoveDraw(MoveJetCarrierDropShot3, DrawJetCarrierDropShot3),
    MoveDraw(MoveTrackerAAimedShot1, DrawTrackerAAimedShot1),
    MoveDraw(MoveTrackerBAimedShot1, DrawTrackerBAimedShot1),
    MoveDraw(MoveSlowDropperAimedShot1, DrawSlowDropperAimedShot1),
    MoveDraw(MoveLockSquadronTopLeftAimedStream1, DrawLockSquadronTopLeftAimedStream1),
    MoveDraw(MoveLockSquadronTopLeftAimedStream2, DrawLockSquadronTopLeftAimedStream2),
    MoveDraw(MoveLockSquadronTopRightAimedStream1, DrawLockSquadronTopRightAimedStream1),
    MoveDraw(MoveLockSquadronTopRightAimedStream2, DrawLockSquadronTopRightAimedStream2),
    MoveDraw(MoveCruiserAAimedFan1, DrawCruiserAAimedFan1),
    MoveDraw(MoveCruiserAAimedFan2, DrawCruiserAAimedFan2),
    MoveDraw(MoveCruiserAAimedFan3, DrawCruiserAAimedFan3),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4),
    MoveDraw(MoveJetCarrierShotColumn1, DrawJetCarrierShotColumn1),
    MoveDraw(MoveCruiserBAimedRing1, DrawCruiserBAimedRing1, kExtra),
    MoveDraw(MoveCruiserBAimedFan1, DrawCruiserBAimedFan1, kNoExtra),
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
