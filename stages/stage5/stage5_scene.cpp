#include "stages/stage5/stage5_scene.h"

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
#include "game/backdrop.h"
#include "game/score.h"
#include "player/boss_lasers.h"
#include "player/enemy_lasers.h"
#include "player/missiles.h"
#include "stages/stage2/boss2_aimed.h"
#include "stages/stage2/boss2_body.h"
#include "stages/stage2/boss2_drops.h"
#include "stages/stage2/boss2_spreads.h"
#include "stages/stage5/boss5_aimed.h"
#include "stages/stage5/boss5_blocks.h"
#include "stages/stage5/boss5_body.h"
#include "stages/stage5/boss5_curve_streams.h"
#include "stages/stage5/boss5_drops.h"
#include "stages/stage5/boss5_spin_streams.h"
#include "stages/stage5/boss5_spreads.h"
#include "stages/stage_frame.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kLevel1 = PlayCondition::kPlayLevel1;
constexpr PlayCondition kLevel2Or3 = PlayCondition::kPlayLevel2Or3;

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8), Stars(160, 160), Layer(ScrollBackdropLayer3)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(200, 200)};

constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The boss's patterns, as its attack windows call them.
constexpr StageCall kSpin56[] = {
    {ScheduleBoss5SpinStream5, kAlways},
    {ScheduleBoss5SpinStream6, kAlways},
};
constexpr StageCall kCurves[] = {
    {ScheduleBoss5CurveStream1, kAlways}, {ScheduleBoss5CurveStream2, kAlways}, {ScheduleBoss5CurveStream3, kAlways},
    {ScheduleBoss5CurveStream4, kAlways}, {ScheduleBoss5CurveStream5, kAlways}, {ScheduleBoss5CurveStream6, kAlways},
    {ScheduleBoss5CurveStream7, kAlways}, {ScheduleBoss5CurveStream8, kAlways},
};
constexpr StageCall kArc1[] = {
    {ScheduleBoss5ArcVolley1, kAlways},
};
constexpr StageCall kArc2[] = {
    {ScheduleBoss5ArcVolley2, kAlways},
};
constexpr StageCall kArc3[] = {
    {ScheduleBoss5ArcVolley3, kAlways},
};
constexpr StageCall kArc4[] = {
    {ScheduleBoss5ArcVolley4, kAlways},
};
constexpr StageCall kArc5[] = {
    {ScheduleBoss5ArcVolley5, kAlways},
};
constexpr StageCall kRing1[] = {
    {ScheduleBoss5AimedRing1, kAlways},
};
constexpr StageCall kRing3[] = {
    {ScheduleBoss5AimedRing3, kAlways},
};
constexpr StageCall kRing4[] = {
    {ScheduleBoss5AimedRing4, kAlways},
};
constexpr StageCall kRing5[] = {
    {ScheduleBoss5AimedRing5, kAlways},
};
constexpr StageCall kTwins[] = {
    {ScheduleBoss5TwinDropInner, kAlways},
    {ScheduleBoss5TwinDropOuter, kAlways},
};
// Only at levels 2 and 3.
constexpr StageCall kHeavies[] = {
    {ScheduleBoss5HeavyDropLeft, kLevel2Or3},
    {ScheduleBoss5HeavyDropRight, kLevel2Or3},
};
constexpr StageCall kSlants[] = {
    {ScheduleBoss5SlantDropLeft, kLevel2Or3},
    {ScheduleBoss5SlantDropRight, kLevel2Or3},
};
// Windows on the level: level 1's spin and curve windows, and those of
// levels 2 and 3, which the longer counter lets run later.
constexpr StageCall kSpin56Level1[] = {
    {ScheduleBoss5SpinStream5, kLevel1},
    {ScheduleBoss5SpinStream6, kLevel1},
};
constexpr StageCall kSpin56Level2Or3[] = {
    {ScheduleBoss5SpinStream5, kLevel2Or3},
    {ScheduleBoss5SpinStream6, kLevel2Or3},
};
constexpr StageCall kSpin12Level1[] = {
    {ScheduleBoss5SpinStream1, kLevel1},
    {ScheduleBoss5SpinStream2, kLevel1},
};
constexpr StageCall kSpin12Level2Or3[] = {
    {ScheduleBoss5SpinStream1, kLevel2Or3},
    {ScheduleBoss5SpinStream2, kLevel2Or3},
};
constexpr StageCall kSpin34Level1[] = {
    {ScheduleBoss5SpinStream3, kLevel1},
    {ScheduleBoss5SpinStream4, kLevel1},
};
constexpr StageCall kSpin34Level2Or3[] = {
    {ScheduleBoss5SpinStream3, kLevel2Or3},
    {ScheduleBoss5SpinStream4, kLevel2Or3},
};
constexpr StageCall kSpin78Level1[] = {
    {ScheduleBoss5SpinStream7, kLevel1},
    {ScheduleBoss5SpinStream8, kLevel1},
};
constexpr StageCall kSpin78Level2Or3[] = {
    {ScheduleBoss5SpinStream7, kLevel2Or3},
    {ScheduleBoss5SpinStream8, kLevel2Or3},
};
constexpr StageCall kSpin910Level1[] = {
    {ScheduleBoss5SpinStream9, kLevel1},
    {ScheduleBoss5SpinStream10, kLevel1},
};
constexpr StageCall kSpin910Level2Or3[] = {
    {ScheduleBoss5SpinStream9, kLevel2Or3},
    {ScheduleBoss5SpinStream10, kLevel2Or3},
};
constexpr StageCall kCurvesLevel1[] = {
    {ScheduleBoss5CurveStream1, kLevel1}, {ScheduleBoss5CurveStream2, kLevel1}, {ScheduleBoss5CurveStream3, kLevel1},
    {ScheduleBoss5CurveStream4, kLevel1}, {ScheduleBoss5CurveStream5, kLevel1}, {ScheduleBoss5CurveStream6, kLevel1},
    {ScheduleBoss5CurveStream7, kLevel1}, {ScheduleBoss5CurveStream8, kLevel1},
};
constexpr StageCall kCurvesLevel2Or3[] = {
    {ScheduleBoss5CurveStream1, kLevel2Or3}, {ScheduleBoss5CurveStream2, kLevel2Or3},
    {ScheduleBoss5CurveStream3, kLevel2Or3}, {ScheduleBoss5CurveStream4, kLevel2Or3},
    {ScheduleBoss5CurveStream5, kLevel2Or3}, {ScheduleBoss5CurveStream6, kLevel2Or3},
    {ScheduleBoss5CurveStream7, kLevel2Or3}, {ScheduleBoss5CurveStream8, kLevel2Or3},
};

