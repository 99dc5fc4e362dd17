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
constexpr StageCall kLaneDivers[] = {{MoveLaneDiverLeft, kAlways},
                                     {DrawLaneDiverLeft, kAlways},
                                     {MoveLaneDiverRight, kAlways},
                                     {DrawLaneDiverRight, kAlways}};
constexpr StageCall kLaneDiverWave[] = {{SpawnLaneDiverLeft, kAlways},
                                        {FireLaneDiverLeftAimedShot1, kAlways},
                                        {SpawnLaneDiverRight, kAlways},
                                        {FireLaneDiverRightAimedShot1, kAlways}};
constexpr StageCall kSquadronTopLeft[] = {{MoveSquadronTopLeft, kAlways}, {DrawSquadronTopLeft, kAlways}};
constexpr StageCall kSquadronTopLeftWave[] = {{ScheduleSquadronTopLeft, kAlways}};
constexpr StageCall kSquadronTopRight[] = {{MoveSquadronTopRight, kAlways}, {DrawSquadronTopRight, kAlways}};
constexpr StageCall kSquadronTopRightWave[] = {{ScheduleSquadronTopRight, kAlways}};
constexpr StageCall kSquadronBottomLeft[] = {{MoveSquadronBottomLeft, kAlways}, {DrawSquadronBottomLeft, kAlways}};
constexpr StageCall kSquadronBottomLeftWave[] = {{ScheduleSquadronBottomLeft, kAlways}};
constexpr StageCall kSquadronBottomRight[] = {{MoveSquadronBottomRight, kAlways}, {DrawSquadronBottomRight, kAlways}};
constexpr StageCall kSquadronBottomRightWave[] = {{ScheduleSquadronBottomRight, kAlways}};

constexpr StageCall kCrossers[] = {
    {MoveCrosserLeft, kAlways}, {DrawCrosserLeft, kAlways}, {MoveCrosserRight, kAlways}, {DrawCrosserRight, kAlways}};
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
    {MoveSweeperLeft, kAlways}, {DrawSweeperLeft, kAlways}, {MoveSweeperRight, kAlways}, {DrawSweeperRight, kAlways}};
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

constexpr StageCall kJetBomber[] = {{MoveJetBomber, kAlways}, {DrawJetBomber, kAlways}};
constexpr StageCall kJetBomberWave[] = {{SpawnJetBomber, kAlways},
                                        {FireJetBomberDropShot1, kAlways},
                                        {FireJetBomberDropShot2, kAlways},
                                        {FireJetBomberDropShot3, kAlways}};
constexpr StageCall kJetBomberHarder[] = {
    {FireJetBomberDropShot4, kHarder}, {FireJetBomberDropShot5, kHarder}, {FireJetBomberShotColumn1, kHarder}};
constexpr StageCall kJetBomberExtra[] = {{FireJetBomberShotColumn2, kExtra}, {FireJetBomberShotColumn3, kExtra}};

constexpr StageCall kGunshipLeft[] = {{MoveGunshipLeft, kAlways}, {DrawGunshipLeft, kAlways}};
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
constexpr StageCall kGunshipRight[] = {{MoveGunshipRight, kAlways}, {DrawGunshipRight, kAlways}};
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

constexpr StageCall kCornerDiverLeft[] = {{MoveCornerDiverLeft, kAlways}, {DrawCornerDiverLeft, kAlways}};
constexpr StageCall kCornerDiverLeftWave[] = {{SpawnCornerDiverLeft, kAlways}};
constexpr StageCall kCornerDiverRight[] = {{MoveCornerDiverRight, kAlways}, {DrawCornerDiverRight, kAlways}};
constexpr StageCall kCornerDiverRightWave[] = {{SpawnCornerDiverRight, kAlways}};
constexpr StageCall kSideDivers[] = {{MoveSideDiverLeft, kAlways},
                                     {DrawSideDiverLeft, kAlways},
                                     {MoveSideDiverRight, kAlways},
                                     {DrawSideDiverRight, kAlways}};
constexpr StageCall kSideDiverWave[] = {{SpawnSideDiverLeft, kAlways}, {SpawnSideDiverRight, kAlways}};

constexpr StageCall kCruiserA[] = {{MoveCruiserA, kAlways}, {DrawCruiserA, kAlways}};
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

