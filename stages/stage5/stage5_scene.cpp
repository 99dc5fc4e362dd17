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

// After the ship: the stage-2 boss's families, which nothing here arms, then the
// stage-5 boss's (its small spreads only moved and drawn), then the arc volleys'
// extra moves.
constexpr StageCall kBossShots[] = {
    MoveDraw(MoveBoss2AimedRingLeft, DrawBoss2AimedRingLeft),
    MoveDraw(MoveBoss2AimedRingRight, DrawBoss2AimedRingRight),
    MoveDraw(MoveBoss2ArcVolley4, DrawBoss2ArcVolley4),
    MoveDraw(MoveBoss2ArcVolley5, DrawBoss2ArcVolley5),
    MoveDraw(MoveBoss2WideArcVolleyLeft, DrawBoss2WideArcVolleyLeft),
    MoveDraw(MoveBoss2WideArcVolleyRight, DrawBoss2WideArcVolleyRight),
    MoveDraw(MoveBoss2ArcVolley2, DrawBoss2ArcVolley2),
    MoveDraw(MoveBoss2ArcVolley3, DrawBoss2ArcVolley3),
    MoveDraw(MoveBoss2ArcVolley1, DrawBoss2ArcVolley1),
    MoveDraw(MoveBoss2TwinDropMid, DrawBoss2TwinDropMid),
    MoveDraw(MoveBoss2SplitDrop, DrawBoss2SplitDrop),
    MoveDraw(MoveBoss2SmallSpread1, DrawBoss2SmallSpread1),
    MoveDraw(MoveBoss2SmallSpread2, DrawBoss2SmallSpread2),
    MoveDraw(MoveBoss2SmallSpread3, DrawBoss2SmallSpread3),
    MoveDraw(MoveBoss2SmallSpread4, DrawBoss2SmallSpread4),
    MoveDraw(MoveBoss2SmallSpread5, DrawBoss2SmallSpread5),
    MoveDraw(MoveBoss2SmallSpread6, DrawBoss2SmallSpread6),
    MoveDraw(MoveBoss2SmallSpread7, DrawBoss2SmallSpread7),
    MoveDraw(MoveBoss2SmallSpread8, DrawBoss2SmallSpread8),
    MoveDraw(MoveBoss2SmallSpread9, DrawBoss2SmallSpread9),
    MoveDraw(MoveBoss5HeavyDropLeft, DrawBoss5HeavyDropLeft),
    MoveDraw(MoveBoss5HeavyDropRight, DrawBoss5HeavyDropRight),
    MoveDraw(MoveBoss5SlantDropLeft, DrawBoss5SlantDropLeft),
    MoveDraw(MoveBoss5SlantDropRight, DrawBoss5SlantDropRight),
    MoveDraw(MoveBoss5ArcVolley4, DrawBoss5ArcVolley4),
    MoveDraw(MoveBoss5ArcVolley5, DrawBoss5ArcVolley5),
    MoveDraw(MoveBoss5ArcVolley2, DrawBoss5ArcVolley2),
    MoveDraw(MoveBoss5ArcVolley3, DrawBoss5ArcVolley3),
    MoveDraw(MoveBoss5ArcVolley1, DrawBoss5ArcVolley1),
    MoveDraw(MoveBoss5AimedRing3, DrawBoss5AimedRing3),
    MoveDraw(MoveBoss5AimedRing4, DrawBoss5AimedRing4),
    MoveDraw(MoveBoss5AimedRing1, DrawBoss5AimedRing1),
    MoveDraw(MoveBoss5TwinDropInner, DrawBoss5TwinDropInner),
    MoveDraw(MoveBoss5TwinDropOuter, DrawBoss5TwinDropOuter),
    MoveDraw(MoveBoss5SmallSpread2, DrawBoss5SmallSpread2),
    MoveDraw(MoveBoss5SmallSpread3A, DrawBoss5SmallSpread3A),
    MoveDraw(MoveBoss5SmallSpread3B, DrawBoss5SmallSpread3B),
    MoveDraw(MoveBoss5SmallSpread3C, DrawBoss5SmallSpread3C),
    MoveDraw(MoveBoss5SmallSpread3D, DrawBoss5SmallSpread3D),
    MoveDraw(MoveBoss5SmallSpread3E, DrawBoss5SmallSpread3E),
    MoveDraw(MoveBoss5SmallSpread4, DrawBoss5SmallSpread4),
    MoveDraw(MoveBoss5AimedRing5, DrawBoss5AimedRing5),
    MoveDraw(MoveBoss5SpinStream1, DrawBoss5SpinStream1),
    MoveDraw(MoveBoss5SpinStream2, DrawBoss5SpinStream2),
    MoveDraw(MoveBoss5SpinStream3, DrawBoss5SpinStream3),
    MoveDraw(MoveBoss5SpinStream4, DrawBoss5SpinStream4),
    MoveDraw(MoveBoss5SpinStream5, DrawBoss5SpinStream5),
    MoveDraw(MoveBoss5SpinStream6, DrawBoss5SpinStream6),
    MoveDraw(MoveBoss5SpinStream7, DrawBoss5SpinStream7),
    MoveDraw(MoveBoss5SpinStream8, DrawBoss5SpinStream8),
    MoveDraw(MoveBoss5SpinStream9, DrawBoss5SpinStream9),
    MoveDraw(MoveBoss5SpinStream10, DrawBoss5SpinStream10),
    MoveDraw(MoveBoss5CurveStream1, DrawBoss5CurveStream1),
    MoveDraw(MoveBoss5CurveStream2, DrawBoss5CurveStream2),
    MoveDraw(MoveBoss5CurveStream3, DrawBoss5CurveStream3),
    MoveDraw(MoveBoss5CurveStream4, DrawBoss5CurveStream4),
    MoveDraw(MoveBoss5CurveStream5, DrawBoss5CurveStream5),
    MoveDraw(MoveBoss5CurveStream6, DrawBoss5CurveStream6),
    MoveDraw(MoveBoss5CurveStream7, DrawBoss5CurveStream7),
    MoveDraw(MoveBoss5CurveStream8, DrawBoss5CurveStream8),
    {MoveBoss5ArcVolley4, kExtra},
    {MoveBoss5ArcVolley5, kExtra},
    {MoveBoss5ArcVolley2, kExtra},
    {MoveBoss5ArcVolley3, kExtra},
    {MoveBoss5ArcVolley1, kExtra},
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