// In the script's order; counter 700 runs the second and third arc volleys
// twice, and counter 1500 both the heavy and the slant blocks.
constexpr AttackWindow kAttacks[] = {
    {5, 500, Calls(kSpin56)},
    {1500, 2500, Calls(kSpin12Level1)},
    {1500, 2500, Calls(kSpin34Level1)},
    {2000, 2500, Calls(kSpin56Level1)},
    {2000, 2500, Calls(kSpin78Level1)},
    {2350, 2800, Calls(kCurvesLevel1)},
    {2510, 3000, Calls(kSpin910Level1)},
    {1900, 3300, Calls(kSpin12Level2Or3)},
    {1900, 3300, Calls(kSpin34Level2Or3)},
    {2400, 3300, Calls(kSpin56Level2Or3)},
    {2400, 3300, Calls(kSpin78Level2Or3)},
    {3310, 4000, Calls(kSpin910Level2Or3)},
    {3800, 4390, Calls(kCurvesLevel2Or3)},
    {0, 400, Calls(kCurves)},
    {50, 100, Calls(kArc2)},
    {50, 100, Calls(kArc3)},
    {100, 400, Calls(kArc4)},
    {100, 400, Calls(kArc5)},
    {150, 400, Calls(kArc2)},
    {150, 400, Calls(kArc3)},
    {400, 600, Calls(kRing3)},
    {450, 500, Calls(kArc1)},
    {500, 700, Calls(kArc2)},
    {500, 700, Calls(kArc3)},
    {480, 580, Calls(kTwins)},
    {700, 1000, Calls(kArc2)},
    {700, 1000, Calls(kArc3)},
    {880, 1080, Calls(kRing5)},
    {680, 980, Calls(kHeavies)},
    {750, 1100, Calls(kArc4)},
    {750, 1100, Calls(kArc5)},
    {1100, 1500, Calls(kHeavies)},
    {1270, 1400, Calls(kArc4)},
    {1270, 1400, Calls(kArc5)},
    {1300, 1400, Calls(kArc2)},
    {1300, 1400, Calls(kArc3)},
    {1340, 1500, Calls(kRing1)},
    {1800, 2100, Calls(kRing3)},
    {2100, 2400, Calls(kRing4)},
    {1500, 1960, Calls(kSlants)},
    {1750, 1900, Calls(kHeavies)},
};