constexpr StageCall kLockSquadronTopLeft[] = {{MoveLockSquadronTopLeft, kAlways}, {DrawLockSquadronTopLeft, kAlways}};
constexpr StageCall kLockSquadronTopLeftWave[] = {{ScheduleLockSquadronTopLeft, kAlways}};
constexpr StageCall kLockSquadronTopRight[] = {{MoveLockSquadronTopRight, kAlways},
                                               {DrawLockSquadronTopRight, kAlways}};
constexpr StageCall kLockSquadronTopRightWave[] = {{ScheduleLockSquadronTopRight, kAlways}};
constexpr StageCall kLockSquadronBottomLeft[] = {{MoveLockSquadronBottomLeft, kAlways},
                                                 {DrawLockSquadronBottomLeft, kAlways}};
constexpr StageCall kLockSquadronBottomLeftWave[] = {{ScheduleLockSquadronBottomLeft, kAlways}};
constexpr StageCall kLockSquadronBottomRight[] = {{MoveLockSquadronBottomRight, kAlways},
                                                  {DrawLockSquadronBottomRight, kAlways}};
constexpr StageCall kLockSquadronBottomRightWave[] = {{ScheduleLockSquadronBottomRight, kAlways}};

constexpr StageCall kDiveShips[] = {{MoveDiveShipLeft, kAlways},
                                    {DrawDiveShipLeft, kAlways},
                                    {MoveDiveShipRight, kAlways},
                                    {DrawDiveShipRight, kAlways}};
constexpr StageCall kDiveShipsWave[] = {{SpawnDiveShipLeft, kAlways}, {SpawnDiveShipRight, kAlways}};
constexpr StageCall kDiveShipLeftWave[] = {{SpawnDiveShipLeft, kAlways}};
constexpr StageCall kDiveShipRightWave[] = {{SpawnDiveShipRight, kAlways}};
constexpr StageCall kWhipShips[] = {{MoveWhipShipLeft, kAlways},
                                    {DrawWhipShipLeft, kAlways},
                                    {MoveWhipShipRight, kAlways},
                                    {DrawWhipShipRight, kAlways}};
constexpr StageCall kWhipShipsWave[] = {{SpawnWhipShipLeft, kAlways}, {SpawnWhipShipRight, kAlways}};

