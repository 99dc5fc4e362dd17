#include "stages/stage3/stage3_scene.h"

#include "enemies/kinds/crosser_left_shots.h"
#include "enemies/kinds/crosser_right_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/gunship_left_shots.h"
#include "enemies/kinds/gunship_right_shots.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/lane_diver_left_shots.h"
#include "enemies/kinds/lane_diver_right_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/sweeper_left_shots.h"
#include "enemies/kinds/sweeper_right_shots.h"
#include "game/backdrop.h"
#include "game/score.h"
#include "player/boss_lasers.h"
#include "player/enemy_lasers.h"
#include "player/missiles.h"
#include "stages/stage3/boss3_body.h"
#include "stages/stage3/boss3_curve_streams.h"
#include "stages/stage3/boss3_drops.h"
#include "stages/stage3/boss3_fans.h"
#include "stages/stage3/boss3_spreads.h"
#include "stages/stage3/boss3_streams.h"
#include "stages/stage3/boss3_whips.h"
#include "stages/stage_frame.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kDifficulty1 = PlayCondition::kDifficulty1;
constexpr PlayCondition kHarder = PlayCondition::kDifficulty2OrExtra;

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8), Stars(200, 150), Layer(ScrollBackdropLayer3)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(200, 150)};

constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// Boss attack windows on the counter, both ends in, tested in this order:
// the counter runs 1 to 4900, so the first window opens 30 frames into a
// cycle and the last closes on its wrap.
constexpr StageCall kSmallFans[] = {{ScheduleBoss3AimedFan22, kAlways}, {ScheduleBoss3AimedFan23, kAlways}};
constexpr StageCall kSmallFansExtra[] = {{ScheduleBoss3AimedFan22, kExtra}, {ScheduleBoss3AimedFan23, kExtra}};
constexpr StageCall kTwinDrops[] = {
    {ScheduleBoss3TwinDrop1, kAlways}, {ScheduleBoss3TwinDrop2, kAlways}, {ScheduleBoss3TwinDrop3, kAlways}};
constexpr StageCall kBendStreams[] = {{FireBoss3BendStream1, kAlways}, {FireBoss3BendStream2, kAlways}};
constexpr StageCall kUpperFastStreams[] = {{FireBoss3AimedStream25, kAlways}, {FireBoss3AimedStream26, kAlways}};
constexpr StageCall kLowerFastStreams[] = {{FireBoss3AimedStream27, kAlways}, {FireBoss3AimedStream28, kAlways}};
constexpr StageCall kSideArcs[] = {{ScheduleBoss3ArcVolley6, kAlways}, {ScheduleBoss3ArcVolley7, kAlways}};
constexpr StageCall kInnerArcs[] = {{ScheduleBoss3ArcVolley4, kAlways}, {ScheduleBoss3ArcVolley5, kAlways}};
constexpr StageCall kMiddleArc[] = {{ScheduleBoss3ArcVolley1, kAlways}};
// The slow lines' turns from +3 to -2 steps on the left gun, -3 to +2 on the
// right; the wider sweep adds -3 and +3.
constexpr StageCall kSlowSweep[] = {
    {FireBoss3AimedStream3, kAlways},  {FireBoss3AimedStream4, kAlways},  {FireBoss3AimedStream5, kAlways},
    {FireBoss3AimedStream6, kAlways},  {FireBoss3AimedStream7, kAlways},  {FireBoss3AimedStream8, kAlways},
    {FireBoss3AimedStream15, kAlways}, {FireBoss3AimedStream16, kAlways}, {FireBoss3AimedStream17, kAlways},
    {FireBoss3AimedStream18, kAlways}, {FireBoss3AimedStream19, kAlways}, {FireBoss3AimedStream20, kAlways},
};
constexpr StageCall kWideSlowSweep[] = {
    {FireBoss3AimedStream3, kAlways},  {FireBoss3AimedStream4, kAlways},  {FireBoss3AimedStream5, kAlways},
    {FireBoss3AimedStream6, kAlways},  {FireBoss3AimedStream7, kAlways},  {FireBoss3AimedStream8, kAlways},
    {FireBoss3AimedStream9, kAlways},  {FireBoss3AimedStream15, kAlways}, {FireBoss3AimedStream16, kAlways},
    {FireBoss3AimedStream17, kAlways}, {FireBoss3AimedStream18, kAlways}, {FireBoss3AimedStream19, kAlways},
    {FireBoss3AimedStream20, kAlways}, {FireBoss3AimedStream21, kAlways},
};
constexpr StageCall kMiddleWhips[] = {{FireBoss3Whip1, kAlways}, {FireBoss3Whip2, kAlways}};
constexpr StageCall kAllWhips[] = {
    {FireBoss3Whip1, kAlways}, {FireBoss3Whip2, kAlways}, {FireBoss3Whip3, kAlways}, {FireBoss3Whip4, kAlways}};