// The enemy kinds: each kind's every-frame calls, then its waves.
constexpr StageCall kJetDropper[] = {
    {MoveJetDropper, kAlways},
    {MoveJetDropper, kAlways},
    {MoveJetDropper, kAlways},
    {DrawJetDropper, kAlways},
    {FireJetDropperShotColumn1, kAlways},
};

constexpr StageCall kJetDropperWave[] = {
    {SpawnJetDropper, kAlways},
};

constexpr StageCall kJetCarrier[] = {
    {MoveJetCarrier, kExtra},
    {MoveJetCarrier, kAlways},
    {DrawJetCarrier, kAlways},
};

constexpr StageCall kJetCarrierWave[] = {
    {SpawnJetCarrier, kAlways},         {FireJetCarrierShotColumn1, kAlways}, {FireJetCarrierDropShot1, kAlways},
    {FireJetCarrierDropShot2, kAlways}, {FireJetCarrierDropShot3, kAlways},
};

constexpr StageCall kTrackerA[] = {
    {MoveTrackerA, kExtra},
    {MoveTrackerA, kAlways},
    {DrawTrackerA, kAlways},
};

constexpr StageCall kTrackerAWave[] = {
    {SpawnTrackerA, kAlways},
    {FireTrackerAAimedShot1, kAlways},
};

constexpr StageCall kTrackerB[] = {
    {MoveTrackerB, kAlways},
    {MoveTrackerB, kAlways},
    {DrawTrackerB, kAlways},
};

constexpr StageCall kTrackerBWave[] = {
    {SpawnTrackerB, kAlways},
    {FireTrackerBAimedShot1, kAlways},
};

constexpr StageCall kSlowDropper[] = {
    {MoveSlowDropper, kAlways},
    {MoveSlowDropper, kAlways},
    {DrawSlowDropper, kAlways},
};

constexpr StageCall kSlowDropperWave[] = {
    {SpawnSlowDropper, kAlways},
    {FireSlowDropperAimedShot1, kAlways},
};

constexpr StageCall kGunshipLeft[] = {
    {MoveGunshipLeft, kAlways},
    {DrawGunshipLeft, kAlways},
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
    {MoveGunshipRight, kAlways},
    {DrawGunshipRight, kAlways},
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
    {MoveDipSquadronLeft, kAlways},
    {DrawDipSquadronLeft, kAlways},
};

constexpr StageCall kDipSquadronLeftWave[] = {
    {ScheduleDipSquadronLeft, kAlways},
};

constexpr StageCall kDipSquadronRight[] = {
    {MoveDipSquadronRight, kAlways},
    {DrawDipSquadronRight, kAlways},
};

constexpr StageCall kDipSquadronRightWave[] = {
    {ScheduleDipSquadronRight, kAlways},
};

constexpr StageCall kCornerDiverLeft[] = {
    {MoveCornerDiverLeft, kAlways},
    {DrawCornerDiverLeft, kAlways},
};

constexpr StageCall kCornerDiverLeftWave[] = {
    {SpawnCornerDiverLeft, kAlways},
    {FireCornerDiverLeftShotColumn1, kAlways},
};

constexpr StageCall kCornerDiverRight[] = {
    {MoveCornerDiverRight, kAlways},
    {DrawCornerDiverRight, kAlways},
};

constexpr StageCall kCornerDiverRightWave[] = {
    {SpawnCornerDiverRight, kAlways},
    {FireCornerDiverRightShotColumn1, kAlways},
};