// The squadrons' and lane divers' shots close the enemies' part of the frame.
constexpr StageCall kSquadronAndLaneDiverShots[] = {
    {MoveSquadronTopLeftAimedStream1, kAlways},     {DrawSquadronTopLeftAimedStream1, kAlways},
    {MoveSquadronTopLeftAimedStream2, kAlways},     {DrawSquadronTopLeftAimedStream2, kAlways},
    {MoveSquadronTopRightAimedStream1, kAlways},    {DrawSquadronTopRightAimedStream1, kAlways},
    {MoveSquadronTopRightAimedStream2, kAlways},    {DrawSquadronTopRightAimedStream2, kAlways},
    {MoveSquadronBottomLeftAimedStream1, kAlways},  {DrawSquadronBottomLeftAimedStream1, kAlways},
    {MoveSquadronBottomLeftAimedStream2, kAlways},  {DrawSquadronBottomLeftAimedStream2, kAlways},
    {MoveSquadronBottomRightAimedStream1, kAlways}, {DrawSquadronBottomRightAimedStream1, kAlways},
    {MoveSquadronBottomRightAimedStream2, kAlways}, {DrawSquadronBottomRightAimedStream2, kAlways},
    {MoveLaneDiverLeftAimedShot1, kAlways},         {DrawLaneDiverLeftAimedShot1, kAlways},
    {MoveLaneDiverRightAimedShot1, kAlways},        {DrawLaneDiverRightAimedShot1, kAlways},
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
    {MoveBoss3AimedFan1, kAlways},     {DrawBoss3AimedFan1, kAlways},     {MoveBoss3AimedFan2, kAlways},
    {DrawBoss3AimedFan2, kAlways},     {MoveBoss3AimedFan3, kAlways},     {DrawBoss3AimedFan3, kAlways},
    {MoveBoss3AimedFan4, kAlways},     {DrawBoss3AimedFan4, kAlways},     {MoveBoss3AimedFan5, kAlways},
    {DrawBoss3AimedFan5, kAlways},     {MoveBoss3AimedFan6, kAlways},     {DrawBoss3AimedFan6, kAlways},
    {MoveBoss3AimedFan7, kAlways},     {DrawBoss3AimedFan7, kAlways},     {MoveBoss3AimedFan8, kAlways},
    {DrawBoss3AimedFan8, kAlways},     {MoveBoss3AimedFan9, kAlways},     {DrawBoss3AimedFan9, kAlways},
    {MoveBoss3AimedFan10, kAlways},    {DrawBoss3AimedFan10, kAlways},    {MoveBoss3AimedFan11, kAlways},
    {DrawBoss3AimedFan11, kAlways},    {MoveBoss3AimedFan12, kAlways},    {DrawBoss3AimedFan12, kAlways},
    {MoveBoss3AimedFan13, kAlways},    {DrawBoss3AimedFan13, kAlways},    {MoveBoss3AimedFan14, kAlways},
    {DrawBoss3AimedFan14, kAlways},    {MoveBoss3AimedFan15, kAlways},    {DrawBoss3AimedFan15, kAlways},
    {MoveBoss3AimedFan16, kAlways},    {DrawBoss3AimedFan16, kAlways},    {MoveBoss3AimedFan17, kAlways},
    {DrawBoss3AimedFan17, kAlways},    {MoveBoss3AimedFan18, kAlways},    {DrawBoss3AimedFan18, kAlways},
    {MoveBoss3AimedFan19, kAlways},    {DrawBoss3AimedFan19, kAlways},    {MoveBoss3AimedFan20, kAlways},
    {DrawBoss3AimedFan20, kAlways},    {MoveBoss3AimedFan21, kAlways},    {DrawBoss3AimedFan21, kAlways},
    {MoveBoss3AimedStream1, kAlways},  {DrawBoss3AimedStream1, kAlways},  {MoveBoss3AimedStream2, kAlways},
    {DrawBoss3AimedStream2, kAlways},  {MoveBoss3AimedStream3, kAlways},  {DrawBoss3AimedStream3, kAlways},
    {MoveBoss3AimedStream4, kAlways},  {DrawBoss3AimedStream4, kAlways},  {MoveBoss3AimedStream5, kAlways},
    {DrawBoss3AimedStream5, kAlways},  {MoveBoss3AimedStream6, kAlways},  {DrawBoss3AimedStream6, kAlways},
    {MoveBoss3AimedStream7, kAlways},  {DrawBoss3AimedStream7, kAlways},  {MoveBoss3AimedStream8, kAlways},
    {DrawBoss3AimedStream8, kAlways},  {MoveBoss3AimedStream9, kAlways},  {DrawBoss3AimedStream9, kAlways},
    {MoveBoss3AimedStream10, kAlways}, {DrawBoss3AimedStream10, kAlways}, {MoveBoss3AimedStream11, kAlways},
    {DrawBoss3AimedStream11, kAlways}, {MoveBoss3AimedStream12, kAlways}, {DrawBoss3AimedStream12, kAlways},
    {MoveBoss3AimedStream13, kAlways}, {DrawBoss3AimedStream13, kAlways}, {MoveBoss3AimedStream14, kAlways},
    {DrawBoss3AimedStream14, kAlways}, {MoveBoss3AimedStream15, kAlways}, {DrawBoss3AimedStream15, kAlways},
    {MoveBoss3AimedStream16, kAlways}, {DrawBoss3AimedStream16, kAlways}, {MoveBoss3AimedStream17, kAlways},
    {DrawBoss3AimedStream17, kAlways}, {MoveBoss3AimedStream18, kAlways}, {DrawBoss3AimedStream18, kAlways},
    {MoveBoss3AimedStream19, kAlways}, {DrawBoss3AimedStream19, kAlways}, {MoveBoss3AimedStream20, kAlways},
    {DrawBoss3AimedStream20, kAlways}, {MoveBoss3AimedStream21, kAlways}, {DrawBoss3AimedStream21, kAlways},
    {MoveBoss3AimedStream22, kAlways}, {DrawBoss3AimedStream22, kAlways}, {MoveBoss3AimedStream23, kAlways},
    {DrawBoss3AimedStream23, kAlways}, {MoveBoss3AimedStream24, kAlways}, {DrawBoss3AimedStream24, kAlways},
    {MoveBoss3ArcVolley6, kAlways},    {DrawBoss3ArcVolley6, kAlways},    {MoveBoss3ArcVolley7, kAlways},
    {DrawBoss3ArcVolley7, kAlways},    {MoveBoss3ArcVolley4, kAlways},    {DrawBoss3ArcVolley4, kAlways},
    {MoveBoss3ArcVolley5, kAlways},    {DrawBoss3ArcVolley5, kAlways},    {MoveBoss3ArcVolley2, kAlways},
    {DrawBoss3ArcVolley2, kAlways},    {MoveBoss3ArcVolley3, kAlways},    {DrawBoss3ArcVolley3, kAlways},
    {MoveBoss3ArcVolley1, kAlways},    {DrawBoss3ArcVolley1, kAlways},    {MoveBoss3BendStream1, kAlways},
    {DrawBoss3BendStream1, kAlways},   {MoveBoss3BendStream2, kAlways},   {DrawBoss3BendStream2, kAlways},
    {MoveBoss3AimedStream25, kAlways}, {DrawBoss3AimedStream25, kAlways}, {MoveBoss3AimedStream26, kAlways},
    {DrawBoss3AimedStream26, kAlways}, {MoveBoss3AimedStream27, kAlways}, {DrawBoss3AimedStream27, kAlways},
    {MoveBoss3AimedStream28, kAlways}, {DrawBoss3AimedStream28, kAlways}, {MoveBoss3AimedFan22, kAlways},
    {DrawBoss3AimedFan22, kAlways},    {MoveBoss3AimedFan23, kAlways},    {DrawBoss3AimedFan23, kAlways},
    {MoveBoss3AimedRing1, kAlways},    {DrawBoss3AimedRing1, kAlways},    {MoveBoss3AimedRing2, kAlways},
    {DrawBoss3AimedRing2, kAlways},    {MoveBoss3TwinDrop1, kAlways},     {DrawBoss3TwinDrop1, kAlways},
    {MoveBoss3TwinDrop2, kAlways},     {DrawBoss3TwinDrop2, kAlways},     {MoveBoss3TwinDrop3, kAlways},
    {DrawBoss3TwinDrop3, kAlways},     {MoveBoss3SmallSpread1, kAlways},  {DrawBoss3SmallSpread1, kAlways},
    {MoveBoss3SmallSpread2, kAlways},  {DrawBoss3SmallSpread2, kAlways},  {MoveBoss3SmallSpread3, kAlways},
    {DrawBoss3SmallSpread3, kAlways},  {MoveBoss3SmallSpread4, kAlways},  {DrawBoss3SmallSpread4, kAlways},
    {MoveBoss3SmallSpread5, kAlways},  {DrawBoss3SmallSpread5, kAlways},  {MoveBoss3SmallSpread6, kAlways},
    {DrawBoss3SmallSpread6, kAlways},  {MoveBoss3SmallSpread7, kAlways},  {DrawBoss3SmallSpread7, kAlways},
    {MoveBoss3SmallSpread8, kAlways},  {DrawBoss3SmallSpread8, kAlways},  {MoveBoss3SmallSpread9, kAlways},
    {DrawBoss3SmallSpread9, kAlways},  {MoveBoss3CurveStream1, kAlways},  {DrawBoss3CurveStream1, kAlways},
    {MoveBoss3CurveStream2, kAlways},  {DrawBoss3CurveStream2, kAlways},  {MoveBoss3CurveStream3, kAlways},
    {DrawBoss3CurveStream3, kAlways},  {MoveBoss3CurveStream4, kAlways},  {DrawBoss3CurveStream4, kAlways},
    {MoveBoss3CurveStream5, kAlways},  {DrawBoss3CurveStream5, kAlways},  {MoveBoss3CurveStream6, kAlways},
    {DrawBoss3CurveStream6, kAlways},

    {MoveBoss3ArcVolley6, kExtra},     {MoveBoss3ArcVolley7, kExtra},     {MoveBoss3ArcVolley4, kExtra},
    {MoveBoss3ArcVolley5, kExtra},     {MoveBoss3ArcVolley2, kExtra},     {MoveBoss3ArcVolley3, kExtra},
    {MoveBoss3ArcVolley1, kExtra},

    {MoveBoss3Whip1, kAlways},         {DrawBoss3Whip1, kAlways},         {MoveBoss3Whip2, kAlways},
    {DrawBoss3Whip2, kAlways},         {MoveBoss3Whip3, kAlways},         {DrawBoss3Whip3, kAlways},
    {MoveBoss3Whip4, kAlways},         {DrawBoss3Whip4, kAlways},
};