constexpr StageCall kCurveStreams[] = {
    {ScheduleBoss3CurveStream1, kAlways}, {ScheduleBoss3CurveStream2, kAlways}, {ScheduleBoss3CurveStream3, kAlways},
    {ScheduleBoss3CurveStream4, kAlways}, {ScheduleBoss3CurveStream5, kAlways}, {ScheduleBoss3CurveStream6, kAlways},
};
// The large fans: one from the middle, growing by two shots a window, then
// the side pairs growing the same way.
constexpr StageCall kFan1[] = {{ScheduleBoss3AimedFan1, kAlways}};
constexpr StageCall kFan4[] = {{ScheduleBoss3AimedFan4, kAlways}};
constexpr StageCall kFan7[] = {{ScheduleBoss3AimedFan7, kAlways}};
constexpr StageCall kFan10[] = {{ScheduleBoss3AimedFan10, kAlways}};
constexpr StageCall kFan13[] = {{ScheduleBoss3AimedFan13, kAlways}};
constexpr StageCall kFan16[] = {{ScheduleBoss3AimedFan16, kAlways}};
constexpr StageCall kFan19[] = {{ScheduleBoss3AimedFan19, kAlways}};
constexpr StageCall kFans2And3[] = {{ScheduleBoss3AimedFan2, kAlways}, {ScheduleBoss3AimedFan3, kAlways}};
constexpr StageCall kFans5And6[] = {{ScheduleBoss3AimedFan5, kAlways}, {ScheduleBoss3AimedFan6, kAlways}};
constexpr StageCall kFans8And9[] = {{ScheduleBoss3AimedFan8, kAlways}, {ScheduleBoss3AimedFan9, kAlways}};
constexpr StageCall kFans11And12[] = {{ScheduleBoss3AimedFan11, kAlways}, {ScheduleBoss3AimedFan12, kAlways}};
constexpr StageCall kFans14And15[] = {{ScheduleBoss3AimedFan14, kAlways}, {ScheduleBoss3AimedFan15, kAlways}};
constexpr StageCall kFans17And18[] = {{ScheduleBoss3AimedFan17, kAlways}, {ScheduleBoss3AimedFan18, kAlways}};
constexpr StageCall kFans20And21[] = {{ScheduleBoss3AimedFan20, kAlways}, {ScheduleBoss3AimedFan21, kAlways}};

constexpr AttackWindow kAttacks[] = {
    {30, 60, Calls(kSmallFans)},
    {60, 80, Calls(kTwinDrops)},
    {100, 200, Calls(kBendStreams)},
    {160, 200, Calls(kUpperFastStreams)},
    {200, 300, Calls(kSideArcs)},
    {250, 280, Calls(kSlowSweep)},
    {300, 500, Calls(kLowerFastStreams)},
    {380, 500, Calls(kUpperFastStreams)},
    {300, 400, Calls(kSmallFansExtra)},
    {450, 500, Calls(kTwinDrops)},
    {510, 540, Calls(kSlowSweep)},
    {400, 500, Calls(kInnerArcs)},
    {500, 550, Calls(kSmallFans)},
    {550, 800, Calls(kInnerArcs)},
    {600, 750, Calls(kMiddleWhips)},
    {800, 950, Calls(kMiddleArc)},
    {950, 1200, Calls(kBendStreams)},
    {1000, 1200, Calls(kLowerFastStreams)},
    {1050, 1200, Calls(kUpperFastStreams)},
    {1200, 1250, Calls(kWideSlowSweep)},
    {1250, 1500, Calls(kAllWhips)},
    {1510, 1900, Calls(kCurveStreams)},
    {1920, 2100, Calls(kFan1)},
    {2120, 2300, Calls(kFan4)},
    {2320, 2500, Calls(kFan7)},
    {2520, 2700, Calls(kFan10)},
    {2720, 2900, Calls(kFan13)},
    {2920, 3100, Calls(kFan16)},
    {3120, 3300, Calls(kFan19)},
    {3320, 3500, Calls(kFans2And3)},
    {3520, 3700, Calls(kFans5And6)},
    {3720, 3900, Calls(kFans8And9)},
    {3920, 4100, Calls(kFans11And12)},
    {4120, 4300, Calls(kFans14And15)},
    {4320, 4500, Calls(kFans17And18)},
    {4520, 4700, Calls(kFans20And21)},
    {4720, 4900, Calls(kFans5And6)},
};

// The enemy kinds' moves and draws and the waves of the stage clock, one list
// per line of the timeline; a line with several windows is one step each.
constexpr StageCall kLaneDivers[] = {
    MoveDraw(MoveLaneDiverLeft, DrawLaneDiverLeft),
    MoveDraw(MoveLaneDiverRight, DrawLaneDiverRight),
};
constexpr StageCall kLaneDiverWave[] = {{SpawnLaneDiverLeft, kAlways},
                                        {FireLaneDiverLeftAimedShot1, kAlways},
                                        {SpawnLaneDiverRight, kAlways},
                                        {FireLaneDiverRightAimedShot1, kAlways}};
constexpr StageCall kSquadronTopLeft[] = {
    MoveDraw(MoveSquadronTopLeft, DrawSquadronTopLeft),
};
constexpr StageCall kSquadronTopLeftWave[] = {{ScheduleSquadronTopLeft, kAlways}};
constexpr StageCall kSquadronTopRight[] = {
    MoveDraw(MoveSquadronTopRight, DrawSquadronTopRight),
};
constexpr StageCall kSquadronTopRightWave[] = {{ScheduleSquadronTopRight, kAlways}};
constexpr StageCall kSquadronBottomLeft[] = {
    MoveDraw(MoveSquadronBottomLeft, DrawSquadronBottomLeft),
};
constexpr StageCall kSquadronBottomLeftWave[] = {{ScheduleSquadronBottomLeft, kAlways}};
constexpr StageCall kSquadronBottomRight[] = {
    MoveDraw(MoveSquadronBottomRight, DrawSquadronBottomRight),
};
constexpr StageCall kSquadronBottomRightWave[] = {{ScheduleSquadronBottomRight, kAlways}};