constexpr StageCall kDiagonalSquadrons[] = {
    {MoveDiagonalSquadronLeft, kAlways},
    {DrawDiagonalSquadronLeft, kAlways},
    {MoveDiagonalSquadronRight, kAlways},
    {DrawDiagonalSquadronRight, kAlways},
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
    {MoveHoverShipLeft, kAlways},
    {DrawHoverShipLeft, kAlways},
    {MoveHoverShipRight, kAlways},
    {DrawHoverShipRight, kAlways},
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
    {MoveWhipShipLeft, kAlways},
    {DrawWhipShipLeft, kAlways},
    {MoveWhipShipRight, kAlways},
    {DrawWhipShipRight, kAlways},
};

constexpr StageCall kWhipShipWave[] = {
    {SpawnWhipShipLeft, kAlways},
    {SpawnWhipShipRight, kAlways},
};

constexpr StageCall kDiveShips[] = {
    {MoveDiveShipLeft, kAlways},
    {DrawDiveShipLeft, kAlways},
    {MoveDiveShipRight, kAlways},
    {DrawDiveShipRight, kAlways},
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

// After the ship: the stage-2 boss's families, which nothing here arms, then the
// stage-5 boss's (its small spreads only moved and drawn), then the arc volleys'
// extra moves.
constexpr StageCall kBossShots[] = {
    {MoveBoss2AimedRingLeft, kAlways},      {DrawBoss2AimedRingLeft, kAlways},
    {MoveBoss2AimedRingRight, kAlways},     {DrawBoss2AimedRingRight, kAlways},
    {MoveBoss2ArcVolley4, kAlways},         {DrawBoss2ArcVolley4, kAlways},
    {MoveBoss2ArcVolley5, kAlways},         {DrawBoss2ArcVolley5, kAlways},
    {MoveBoss2WideArcVolleyLeft, kAlways},  {DrawBoss2WideArcVolleyLeft, kAlways},
    {MoveBoss2WideArcVolleyRight, kAlways}, {DrawBoss2WideArcVolleyRight, kAlways},
    {MoveBoss2ArcVolley2, kAlways},         {DrawBoss2ArcVolley2, kAlways},
    {MoveBoss2ArcVolley3, kAlways},         {DrawBoss2ArcVolley3, kAlways},
    {MoveBoss2ArcVolley1, kAlways},         {DrawBoss2ArcVolley1, kAlways},
    {MoveBoss2TwinDropMid, kAlways},        {DrawBoss2TwinDropMid, kAlways},
    {MoveBoss2SplitDrop, kAlways},          {DrawBoss2SplitDrop, kAlways},
    {MoveBoss2SmallSpread1, kAlways},       {DrawBoss2SmallSpread1, kAlways},
    {MoveBoss2SmallSpread2, kAlways},       {DrawBoss2SmallSpread2, kAlways},
    {MoveBoss2SmallSpread3, kAlways},       {DrawBoss2SmallSpread3, kAlways},
    {MoveBoss2SmallSpread4, kAlways},       {DrawBoss2SmallSpread4, kAlways},
    {MoveBoss2SmallSpread5, kAlways},       {DrawBoss2SmallSpread5, kAlways},
    {MoveBoss2SmallSpread6, kAlways},       {DrawBoss2SmallSpread6, kAlways},
    {MoveBoss2SmallSpread7, kAlways},       {DrawBoss2SmallSpread7, kAlways},
    {MoveBoss2SmallSpread8, kAlways},       {DrawBoss2SmallSpread8, kAlways},
    {MoveBoss2SmallSpread9, kAlways},       {DrawBoss2SmallSpread9, kAlways},
    {MoveBoss5HeavyDropLeft, kAlways},      {DrawBoss5HeavyDropLeft, kAlways},
    {MoveBoss5HeavyDropRight, kAlways},     {DrawBoss5HeavyDropRight, kAlways},
    {MoveBoss5SlantDropLeft, kAlways},      {DrawBoss5SlantDropLeft, kAlways},
    {MoveBoss5SlantDropRight, kAlways},     {DrawBoss5SlantDropRight, kAlways},
    {MoveBoss5ArcVolley4, kAlways},         {DrawBoss5ArcVolley4, kAlways},
    {MoveBoss5ArcVolley5, kAlways},         {DrawBoss5ArcVolley5, kAlways},
    {MoveBoss5ArcVolley2, kAlways},         {DrawBoss5ArcVolley2, kAlways},
    {MoveBoss5ArcVolley3, kAlways},         {DrawBoss5ArcVolley3, kAlways},
    {MoveBoss5ArcVolley1, kAlways},         {DrawBoss5ArcVolley1, kAlways},
    {MoveBoss5AimedRing3, kAlways},         {DrawBoss5AimedRing3, kAlways},
    {MoveBoss5AimedRing4, kAlways},         {DrawBoss5AimedRing4, kAlways},
    {MoveBoss5AimedRing1, kAlways},         {DrawBoss5AimedRing1, kAlways},
    {MoveBoss5TwinDropInner, kAlways},      {DrawBoss5TwinDropInner, kAlways},
    {MoveBoss5TwinDropOuter, kAlways},      {DrawBoss5TwinDropOuter, kAlways},
    {MoveBoss5SmallSpread2, kAlways},       {DrawBoss5SmallSpread2, kAlways},
    {MoveBoss5SmallSpread3A, kAlways},      {DrawBoss5SmallSpread3A, kAlways},
    {MoveBoss5SmallSpread3B, kAlways},      {DrawBoss5SmallSpread3B, kAlways},
    {MoveBoss5SmallSpread3C, kAlways},      {DrawBoss5SmallSpread3C, kAlways},
    {MoveBoss5SmallSpread3D, kAlways},      {DrawBoss5SmallSpread3D, kAlways},
    {MoveBoss5SmallSpread3E, kAlways},      {DrawBoss5SmallSpread3E, kAlways},
    {MoveBoss5SmallSpread4, kAlways},       {DrawBoss5SmallSpread4, kAlways},
    {MoveBoss5AimedRing5, kAlways},         {DrawBoss5AimedRing5, kAlways},
    {MoveBoss5SpinStream1, kAlways},        {DrawBoss5SpinStream1, kAlways},
    {MoveBoss5SpinStream2, kAlways},        {DrawBoss5SpinStream2, kAlways},
    {MoveBoss5SpinStream3, kAlways},        {DrawBoss5SpinStream3, kAlways},
    {MoveBoss5SpinStream4, kAlways},        {DrawBoss5SpinStream4, kAlways},
    {MoveBoss5SpinStream5, kAlways},        {DrawBoss5SpinStream5, kAlways},
    {MoveBoss5SpinStream6, kAlways},        {DrawBoss5SpinStream6, kAlways},
    {MoveBoss5SpinStream7, kAlways},        {DrawBoss5SpinStream7, kAlways},
    {MoveBoss5SpinStream8, kAlways},        {DrawBoss5SpinStream8, kAlways},
    {MoveBoss5SpinStream9, kAlways},        {DrawBoss5SpinStream9, kAlways},
    {MoveBoss5SpinStream10, kAlways},       {DrawBoss5SpinStream10, kAlways},
    {MoveBoss5CurveStream1, kAlways},       {DrawBoss5CurveStream1, kAlways},
    {MoveBoss5CurveStream2, kAlways},       {DrawBoss5CurveStream2, kAlways},
    {MoveBoss5CurveStream3, kAlways},       {DrawBoss5CurveStream3, kAlways},
    {MoveBoss5CurveStream4, kAlways},       {DrawBoss5CurveStream4, kAlways},
    {MoveBoss5CurveStream5, kAlways},       {DrawBoss5CurveStream5, kAlways},
    {MoveBoss5CurveStream6, kAlways},       {DrawBoss5CurveStream6, kAlways},
    {MoveBoss5CurveStream7, kAlways},       {DrawBoss5CurveStream7, kAlways},
    {MoveBoss5CurveStream8, kAlways},       {DrawBoss5CurveStream8, kAlways},
    {MoveBoss5ArcVolley4, kExtra},          {MoveBoss5ArcVolley5, kExtra},
    {MoveBoss5ArcVolley2, kExtra},          {MoveBoss5ArcVolley3, kExtra},
    {MoveBoss5ArcVolley1, kExtra},
};

// Then the enemy shot groups.
constexpr StageCall kEnemyShots[] = {
    {MoveJetCarrierDropShot1, kAlways},
    {DrawJetCarrierDropShot1, kAlways},
    {MoveJetCarrierDropShot2, kAlways},
    {DrawJetCarrierDropShot2, kAlways},
    {MoveJetCarrierDropShot3, kAlways},
    {DrawJetCarrierDropShot3, kAlways},
    {MoveJetCarrierDropShot1, kExtra},
    {MoveJetCarrierDropShot2, kExtra},
    {MoveJetCarrierDropShot3, kExtra},
    {MoveTrackerAAimedShot1, kExtra},
    {MoveTrackerAAimedShot1, kAlways},
    {DrawTrackerAAimedShot1, kAlways},
    {MoveTrackerBAimedShot1, kExtra},
    {MoveTrackerBAimedShot1, kAlways},
    {DrawTrackerBAimedShot1, kAlways},
    {MoveSlowDropperAimedShot1, kAlways},
    {DrawSlowDropperAimedShot1, kAlways},
    {MoveGunshipLeftDropShot1, kAlways},
    {DrawGunshipLeftDropShot1, kAlways},
    {MoveGunshipLeftDropShot2, kAlways},
    {DrawGunshipLeftDropShot2, kAlways},
    {MoveGunshipLeftDropShot3, kAlways},
    {DrawGunshipLeftDropShot3, kAlways},
    {MoveGunshipLeftDropShot4, kAlways},
    {DrawGunshipLeftDropShot4, kAlways},
    {MoveGunshipLeftDropShot5, kAlways},
    {DrawGunshipLeftDropShot5, kAlways},
    {MoveGunshipLeftAimedFan1, kAlways},
    {DrawGunshipLeftAimedFan1, kAlways},
    {MoveGunshipLeftAimedFan2, kAlways},
    {DrawGunshipLeftAimedFan2, kAlways},
    {MoveGunshipLeftAimedFan3, kAlways},
    {DrawGunshipLeftAimedFan3, kAlways},
    {MoveGunshipRightDropShot1, kAlways},
    {DrawGunshipRightDropShot1, kAlways},
    {MoveGunshipRightDropShot2, kAlways},
    {DrawGunshipRightDropShot2, kAlways},
    {MoveGunshipRightDropShot3, kAlways},
    {DrawGunshipRightDropShot3, kAlways},
    {MoveGunshipRightDropShot4, kAlways},
    {DrawGunshipRightDropShot4, kAlways},
    {MoveGunshipRightDropShot5, kAlways},
    {DrawGunshipRightDropShot5, kAlways},
    {MoveGunshipRightAimedFan1, kAlways},
    {DrawGunshipRightAimedFan1, kAlways},
    {MoveGunshipRightAimedFan2, kAlways},
    {DrawGunshipRightAimedFan2, kAlways},
    {MoveGunshipRightAimedFan3, kAlways},
    {DrawGunshipRightAimedFan3, kAlways},
    {MoveCornerDiverLeftDropShot1, kAlways},
    {DrawCornerDiverLeftDropShot1, kAlways},
    {MoveCornerDiverLeftDropShot2, kAlways},
    {DrawCornerDiverLeftDropShot2, kAlways},
    {MoveCornerDiverLeftDropShot3, kAlways},
    {DrawCornerDiverLeftDropShot3, kAlways},
    {MoveCornerDiverLeftDropShot4, kAlways},
    {DrawCornerDiverLeftDropShot4, kAlways},
    {MoveCornerDiverLeftDropShot5, kAlways},
    {DrawCornerDiverLeftDropShot5, kAlways},
    {MoveCornerDiverRightDropShot1, kAlways},
    {DrawCornerDiverRightDropShot1, kAlways},
    {MoveCornerDiverRightDropShot2, kAlways},
    {DrawCornerDiverRightDropShot2, kAlways},
    {MoveCornerDiverRightDropShot3, kAlways},
    {DrawCornerDiverRightDropShot3, kAlways},
    {MoveCornerDiverRightDropShot4, kAlways},
    {DrawCornerDiverRightDropShot4, kAlways},
    {MoveCornerDiverRightDropShot5, kAlways},
    {DrawCornerDiverRightDropShot5, kAlways},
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
    {MoveDipSquadronLeftAimedShot1, kAlways},
    {DrawDipSquadronLeftAimedShot1, kAlways},
    {MoveDipSquadronRightAimedShot1, kAlways},
    {DrawDipSquadronRightAimedShot1, kAlways},
    {MoveHoverShipLeftSpinStream1, kAlways},
    {DrawHoverShipLeftSpinStream1, kAlways},
    {MoveHoverShipLeftSpinStream2, kAlways},
    {DrawHoverShipLeftSpinStream2, kAlways},
    {MoveHoverShipLeftQuadDrop1, kAlways},
    {DrawHoverShipLeftQuadDrop1, kAlways},
    {MoveHoverShipRightSpinStream1, kAlways},
    {DrawHoverShipRightSpinStream1, kAlways},
    {MoveHoverShipRightSpinStream2, kAlways},
    {DrawHoverShipRightSpinStream2, kAlways},
    {MoveHoverShipRightQuadDrop1, kAlways},
    {DrawHoverShipRightQuadDrop1, kAlways},
    {MoveWhipShipLeftQuadDrop1, kAlways},
    {DrawWhipShipLeftQuadDrop1, kAlways},
    {MoveWhipShipRightQuadDrop1, kAlways},
    {DrawWhipShipRightQuadDrop1, kAlways},
    {MoveDiveShipLeftSpreadDrop1, kAlways},
    {DrawDiveShipLeftSpreadDrop1, kAlways},
    {MoveDiveShipRightSpreadDrop1, kAlways},
    {DrawDiveShipRightSpreadDrop1, kAlways},
    {MoveJetDropperShotColumn1, kAlways},
    {DrawJetDropperShotColumn1, kAlways},
    {MoveJetCarrierShotColumn1, kAlways},
    {DrawJetCarrierShotColumn1, kAlways},
    {MoveCornerDiverLeftShotColumn1, kAlways},
    {DrawCornerDiverLeftShotColumn1, kAlways},
    {MoveCornerDiverRightShotColumn1, kAlways},
    {DrawCornerDiverRightShotColumn1, kAlways},
    {MoveWhipShipLeftWhip1, kAlways},
    {DrawWhipShipLeftWhip1, kAlways},
    {MoveWhipShipLeftWhip2, kAlways},
    {DrawWhipShipLeftWhip2, kAlways},
    {MoveWhipShipRightWhip1, kAlways},
    {DrawWhipShipRightWhip1, kAlways},
    {MoveWhipShipRightWhip2, kAlways},
    {DrawWhipShipRightWhip2, kAlways},
};

// After the player's shots: the missiles and the homing lasers that can fly here
// (no salvo is fired in this stage).
constexpr StageCall kHoming[] = {
    {MoveMissilesAtCrosserLeft, kAlways},        {MoveMissilesAtCrosserRight, kAlways},
    {MoveMissilesAtSweeperLeft, kAlways},        {MoveMissilesAtSweeperRight, kAlways},
    {MoveHomingLaserAtCornerDiverLeft, kAlways}, {MoveHomingLaserAtCornerDiverRight, kAlways},
    {MoveLeftHomingLaserAtBoss2, kAlways},       {MoveRightHomingLaserAtBoss2, kAlways},
    {MoveLeftHomingLaserAtBoss5, kAlways},       {MoveRightHomingLaserAtBoss5, kAlways},
};

}  // namespace

const StageRow kStage5 = {
    8,                 // scene
    "MIDI/ZKMG5.MID",  // music
    20,                // stage-clock units per second
    false,             // no first-frame set-up of its own
    kContinueBombStockStage5,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    // Boss: its window, attacks below 1480 hit points with the counter
    // wrapping at 3000 (4390 from level 2 on), forced end from T 11000.
    {&kBoss5Info,
     {1260, 11100},
     MoveBoss5,
     DrawBoss5,
     1480,
     3000,
     4390,
     Attacks(kAttacks),
     {11000, 11100},
     RunBoss5Defeat,
     kNoAttacks,
     2},
    Steps(kEnemies),
    Windows(kPowerUpWindows),
    false,  // the power-up is drawn before it moves
    Calls(kBossShots),
    Calls(kEnemyShots),
    false,  // no side panels
    false,  // the bomb's schedule runs whenever the bomb does
    Calls(kHoming),
    true,  // lock-on block
};

void RunStage5Scene() { RunStageFrame(kStage5); }