// The enemy shot groups. The first drop shots of the crossers and sweepers
// are fired at Difficulty 1 but moved and drawn only with extra attacks: at
// Difficulty 1 without them they wait where they were armed, harmless.
constexpr StageCall kEnemyShots[] = {
    {MoveCrosserLeftDropShot1, kExtra},      {DrawCrosserLeftDropShot1, kExtra},
    {MoveCrosserLeftDropShot2, kAlways},     {DrawCrosserLeftDropShot2, kAlways},
    {MoveCrosserLeftDropShot3, kAlways},     {DrawCrosserLeftDropShot3, kAlways},
    {MoveCrosserRightDropShot1, kExtra},     {DrawCrosserRightDropShot1, kExtra},
    {MoveCrosserRightDropShot2, kAlways},    {DrawCrosserRightDropShot2, kAlways},
    {MoveCrosserRightDropShot3, kAlways},    {DrawCrosserRightDropShot3, kAlways},
    {MoveSweeperLeftDropShot1, kExtra},      {DrawSweeperLeftDropShot1, kExtra},
    {MoveSweeperLeftDropShot2, kAlways},     {DrawSweeperLeftDropShot2, kAlways},
    {MoveSweeperLeftDropShot3, kAlways},     {DrawSweeperLeftDropShot3, kAlways},
    {MoveSweeperRightDropShot1, kExtra},     {DrawSweeperRightDropShot1, kExtra},
    {MoveSweeperRightDropShot2, kAlways},    {DrawSweeperRightDropShot2, kAlways},
    {MoveSweeperRightDropShot3, kAlways},    {DrawSweeperRightDropShot3, kAlways},

    {MoveCrosserLeftDropShot1, kExtra},      {MoveCrosserLeftDropShot2, kExtra},
    {MoveCrosserLeftDropShot3, kExtra},      {MoveCrosserRightDropShot1, kExtra},
    {MoveCrosserRightDropShot2, kExtra},     {MoveCrosserRightDropShot3, kExtra},
    {MoveSweeperLeftDropShot1, kExtra},      {MoveSweeperLeftDropShot2, kExtra},
    {MoveSweeperLeftDropShot3, kExtra},      {MoveSweeperRightDropShot1, kExtra},
    {MoveSweeperRightDropShot2, kExtra},     {MoveSweeperRightDropShot3, kExtra},

    {MoveCrosserLeftAimedStream2, kAlways},  {DrawCrosserLeftAimedStream2, kAlways},
    {MoveCrosserLeftAimedStream3, kAlways},  {DrawCrosserLeftAimedStream3, kAlways},
    {MoveCrosserLeftAimedStream1, kAlways},  {DrawCrosserLeftAimedStream1, kAlways},
    {MoveCrosserRightAimedStream2, kAlways}, {DrawCrosserRightAimedStream2, kAlways},
    {MoveCrosserRightAimedStream3, kAlways}, {DrawCrosserRightAimedStream3, kAlways},
    {MoveCrosserRightAimedStream1, kAlways}, {DrawCrosserRightAimedStream1, kAlways},
    {MoveSweeperLeftAimedShot1, kAlways},    {DrawSweeperLeftAimedShot1, kAlways},
    {MoveSweeperLeftAimedStream1, kAlways},  {DrawSweeperLeftAimedStream1, kAlways},
    {MoveSweeperLeftAimedStream2, kAlways},  {DrawSweeperLeftAimedStream2, kAlways},
    {MoveSweeperRightAimedShot1, kAlways},   {DrawSweeperRightAimedShot1, kAlways},
    {MoveSweeperRightAimedStream1, kAlways}, {DrawSweeperRightAimedStream1, kAlways},
    {MoveSweeperRightAimedStream2, kAlways}, {DrawSweeperRightAimedStream2, kAlways},
    {MoveJetBomberDropShot1, kAlways},       {DrawJetBomberDropShot1, kAlways},
    {MoveJetBomberDropShot2, kAlways},       {DrawJetBomberDropShot2, kAlways},
    {MoveJetBomberDropShot3, kAlways},       {DrawJetBomberDropShot3, kAlways},
    {MoveJetBomberDropShot4, kAlways},       {DrawJetBomberDropShot4, kAlways},
    {MoveJetBomberDropShot5, kAlways},       {DrawJetBomberDropShot5, kAlways},
    {MoveJetBomberShotColumn1, kAlways},     {DrawJetBomberShotColumn1, kAlways},
    {MoveJetBomberShotColumn2, kAlways},     {DrawJetBomberShotColumn2, kAlways},
    {MoveJetBomberShotColumn3, kAlways},     {DrawJetBomberShotColumn3, kAlways},
    {MoveJetBomberShotColumn4, kAlways},     {DrawJetBomberShotColumn4, kAlways},
    {MoveJetBomberShotColumn5, kAlways},     {DrawJetBomberShotColumn5, kAlways},

    {MoveJetBomberDropShot1, kExtra},        {MoveJetBomberDropShot2, kExtra},
    {MoveJetBomberDropShot3, kExtra},        {MoveJetBomberDropShot4, kExtra},
    {MoveJetBomberDropShot5, kExtra},

    {MoveGunshipLeftDropShot1, kAlways},     {DrawGunshipLeftDropShot1, kAlways},
    {MoveGunshipLeftDropShot2, kAlways},     {DrawGunshipLeftDropShot2, kAlways},
    {MoveGunshipLeftDropShot3, kAlways},     {DrawGunshipLeftDropShot3, kAlways},
    {MoveGunshipLeftDropShot4, kAlways},     {DrawGunshipLeftDropShot4, kAlways},
    {MoveGunshipLeftDropShot5, kAlways},     {DrawGunshipLeftDropShot5, kAlways},
    {MoveGunshipLeftAimedFan1, kAlways},     {DrawGunshipLeftAimedFan1, kAlways},
    {MoveGunshipLeftAimedFan2, kAlways},     {DrawGunshipLeftAimedFan2, kAlways},
    {MoveGunshipLeftAimedFan3, kAlways},     {DrawGunshipLeftAimedFan3, kAlways},
    {MoveGunshipRightDropShot1, kAlways},    {DrawGunshipRightDropShot1, kAlways},
    {MoveGunshipRightDropShot2, kAlways},    {DrawGunshipRightDropShot2, kAlways},
    {MoveGunshipRightDropShot3, kAlways},    {DrawGunshipRightDropShot3, kAlways},
    {MoveGunshipRightDropShot4, kAlways},    {DrawGunshipRightDropShot4, kAlways},
    {MoveGunshipRightDropShot5, kAlways},    {DrawGunshipRightDropShot5, kAlways},
    {MoveGunshipRightAimedFan1, kAlways},    {DrawGunshipRightAimedFan1, kAlways},
    {MoveGunshipRightAimedFan2, kAlways},    {DrawGunshipRightAimedFan2, kAlways},
    {MoveGunshipRightAimedFan3, kAlways},    {DrawGunshipRightAimedFan3, kAlways},
    {MoveCruiserAAimedFan4, kAlways},        {DrawCruiserAAimedFan4, kAlways},
    {MoveCruiserAAimedFan1, kAlways},        {DrawCruiserAAimedFan1, kAlways},
    {MoveCruiserAAimedFan2, kAlways},        {DrawCruiserAAimedFan2, kAlways},
    {MoveCruiserAAimedFan3, kAlways},        {DrawCruiserAAimedFan3, kAlways},
    {MoveDiveShipLeftSpreadDrop1, kAlways},  {DrawDiveShipLeftSpreadDrop1, kAlways},
    {MoveDiveShipRightSpreadDrop1, kAlways}, {DrawDiveShipRightSpreadDrop1, kAlways},
    {MoveWhipShipLeftQuadDrop1, kAlways},    {DrawWhipShipLeftQuadDrop1, kAlways},
    {MoveWhipShipRightQuadDrop1, kAlways},   {DrawWhipShipRightQuadDrop1, kAlways},
    {MoveWhipShipLeftWhip1, kAlways},        {DrawWhipShipLeftWhip1, kAlways},
    {MoveWhipShipLeftWhip2, kAlways},        {DrawWhipShipLeftWhip2, kAlways},
    {MoveWhipShipRightWhip1, kAlways},       {DrawWhipShipRightWhip1, kAlways},
    {MoveWhipShipRightWhip2, kAlways},       {DrawWhipShipRightWhip2, kAlways},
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