constexpr StageCall kCrossers[] = {
    MoveDraw(MoveCrosserLeft, DrawCrosserLeft),
    MoveDraw(MoveCrosserRight, DrawCrosserRight),
};
constexpr StageCall kCrossersSecondMove[] = {{MoveCrosserLeft, kExtra}, {MoveCrosserRight, kExtra}};
constexpr StageCall kCrosserLeftWave[] = {{SpawnCrosserLeft, kAlways}, {FireCrosserLeftAimedStream1, kAlways}};
constexpr StageCall kCrosserLeftSideStreams[] = {{FireCrosserLeftAimedStream2, kHarder},
                                                 {FireCrosserLeftAimedStream3, kHarder}};
constexpr StageCall kCrosserLeftFirstDrop[] = {{FireCrosserLeftDropShot1, kDifficulty1}};
constexpr StageCall kCrosserLeftSideDrops[] = {{FireCrosserLeftDropShot2, kExtra}, {FireCrosserLeftDropShot3, kExtra}};
constexpr StageCall kCrosserRightWave[] = {{SpawnCrosserRight, kAlways}, {FireCrosserRightAimedStream1, kAlways}};
constexpr StageCall kCrosserRightSideStreams[] = {{FireCrosserRightAimedStream2, kHarder},
                                                  {FireCrosserRightAimedStream3, kHarder}};
constexpr StageCall kCrosserRightFirstDrop[] = {{FireCrosserRightDropShot1, kDifficulty1}};
constexpr StageCall kCrosserRightSideDrops[] = {{FireCrosserRightDropShot2, kExtra},
                                                {FireCrosserRightDropShot3, kExtra}};
// In the later crosser waves the right crosser's second drop needs no extra
// attacks, the left one's still does.
constexpr StageCall kCrosserRightSecondDrop[] = {{FireCrosserRightDropShot2, kAlways}};
constexpr StageCall kCrosserRightThirdDrop[] = {{FireCrosserRightDropShot3, kExtra}};

constexpr StageCall kSweepers[] = {
    MoveDraw(MoveSweeperLeft, DrawSweeperLeft),
    MoveDraw(MoveSweeperRight, DrawSweeperRight),
};
constexpr StageCall kSweepersSecondMove[] = {{MoveSweeperLeft, kExtra}, {MoveSweeperRight, kExtra}};
constexpr StageCall kSweeperLeftWave[] = {{SpawnSweeperLeft, kAlways}, {FireSweeperLeftAimedShot1, kAlways}};
constexpr StageCall kSweeperLeftStreams[] = {{FireSweeperLeftAimedStream1, kHarder},
                                             {FireSweeperLeftAimedStream2, kHarder}};
constexpr StageCall kSweeperLeftFirstDrop[] = {{FireSweeperLeftDropShot1, kDifficulty1}};
constexpr StageCall kSweeperLeftDropsAndRightWave[] = {{FireSweeperLeftDropShot2, kAlways},
                                                       {FireSweeperLeftDropShot3, kAlways},
                                                       {SpawnSweeperRight, kAlways},
                                                       {FireSweeperRightAimedShot1, kAlways}};
constexpr StageCall kSweeperRightStreams[] = {{FireSweeperRightAimedStream1, kHarder},
                                              {FireSweeperRightAimedStream2, kHarder}};
constexpr StageCall kSweeperRightFirstDrop[] = {{FireSweeperRightDropShot1, kDifficulty1}};
constexpr StageCall kSweeperRightDrops[] = {{FireSweeperRightDropShot2, kAlways}, {FireSweeperRightDropShot3, kAlways}};

constexpr StageCall kJetBomber[] = {
    MoveDraw(MoveJetBomber, DrawJetBomber),
};
constexpr StageCall kJetBomberWave[] = {{SpawnJetBomber, kAlways},
                                        {FireJetBomberDropShot1, kAlways},
                                        {FireJetBomberDropShot2, kAlways},
                                        {FireJetBomberDropShot3, kAlways}};
constexpr StageCall kJetBomberHarder[] = {
    {FireJetBomberDropShot4, kHarder}, {FireJetBomberDropShot5, kHarder}, {FireJetBomberShotColumn1, kHarder}};
constexpr StageCall kJetBomberExtra[] = {{FireJetBomberShotColumn2, kExtra}, {FireJetBomberShotColumn3, kExtra}};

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
    {ScheduleGunshipLeftAimedFan1, kAlways},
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
    {ScheduleGunshipRightAimedFan1, kAlways},
    {ScheduleGunshipRightAimedFan2, kAlways},
    {ScheduleGunshipRightAimedFan3, kAlways},
};

constexpr StageCall kCornerDiverLeft[] = {
    MoveDraw(MoveCornerDiverLeft, DrawCornerDiverLeft),
};
constexpr StageCall kCornerDiverLeftWave[] = {{SpawnCornerDiverLeft, kAlways}};
constexpr StageCall kCornerDiverRight[] = {
    MoveDraw(MoveCornerDiverRight, DrawCornerDiverRight),
};
constexpr StageCall kCornerDiverRightWave[] = {{SpawnCornerDiverRight, kAlways}};
constexpr StageCall kSideDivers[] = {
    MoveDraw(MoveSideDiverLeft, DrawSideDiverLeft),
    MoveDraw(MoveSideDiverRight, DrawSideDiverRight),
};
constexpr StageCall kSideDiverWave[] = {{SpawnSideDiverLeft, kAlways}, {SpawnSideDiverRight, kAlways}};

constexpr StageCall kCruiserA[] = {
    MoveDraw(MoveCruiserA, DrawCruiserA),
};
constexpr StageCall kCruiserAFirstWave[] = {{SpawnCruiserA, kAlways}, {ScheduleCruiserAAimedFan1, kAlways}};
constexpr StageCall kCruiserAFirstWaveHarder[] = {{ScheduleCruiserAAimedFan2, kHarder},
                                                  {ScheduleCruiserAAimedFan3, kHarder}};
constexpr StageCall kCruiserAFirstWaveExtra[] = {
    {ScheduleCruiserAAimedFan4, kExtra}, {ScheduleCruiserAAimedFan5, kExtra}, {ScheduleCruiserAAimedFan6, kExtra}};
constexpr StageCall kCruiserASecondWave[] = {{SpawnCruiserA, kAlways},
                                             {ScheduleCruiserAAimedFan1, kAlways},
                                             {ScheduleCruiserAAimedFan2, kAlways},
                                             {ScheduleCruiserAAimedFan3, kAlways},
                                             {ScheduleCruiserAAimedFan4, kAlways}};
constexpr StageCall kCruiserASecondWaveExtra[] = {{ScheduleCruiserAAimedFan5, kExtra},
                                                  {ScheduleCruiserAAimedFan6, kExtra}};

constexpr StageCall kLockSquadronTopLeft[] = {
    MoveDraw(MoveLockSquadronTopLeft, DrawLockSquadronTopLeft),
};
constexpr StageCall kLockSquadronTopLeftWave[] = {{ScheduleLockSquadronTopLeft, kAlways}};
constexpr StageCall kLockSquadronTopRight[] = {
    MoveDraw(MoveLockSquadronTopRight, DrawLockSquadronTopRight),
};
constexpr StageCall kLockSquadronTopRightWave[] = {{ScheduleLockSquadronTopRight, kAlways}};
constexpr StageCall kLockSquadronBottomLeft[] = {
    MoveDraw(MoveLockSquadronBottomLeft, DrawLockSquadronBottomLeft),
};
constexpr StageCall kLockSquadronBottomLeftWave[] = {{ScheduleLockSquadronBottomLeft, kAlways}};
constexpr StageCall kLockSquadronBottomRight[] = {
    MoveDraw(MoveLockSquadronBottomRight, DrawLockSquadronBottomRight),
};
constexpr StageCall kLockSquadronBottomRightWave[] = {{ScheduleLockSquadronBottomRight, kAlways}};

constexpr StageCall kDiveShips[] = {
    MoveDraw(MoveDiveShipLeft, DrawDiveShipLeft),
    MoveDraw(MoveDiveShipRight, DrawDiveShipRight),
};
constexpr StageCall kDiveShipsWave[] = {{SpawnDiveShipLeft, kAlways}, {SpawnDiveShipRight, kAlways}};
constexpr StageCall kDiveShipLeftWave[] = {{SpawnDiveShipLeft, kAlways}};
constexpr StageCall kDiveShipRightWave[] = {{SpawnDiveShipRight, kAlways}};
constexpr StageCall kWhipShips[] = {
    MoveDraw(MoveWhipShipLeft, DrawWhipShipLeft),
    MoveDraw(MoveWhipShipRight, DrawWhipShipRight),
};
constexpr StageCall kWhipShipsWave[] = {{SpawnWhipShipLeft, kAlways}, {SpawnWhipShipRight, kAlways}};

// The squadrons' and lane divers' shots close the enemies' part of the frame.
constexpr StageCall kSquadronAndLaneDiverShots[] = {
    MoveDraw(MoveSquadronTopLeftAimedStream1, DrawSquadronTopLeftAimedStream1),
    MoveDraw(MoveSquadronTopLeftAimedStream2, DrawSquadronTopLeftAimedStream2),
    MoveDraw(MoveSquadronTopRightAimedStream1, DrawSquadronTopRightAimedStream1),
    MoveDraw(MoveSquadronTopRightAimedStream2, DrawSquadronTopRightAimedStream2),
    MoveDraw(MoveSquadronBottomLeftAimedStream1, DrawSquadronBottomLeftAimedStream1),
    MoveDraw(MoveSquadronBottomLeftAimedStream2, DrawSquadronBottomLeftAimedStream2),
    MoveDraw(MoveSquadronBottomRightAimedStream1, DrawSquadronBottomRightAimedStream1),
    MoveDraw(MoveSquadronBottomRightAimedStream2, DrawSquadronBottomRightAimedStream2),
    MoveDraw(MoveLaneDiverLeftAimedShot1, DrawLaneDiverLeftAimedShot1),
    MoveDraw(MoveLaneDiverRightAimedShot1, DrawLaneDiverRightAimedShot1),
};

constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kLaneDivers)),
    During(130, 200, Calls(kLaneDiverWave)),
    During(1000, 1100, Calls(kLaneDiverWave)),
    EveryFrame(Calls(kSquadronTopLeft)),
    During(50, 100, Calls(kSquadronTopLeftWave)),
    During(500, 550, Calls(kSquadronTopLeftWave)),
    During(1300, 1350, Calls(kSquadronTopLeftWave)),
    EveryFrame(Calls(kSquadronTopRight)),
    During(150, 200, Calls(kSquadronTopRightWave)),
    During(500, 550, Calls(kSquadronTopRightWave)),
    During(1300, 1350, Calls(kSquadronTopRightWave)),
    EveryFrame(Calls(kSquadronBottomLeft)),
    During(150, 200, Calls(kSquadronBottomLeftWave)),
    During(1300, 1350, Calls(kSquadronBottomLeftWave)),
    EveryFrame(Calls(kSquadronBottomRight)),
    During(50, 100, Calls(kSquadronBottomRightWave)),
    During(1300, 1350, Calls(kSquadronBottomRightWave)),

    EveryFrame(Calls(kCrossers)),
    EveryFrame(Calls(kCrossersSecondMove)),
    During(360, 500, Calls(kCrosserLeftWave)),
    During(360, 410, Calls(kCrosserLeftSideStreams)),
    During(450, 500, Calls(kCrosserLeftSideStreams)),
    During(360, 500, Calls(kCrosserLeftFirstDrop)),
    During(360, 500, Calls(kCrosserLeftSideDrops)),
    During(360, 500, Calls(kCrosserRightWave)),
    During(360, 410, Calls(kCrosserRightSideStreams)),
    During(450, 500, Calls(kCrosserRightSideStreams)),
    During(360, 500, Calls(kCrosserRightFirstDrop)),
    During(360, 500, Calls(kCrosserRightSideDrops)),
    During(900, 1000, Calls(kCrosserLeftWave)),
    During(1220, 1400, Calls(kCrosserLeftWave)),
    During(900, 950, Calls(kCrosserLeftSideStreams)),
    During(900, 1000, Calls(kCrosserLeftFirstDrop)),
    During(1220, 1400, Calls(kCrosserLeftFirstDrop)),
    During(900, 1000, Calls(kCrosserLeftSideDrops)),
    During(1220, 1400, Calls(kCrosserLeftSideDrops)),
    During(900, 1000, Calls(kCrosserRightWave)),
    During(1220, 1400, Calls(kCrosserRightWave)),
    During(900, 950, Calls(kCrosserRightSideStreams)),
    During(900, 1000, Calls(kCrosserRightFirstDrop)),
    During(1220, 1400, Calls(kCrosserRightFirstDrop)),
    During(900, 1000, Calls(kCrosserRightSecondDrop)),
    During(1220, 1400, Calls(kCrosserRightSecondDrop)),
    During(900, 1000, Calls(kCrosserRightThirdDrop)),
    During(1220, 1400, Calls(kCrosserRightThirdDrop)),

    EveryFrame(Calls(kSweepers)),
    EveryFrame(Calls(kSweepersSecondMove)),
    During(360, 400, Calls(kSweeperLeftWave)),
    During(900, 1000, Calls(kSweeperLeftWave)),
    During(1300, 1450, Calls(kSweeperLeftWave)),
    During(360, 400, Calls(kSweeperLeftStreams)),
    During(950, 1000, Calls(kSweeperLeftStreams)),
    During(360, 400, Calls(kSweeperLeftFirstDrop)),
    During(900, 1000, Calls(kSweeperLeftFirstDrop)),
    During(1300, 1450, Calls(kSweeperLeftFirstDrop)),
    During(360, 400, Calls(kSweeperLeftDropsAndRightWave)),
    During(900, 1000, Calls(kSweeperLeftDropsAndRightWave)),
    During(1300, 1450, Calls(kSweeperLeftDropsAndRightWave)),
    During(360, 400, Calls(kSweeperRightStreams)),
    During(950, 1000, Calls(kSweeperRightStreams)),
    During(360, 400, Calls(kSweeperRightFirstDrop)),
    During(900, 1000, Calls(kSweeperRightFirstDrop)),
    During(1300, 1450, Calls(kSweeperRightFirstDrop)),
    During(360, 400, Calls(kSweeperRightDrops)),
    During(900, 1000, Calls(kSweeperRightDrops)),
    During(1300, 1450, Calls(kSweeperRightDrops)),

    EveryFrame(Calls(kJetBomber)),
    During(550, 800, Calls(kJetBomberWave)),
    During(550, 800, Calls(kJetBomberHarder)),
    During(550, 800, Calls(kJetBomberExtra)),
    EveryFrame(Calls(kGunshipLeft)),
    During(550, 590, Calls(kGunshipLeftWave)),
    During(1100, 1200, Calls(kGunshipLeftWave)),
    EveryFrame(Calls(kGunshipRight)),
    During(550, 590, Calls(kGunshipRightWave)),
    During(1100, 1200, Calls(kGunshipRightWave)),
    EveryFrame(Calls(kCornerDiverLeft)),
    During(700, 750, Calls(kCornerDiverLeftWave)),
    EveryFrame(Calls(kCornerDiverRight)),
    During(700, 750, Calls(kCornerDiverRightWave)),
    EveryFrame(Calls(kSideDivers)),
    During(900, 1000, Calls(kSideDiverWave)),

    EveryFrame(Calls(kCruiserA)),
    During(200, 500, Calls(kCruiserAFirstWave)),
    During(200, 500, Calls(kCruiserAFirstWaveHarder)),
    During(200, 500, Calls(kCruiserAFirstWaveExtra)),
    During(850, 950, Calls(kCruiserASecondWave)),
    During(850, 950, Calls(kCruiserASecondWaveExtra)),

    EveryFrame(Calls(kLockSquadronTopLeft)),
    During(200, 240, Calls(kLockSquadronTopLeftWave)),
    EveryFrame(Calls(kLockSquadronTopRight)),
    During(240, 280, Calls(kLockSquadronTopRightWave)),
    EveryFrame(Calls(kLockSquadronBottomLeft)),
    During(280, 320, Calls(kLockSquadronBottomLeftWave)),
    During(640, 680, Calls(kLockSquadronBottomLeftWave)),
    EveryFrame(Calls(kLockSquadronBottomRight)),
    During(320, 360, Calls(kLockSquadronBottomRightWave)),
    During(640, 680, Calls(kLockSquadronBottomRightWave)),

    // The two single dive windows overlap in 830-860, where both run.
    EveryFrame(Calls(kDiveShips)),
    During(600, 630, Calls(kDiveShipsWave)),
    During(800, 860, Calls(kDiveShipLeftWave)),
    During(830, 880, Calls(kDiveShipRightWave)),
    EveryFrame(Calls(kWhipShips)),
    During(1200, 1270, Calls(kWhipShipsWave)),

    EveryFrame(Calls(kSquadronAndLaneDiverShots)),
};

// After the ship: every boss pattern's move and draw, a second move of the arc
// volleys with extra attacks, then the whips.
constexpr StageCall kBossShots[] = {
    MoveDraw(MoveBoss3AimedFan1, DrawBoss3AimedFan1),
    MoveDraw(MoveBoss3AimedFan2, DrawBoss3AimedFan2),
    MoveDraw(MoveBoss3AimedFan3, DrawBoss3AimedFan3),
    MoveDraw(MoveBoss3AimedFan4, DrawBoss3AimedFan4),
    MoveDraw(MoveBoss3AimedFan5, DrawBoss3AimedFan5),
    MoveDraw(MoveBoss3AimedFan6, DrawBoss3AimedFan6),
    MoveDraw(MoveBoss3AimedFan7, DrawBoss3AimedFan7),
    MoveDraw(MoveBoss3AimedFan8, DrawBoss3AimedFan8),
    MoveDraw(MoveBoss3AimedFan9, DrawBoss3AimedFan9),
    MoveDraw(MoveBoss3AimedFan10, DrawBoss3AimedFan10),
    MoveDraw(MoveBoss3AimedFan11, DrawBoss3AimedFan11),
    MoveDraw(MoveBoss3AimedFan12, DrawBoss3AimedFan12),
    MoveDraw(MoveBoss3AimedFan13, DrawBoss3AimedFan13),
    MoveDraw(MoveBoss3AimedFan14, DrawBoss3AimedFan14),
    MoveDraw(MoveBoss3AimedFan15, DrawBoss3AimedFan15),
    MoveDraw(MoveBoss3AimedFan16, DrawBoss3AimedFan16),
    MoveDraw(MoveBoss3AimedFan17, DrawBoss3AimedFan17),
    MoveDraw(MoveBoss3AimedFan18, DrawBoss3AimedFan18),
    MoveDraw(MoveBoss3AimedFan19, DrawBoss3AimedFan19),
    MoveDraw(MoveBoss3AimedFan20, DrawBoss3AimedFan20),
    MoveDraw(MoveBoss3AimedFan21, DrawBoss3AimedFan21),
    MoveDraw(MoveBoss3AimedStream1, DrawBoss3AimedStream1),
    MoveDraw(MoveBoss3AimedStream2, DrawBoss3AimedStream2),
    MoveDraw(MoveBoss3AimedStream3, DrawBoss3AimedStream3),
    MoveDraw(MoveBoss3AimedStream4, DrawBoss3AimedStream4),
    MoveDraw(MoveBoss3AimedStream5, DrawBoss3AimedStream5),
    MoveDraw(MoveBoss3AimedStream6, DrawBoss3AimedStream6),
    MoveDraw(MoveBoss3AimedStream7, DrawBoss3AimedStream7),
    MoveDraw(MoveBoss3AimedStream8, DrawBoss3AimedStream8),
    MoveDraw(MoveBoss3AimedStream9, DrawBoss3AimedStream9),
    MoveDraw(MoveBoss3AimedStream10, DrawBoss3AimedStream10),
    MoveDraw(MoveBoss3AimedStream11, DrawBoss3AimedStream11),
    MoveDraw(MoveBoss3AimedStream12, DrawBoss3AimedStream12),
    MoveDraw(MoveBoss3AimedStream13, DrawBoss3AimedStream13),
    MoveDraw(MoveBoss3AimedStream14, DrawBoss3AimedStream14),
    MoveDraw(MoveBoss3AimedStream15, DrawBoss3AimedStream15),
    MoveDraw(MoveBoss3AimedStream16, DrawBoss3AimedStream16),
    MoveDraw(MoveBoss3AimedStream17, DrawBoss3AimedStream17),
    MoveDraw(MoveBoss3AimedStream18, DrawBoss3AimedStream18),
    MoveDraw(MoveBoss3AimedStream19, DrawBoss3AimedStream19),
    MoveDraw(MoveBoss3AimedStream20, DrawBoss3AimedStream20),
    MoveDraw(MoveBoss3AimedStream21, DrawBoss3AimedStream21),
    MoveDraw(MoveBoss3AimedStream22, DrawBoss3AimedStream22),
    MoveDraw(MoveBoss3AimedStream23, DrawBoss3AimedStream23),
    MoveDraw(MoveBoss3AimedStream24, DrawBoss3AimedStream24),
    MoveDraw(MoveBoss3ArcVolley6, DrawBoss3ArcVolley6),
    MoveDraw(MoveBoss3ArcVolley7, DrawBoss3ArcVolley7),
    MoveDraw(MoveBoss3ArcVolley4, DrawBoss3ArcVolley4),
    MoveDraw(MoveBoss3ArcVolley5, DrawBoss3ArcVolley5),
    MoveDraw(MoveBoss3ArcVolley2, DrawBoss3ArcVolley2),
    MoveDraw(MoveBoss3ArcVolley3, DrawBoss3ArcVolley3),
    MoveDraw(MoveBoss3ArcVolley1, DrawBoss3ArcVolley1),
    MoveDraw(MoveBoss3BendStream1, DrawBoss3BendStream1),
    MoveDraw(MoveBoss3BendStream2, DrawBoss3BendStream2),
    MoveDraw(MoveBoss3AimedStream25, DrawBoss3AimedStream25),
    MoveDraw(MoveBoss3AimedStream26, DrawBoss3AimedStream26),
    MoveDraw(MoveBoss3AimedStream27, DrawBoss3AimedStream27),
    MoveDraw(MoveBoss3AimedStream28, DrawBoss3AimedStream28),
    MoveDraw(MoveBoss3AimedFan22, DrawBoss3AimedFan22),
    MoveDraw(MoveBoss3AimedFan23, DrawBoss3AimedFan23),
    MoveDraw(MoveBoss3AimedRing1, DrawBoss3AimedRing1),
    MoveDraw(MoveBoss3AimedRing2, DrawBoss3AimedRing2),
    MoveDraw(MoveBoss3TwinDrop1, DrawBoss3TwinDrop1),
    MoveDraw(MoveBoss3TwinDrop2, DrawBoss3TwinDrop2),
    MoveDraw(MoveBoss3TwinDrop3, DrawBoss3TwinDrop3),
    MoveDraw(MoveBoss3SmallSpread1, DrawBoss3SmallSpread1),
    MoveDraw(MoveBoss3SmallSpread2, DrawBoss3SmallSpread2),
    MoveDraw(MoveBoss3SmallSpread3, DrawBoss3SmallSpread3),
    MoveDraw(MoveBoss3SmallSpread4, DrawBoss3SmallSpread4),
    MoveDraw(MoveBoss3SmallSpread5, DrawBoss3SmallSpread5),
    MoveDraw(MoveBoss3SmallSpread6, DrawBoss3SmallSpread6),
    MoveDraw(MoveBoss3SmallSpread7, DrawBoss3SmallSpread7),
    MoveDraw(MoveBoss3SmallSpread8, DrawBoss3SmallSpread8),
    MoveDraw(MoveBoss3SmallSpread9, DrawBoss3SmallSpread9),
    MoveDraw(MoveBoss3CurveStream1, DrawBoss3CurveStream1),
    MoveDraw(MoveBoss3CurveStream2, DrawBoss3CurveStream2),
    MoveDraw(MoveBoss3CurveStream3, DrawBoss3CurveStream3),
    MoveDraw(MoveBoss3CurveStream4, DrawBoss3CurveStream4),
    MoveDraw(MoveBoss3CurveStream5, DrawBoss3CurveStream5),
    MoveDraw(MoveBoss3CurveStream6, DrawBoss3CurveStream6),
    {MoveBoss3ArcVolley6, kExtra},
    {MoveBoss3ArcVolley7, kExtra},
    {MoveBoss3ArcVolley4, kExtra},
    {MoveBoss3ArcVolley5, kExtra},
    {MoveBoss3ArcVolley2, kExtra},
    {MoveBoss3ArcVolley3, kExtra},
    {MoveBoss3ArcVolley1, kExtra},
    MoveDraw(MoveBoss3Whip1, DrawBoss3Whip1),
    MoveDraw(MoveBoss3Whip2, DrawBoss3Whip2),
    MoveDraw(MoveBoss3Whip3, DrawBoss3Whip3),
    MoveDraw(MoveBoss3Whip4, DrawBoss3Whip4),
};

// The enemy shot groups. The first drop shots of the crossers and sweepers
// are fired at Difficulty 1 but moved and drawn only with extra attacks: at
// Difficulty 1 without them they wait where they were armed, harmless.
constexpr StageCall kEnemyShots[] = {
    MoveDraw(MoveCrosserLeftDropShot1, DrawCrosserLeftDropShot1, kExtra),
    MoveDraw(MoveCrosserLeftDropShot2, DrawCrosserLeftDropShot2),
    MoveDraw(MoveCrosserLeftDropShot3, DrawCrosserLeftDropShot3),
    MoveDraw(MoveCrosserRightDropShot1, DrawCrosserRightDropShot1, kExtra),
    MoveDraw(MoveCrosserRightDropShot2, DrawCrosserRightDropShot2),
    MoveDraw(MoveCrosserRightDropShot3, DrawCrosserRightDropShot3),
    MoveDraw(MoveSweeperLeftDropShot1, DrawSweeperLeftDropShot1, kExtra),
    MoveDraw(MoveSweeperLeftDropShot2, DrawSweeperLeftDropShot2),
    MoveDraw(MoveSweeperLeftDropShot3, DrawSweeperLeftDropShot3),
    MoveDraw(MoveSweeperRightDropShot1, DrawSweeperRightDropShot1, kExtra),
    MoveDraw(MoveSweeperRightDropShot2, DrawSweeperRightDropShot2),
    MoveDraw(MoveSweeperRightDropShot3, DrawSweeperRightDropShot3),
    {MoveCrosserLeftDropShot1, kExtra},
    {MoveCrosserLeftDropShot2, kExtra},
    {MoveCrosserLeftDropShot3, kExtra},
    {MoveCrosserRightDropShot1, kExtra},
    {MoveCrosserRightDropShot2, kExtra},
    {MoveCrosserRightDropShot3, kExtra},
    {MoveSweeperLeftDropShot1, kExtra},
    {MoveSweeperLeftDropShot2, kExtra},
    {MoveSweeperLeftDropShot3, kExtra},
    {MoveSweeperRightDropShot1, kExtra},
    {MoveSweeperRightDropShot2, kExtra},
    {MoveSweeperRightDropShot3, kExtra},
    MoveDraw(MoveCrosserLeftAimedStream2, DrawCrosserLeftAimedStream2),
    MoveDraw(MoveCrosserLeftAimedStream3, DrawCrosserLeftAimedStream3),
    MoveDraw(MoveCrosserLeftAimedStream1, DrawCrosserLeftAimedStream1),
    MoveDraw(MoveCrosserRightAimedStream2, DrawCrosserRightAimedStream2),
    MoveDraw(MoveCrosserRightAimedStream3, DrawCrosserRightAimedStream3),
    MoveDraw(MoveCrosserRightAimedStream1, DrawCrosserRightAimedStream1),
    MoveDraw(MoveSweeperLeftAimedShot1, DrawSweeperLeftAimedShot1),
    MoveDraw(MoveSweeperLeftAimedStream1, DrawSweeperLeftAimedStream1),
    MoveDraw(MoveSweeperLeftAimedStream2, DrawSweeperLeftAimedStream2),
    MoveDraw(MoveSweeperRightAimedShot1, DrawSweeperRightAimedShot1),
    MoveDraw(MoveSweeperRightAimedStream1, DrawSweeperRightAimedStream1),
    MoveDraw(MoveSweeperRightAimedStream2, DrawSweeperRightAimedStream2),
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
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4),
    MoveDraw(MoveCruiserAAimedFan1, DrawCruiserAAimedFan1),
    MoveDraw(MoveCruiserAAimedFan2, DrawCruiserAAimedFan2),
    MoveDraw(MoveCruiserAAimedFan3, DrawCruiserAAimedFan3),
    MoveDraw(MoveDiveShipLeftSpreadDrop1, DrawDiveShipLeftSpreadDrop1),
    MoveDraw(MoveDiveShipRightSpreadDrop1, DrawDiveShipRightSpreadDrop1),
    MoveDraw(MoveWhipShipLeftQuadDrop1, DrawWhipShipLeftQuadDrop1),
    MoveDraw(MoveWhipShipRightQuadDrop1, DrawWhipShipRightQuadDrop1),
    MoveDraw(MoveWhipShipLeftWhip1, DrawWhipShipLeftWhip1),
    MoveDraw(MoveWhipShipLeftWhip2, DrawWhipShipLeftWhip2),
    MoveDraw(MoveWhipShipRightWhip1, DrawWhipShipRightWhip1),
    MoveDraw(MoveWhipShipRightWhip2, DrawWhipShipRightWhip2),
};

// After the player's shots: the salvos at level 3, then every homing weapon
// that can fly in this stage.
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
    {MoveLeftHomingLaserAtBoss3, kAlways},
    {MoveRightHomingLaserAtBoss3, kAlways},
};

}  // namespace

const StageRow kStage3 = {
    5,                 // scene
    "MIDI/ZKMG3.MID",  // music
    16,                // stage-clock units per second
    false,             // the resets before the stage leave nothing to set up
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    // Boss: its window, attacks below 780 hit points with the counter
    // wrapping at 4900 at every level, the spreads' hit-point bands, forced
    // end from T 11000.
    {&kBoss3Info,
     {1470, 11100},
     MoveBoss3,
     DrawBoss3,
     780,
     4900,
     4900,
     Attacks(kAttacks),
     {11000, 11100},
     RunBoss3Defeat,
     kBoss3SpreadBands},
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

void RunStage3Scene() { RunStageFrame(kStage3); }
