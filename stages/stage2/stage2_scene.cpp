#include "stages/stage2/stage2_scene.h"

#include "enemies/kinds/crosser_left_shots.h"
#include "enemies/kinds/crosser_right_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/gunship_left_shots.h"
#include "enemies/kinds/gunship_right_shots.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "enemies/kinds/squadrons.h"
#include "game/backdrop.h"
#include "game/score.h"
#include "player/boss_lasers.h"
#include "player/enemy_lasers.h"
#include "player/missiles.h"
#include "stages/stage2/boss2_aimed.h"
#include "stages/stage2/boss2_blocks.h"
#include "stages/stage2/boss2_body.h"
#include "stages/stage2/boss2_drops.h"
#include "stages/stage2/boss2_spreads.h"
#include "stages/stage5/boss5_aimed.h"
#include "stages/stage5/boss5_drops.h"
#include "stages/stage5/boss5_spreads.h"
#include "stages/stage_frame.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kNotExtra = PlayCondition::kExtraAttacksNot1;
constexpr PlayCondition kAnyExtra = PlayCondition::kExtraAttacksNot0;
constexpr PlayCondition kEasy = PlayCondition::kDifficulty1;
constexpr PlayCondition kHard = PlayCondition::kDifficulty2;
constexpr PlayCondition kNotEasy = PlayCondition::kDifficultyNot1;
constexpr PlayCondition kHardOrExtra = PlayCondition::kDifficulty2OrExtra;
constexpr PlayCondition kLevel3 = PlayCondition::kPlayLevel3;

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8), Stars(130, 130), Layer(ScrollBackdropLayer2)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(150, 150)};

constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The boss's attacks, by its attack counter. The level-3 rows reach past
// the wrap of levels 1 and 2.
constexpr StageCall kTrioDrops[] = {{ScheduleBoss2TrioDropLeft, kAlways}, {ScheduleBoss2TrioDropRight, kAlways}};
constexpr StageCall kTwinDrops[] = {{ScheduleBoss2TwinDropInner, kAlways}, {ScheduleBoss2TwinDropOuter, kAlways}};
constexpr StageCall kArcVolleys4523[] = {{ScheduleBoss2ArcVolley4, kAlways},
                                         {ScheduleBoss2ArcVolley5, kAlways},
                                         {ScheduleBoss2ArcVolley2, kAlways},
                                         {ScheduleBoss2ArcVolley3, kAlways}};
constexpr StageCall kAimedStreams[] = {
    {FireBoss2AimedStream1, kAlways},  {FireBoss2AimedStream2, kAlways},  {FireBoss2AimedStream3, kAlways},
    {FireBoss2AimedStream4, kAlways},  {FireBoss2AimedStream5, kAlways},  {FireBoss2AimedStream6, kAlways},
    {FireBoss2AimedStream7, kAlways},  {FireBoss2AimedStream8, kAlways},  {FireBoss2AimedStream9, kAlways},
    {FireBoss2AimedStream10, kAlways}, {FireBoss2AimedStream11, kAlways}, {FireBoss2AimedStream12, kAlways}};
constexpr StageCall kAimedRings[] = {{ScheduleBoss2AimedRingLeft, kAlways}, {ScheduleBoss2AimedRingRight, kAlways}};
constexpr StageCall kArcVolley1[] = {{ScheduleBoss2ArcVolley1, kAlways}};
constexpr StageCall kArcVolleys23[] = {{ScheduleBoss2ArcVolley2, kAlways}, {ScheduleBoss2ArcVolley3, kAlways}};
constexpr StageCall kMidAndSplitDrops[] = {{ScheduleBoss2TwinDropMid, kAlways}, {ScheduleBoss2SplitDrop, kAlways}};
constexpr StageCall kWideArcVolleys[] = {{ScheduleBoss2WideArcVolleyLeft, kAlways},
                                         {ScheduleBoss2WideArcVolleyRight, kAlways}};
constexpr StageCall kArcVolleys45[] = {{ScheduleBoss2ArcVolley4, kAlways}, {ScheduleBoss2ArcVolley5, kAlways}};
constexpr StageCall kAimedFans12[] = {{ScheduleBoss2AimedFan1, kAlways}, {ScheduleBoss2AimedFan2, kAlways}};
constexpr StageCall kAimedFans34[] = {{ScheduleBoss2AimedFan3, kAlways}, {ScheduleBoss2AimedFan4, kAlways}};
constexpr StageCall kAimedFan5[] = {{ScheduleBoss2AimedFan5, kAlways}};
constexpr StageCall kAimedFans67[] = {{ScheduleBoss2AimedFan6, kAlways}, {ScheduleBoss2AimedFan7, kAlways}};
constexpr StageCall kHeavyDrop1[] = {{ScheduleBoss2HeavyDrop1, kLevel3}};
constexpr StageCall kSlantDrops12[] = {{ScheduleBoss2SlantDrop1, kLevel3}, {ScheduleBoss2SlantDrop2, kLevel3}};
constexpr StageCall kHeavyDrops23[] = {{ScheduleBoss2HeavyDrop2, kLevel3}, {ScheduleBoss2HeavyDrop3, kLevel3}};
constexpr StageCall kSlantDrops3456[] = {{ScheduleBoss2SlantDrop3, kLevel3},
                                         {ScheduleBoss2SlantDrop4, kLevel3},
                                         {ScheduleBoss2SlantDrop5, kLevel3},
                                         {ScheduleBoss2SlantDrop6, kLevel3}};
constexpr StageCall kHeavyDrops231[] = {
    {ScheduleBoss2HeavyDrop2, kLevel3}, {ScheduleBoss2HeavyDrop3, kLevel3}, {ScheduleBoss2HeavyDrop1, kLevel3}};
constexpr StageCall kAimedFans12Level3[] = {{ScheduleBoss2AimedFan1, kLevel3}, {ScheduleBoss2AimedFan2, kLevel3}};
constexpr StageCall kAimedFans34Level3[] = {{ScheduleBoss2AimedFan3, kLevel3}, {ScheduleBoss2AimedFan4, kLevel3}};
constexpr StageCall kAimedFan5Level3[] = {{ScheduleBoss2AimedFan5, kLevel3}};
constexpr StageCall kAimedFans67Level3[] = {{ScheduleBoss2AimedFan6, kLevel3}, {ScheduleBoss2AimedFan7, kLevel3}};
constexpr StageCall kSmallSpreads[] = {
    {FireBoss2SmallSpread1, kAlways}, {FireBoss2SmallSpread2, kAlways}, {FireBoss2SmallSpread3, kAlways},
    {FireBoss2SmallSpread4, kAlways}, {FireBoss2SmallSpread5, kAlways}, {FireBoss2SmallSpread6, kAlways},
    {FireBoss2SmallSpread7, kAlways}, {FireBoss2SmallSpread8, kAlways}, {FireBoss2SmallSpread9, kAlways}};

// Where two windows meet (250, and 700 for volleys 2 and 3) both run.
constexpr AttackWindow kBossAttacks[] = {
    {30, 150, Calls(kTrioDrops)},
    {110, 200, Calls(kTwinDrops)},
    {200, 250, Calls(kArcVolleys4523)},
    {250, 400, Calls(kArcVolleys4523)},
    {350, 380, Calls(kAimedStreams)},
    {400, 500, Calls(kAimedRings)},
    {450, 500, Calls(kArcVolley1)},
    {500, 700, Calls(kArcVolleys23)},
    {480, 580, Calls(kMidAndSplitDrops)},
    {580, 700, Calls(kWideArcVolleys)},
    {800, 900, Calls(kAimedStreams)},
    {700, 1000, Calls(kArcVolleys23)},
    {750, 1100, Calls(kArcVolleys45)},
    {1050, 1300, Calls(kWideArcVolleys)},
    {1320, 1500, Calls(kAimedFans12)},
    {1520, 1800, Calls(kAimedFans34)},
    {1820, 2000, Calls(kAimedFan5)},
    {2020, 2300, Calls(kAimedFans67)},
    {1320, 1600, Calls(kHeavyDrop1)},
    {1380, 1650, Calls(kSlantDrops12)},
    {1660, 1900, Calls(kHeavyDrops23)},
    {1690, 1950, Calls(kSlantDrops3456)},
    {1960, 2700, Calls(kSlantDrops12)},
    {1990, 2700, Calls(kSlantDrops3456)},
    {2300, 2700, Calls(kHeavyDrops231)},
    {2720, 2900, Calls(kAimedFans12Level3)},
    {2920, 3200, Calls(kAimedFans34Level3)},
    {3220, 3400, Calls(kAimedFan5Level3)},
    {3420, 3700, Calls(kAimedFans67Level3)},
    {0, 30, Calls(kSmallSpreads)},
};

// The enemy kinds: each kind's moves and draw every frame, then its waves.
constexpr StageCall kCrossers[] = {
    MoveDraw(MoveCrosserLeft, DrawCrosserLeft),
    MoveDraw(MoveCrosserRight, DrawCrosserRight),
};
constexpr StageCall kCrossersMoveAgain[] = {{MoveCrosserLeft, kExtra}, {MoveCrosserRight, kExtra}};
constexpr StageCall kCrosserLeftWave[] = {
    {SpawnCrosserLeft, kAlways}, {FireCrosserLeftDropShot1, kAlways}, {FireCrosserLeftAimedStream1, kAlways}};
constexpr StageCall kCrosserLeftExtraStreams[] = {{FireCrosserLeftAimedStream2, kExtra},
                                                  {FireCrosserLeftAimedStream3, kExtra}};
constexpr StageCall kCrosserLeftEasyDrops[] = {{FireCrosserLeftDropShot2, kEasy}, {FireCrosserLeftDropShot3, kEasy}};
constexpr StageCall kCrosserLeftHardFan[] = {{ScheduleCrosserLeftAimedFan1, kHard}};
constexpr StageCall kCrosserRightWave[] = {
    {SpawnCrosserRight, kAlways}, {FireCrosserRightDropShot1, kAlways}, {FireCrosserRightAimedStream1, kAlways}};
constexpr StageCall kCrosserRightExtraStreams[] = {{FireCrosserRightAimedStream2, kExtra},
                                                   {FireCrosserRightAimedStream3, kExtra}};
constexpr StageCall kCrosserRightEasyDrops[] = {{FireCrosserRightDropShot2, kEasy}, {FireCrosserRightDropShot3, kEasy}};
constexpr StageCall kCrosserRightHardFan[] = {{ScheduleCrosserRightAimedFan1, kHard}};

constexpr StageCall kJetCarriers[] = {
    {MoveJetCarrier, kAlways},
    MoveDraw(MoveJetCarrier, DrawJetCarrier),
};
constexpr StageCall kJetCarrierDropWave[] = {{SpawnJetCarrier, kAlways},
                                             {FireJetCarrierDropShot1, kNotExtra},
                                             {FireJetCarrierDropShot2, kAlways},
                                             {FireJetCarrierDropShot3, kAlways}};
constexpr StageCall kJetCarrierColumnWave[] = {{SpawnJetCarrier, kAlways},
                                               {FireJetCarrierShotColumn1, kAlways},
                                               {FireJetCarrierDropShot1, kNotExtra},
                                               {FireJetCarrierDropShot2, kAlways},
                                               {FireJetCarrierDropShot3, kAlways}};

constexpr StageCall kJetBombers[] = {
    {MoveJetBomber, kAlways},
    MoveDraw(MoveJetBomber, DrawJetBomber),
};
constexpr StageCall kJetBomberColumnWave[] = {{SpawnJetBomber, kAlways},
                                              {FireJetBomberShotColumn1, kEasy},
                                              {FireJetBomberShotColumn2, kHardOrExtra},
                                              {FireJetBomberShotColumn3, kHardOrExtra}};
constexpr StageCall kJetBomberFullWave[] = {
    {SpawnJetBomber, kAlways},           {FireJetBomberDropShot1, kAlways},   {FireJetBomberDropShot2, kAlways},
    {FireJetBomberDropShot3, kAlways},   {FireJetBomberDropShot4, kAlways},   {FireJetBomberDropShot5, kAlways},
    {FireJetBomberShotColumn1, kAlways}, {FireJetBomberShotColumn2, kAlways}, {FireJetBomberShotColumn3, kAlways},
    {FireJetBomberShotColumn4, kAlways}, {FireJetBomberShotColumn5, kAlways}};

constexpr StageCall kGunshipLeft[] = {
    MoveDraw(MoveGunshipLeft, DrawGunshipLeft),
};
constexpr StageCall kGunshipLeftWave[] = {{SpawnGunshipLeft, kAlways},
                                          {FireGunshipLeftDropShot1, kAlways},
                                          {FireGunshipLeftDropShot2, kAlways},
                                          {FireGunshipLeftDropShot3, kAlways},
                                          {FireGunshipLeftDropShot4, kAlways},
                                          {FireGunshipLeftDropShot5, kAlways},
                                          {ScheduleGunshipLeftAimedFan1, kAlways},
                                          {ScheduleGunshipLeftAimedFan2, kAlways},
                                          {ScheduleGunshipLeftAimedFan3, kAlways}};
constexpr StageCall kGunshipRight[] = {
    MoveDraw(MoveGunshipRight, DrawGunshipRight),
};
constexpr StageCall kGunshipRightWave[] = {{SpawnGunshipRight, kAlways},
                                           {FireGunshipRightDropShot1, kAlways},
                                           {FireGunshipRightDropShot2, kAlways},
                                           {FireGunshipRightDropShot3, kAlways},
                                           {FireGunshipRightDropShot4, kAlways},
                                           {FireGunshipRightDropShot5, kAlways},
                                           {ScheduleGunshipRightAimedFan1, kAlways},
                                           {ScheduleGunshipRightAimedFan2, kAlways},
                                           {ScheduleGunshipRightAimedFan3, kAlways}};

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

constexpr StageCall kCruiserA[] = {
    MoveDraw(MoveCruiserA, DrawCruiserA, kExtra),
};
constexpr StageCall kCruiserAFirstWave[] = {{SpawnCruiserA, kExtra},
                                            {ScheduleCruiserAAimedFan1, kExtra},
                                            {ScheduleCruiserAAimedFan2, kExtra},
                                            {ScheduleCruiserAAimedFan3, kExtra},
                                            {ScheduleCruiserAAimedFan4, kExtra},
                                            {ScheduleCruiserAAimedFan5, kExtra},
                                            {ScheduleCruiserAAimedFan6, kExtra}};
constexpr StageCall kCruiserASecondWave[] = {{SpawnCruiserA, kExtra},
                                             {ScheduleCruiserAAimedFan4, kExtra},
                                             {ScheduleCruiserAAimedFan5, kExtra},
                                             {ScheduleCruiserAAimedFan6, kExtra}};

constexpr StageCall kDipSquadronLeft[] = {
    MoveDraw(MoveDipSquadronLeft, DrawDipSquadronLeft),
};
constexpr StageCall kDipSquadronLeftWave[] = {{ScheduleDipSquadronLeft, kAlways}};
constexpr StageCall kDipSquadronRight[] = {
    MoveDraw(MoveDipSquadronRight, DrawDipSquadronRight),
};
constexpr StageCall kDipSquadronRightWave[] = {{ScheduleDipSquadronRight, kAlways}};
constexpr StageCall kClimbSquadronLeft[] = {
    MoveDraw(MoveClimbSquadronLeft, DrawClimbSquadronLeft),
};
constexpr StageCall kClimbSquadronLeftWave[] = {{ScheduleClimbSquadronLeft, kAlways}};
constexpr StageCall kClimbSquadronRight[] = {
    MoveDraw(MoveClimbSquadronRight, DrawClimbSquadronRight),
};
constexpr StageCall kClimbSquadronRightWave[] = {{ScheduleClimbSquadronRight, kAlways}};

constexpr StageCall kWhipShips[] = {
    MoveDraw(MoveWhipShipLeft, DrawWhipShipLeft),
    MoveDraw(MoveWhipShipRight, DrawWhipShipRight),
};
constexpr StageCall kWhipShipWave[] = {{SpawnWhipShipLeft, kAlways}, {SpawnWhipShipRight, kAlways}};

// Windows of the stage clock, both ends out; a row of two or three windows
// is one step per window over the same calls.
constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kCrossers)),
    EveryFrame(Calls(kCrossersMoveAgain)),
    During(150, 220, Calls(kCrosserLeftWave)),
    During(150, 190, Calls(kCrosserLeftExtraStreams)),
    During(150, 220, Calls(kCrosserLeftEasyDrops)),
    During(160, 200, Calls(kCrosserLeftHardFan)),
    During(150, 220, Calls(kCrosserRightWave)),
    During(150, 190, Calls(kCrosserRightExtraStreams)),
    During(150, 220, Calls(kCrosserRightEasyDrops)),
    During(160, 200, Calls(kCrosserRightHardFan)),
    During(750, 890, Calls(kCrosserLeftWave)),
    During(750, 790, Calls(kCrosserLeftExtraStreams)),
    During(840, 890, Calls(kCrosserLeftExtraStreams)),
    During(750, 890, Calls(kCrosserLeftEasyDrops)),
    During(810, 850, Calls(kCrosserLeftHardFan)),
    During(750, 890, Calls(kCrosserRightWave)),
    During(750, 790, Calls(kCrosserRightExtraStreams)),
    During(840, 890, Calls(kCrosserRightExtraStreams)),
    During(750, 890, Calls(kCrosserRightEasyDrops)),
    During(810, 850, Calls(kCrosserRightHardFan)),
    EveryFrame(Calls(kJetCarriers)),
    During(300, 500, Calls(kJetCarrierDropWave)),
    During(500, 750, Calls(kJetCarrierColumnWave)),
    During(900, 1100, Calls(kJetCarrierColumnWave)),
    EveryFrame(Calls(kJetBombers)),
    During(80, 130, Calls(kJetBomberColumnWave)),
    During(700, 800, Calls(kJetBomberColumnWave)),
    During(1000, 1100, Calls(kJetBomberFullWave)),
    EveryFrame(Calls(kGunshipLeft)),
    During(200, 230, Calls(kGunshipLeftWave)),
    During(670, 700, Calls(kGunshipLeftWave)),
    EveryFrame(Calls(kGunshipRight)),
    During(200, 230, Calls(kGunshipRightWave)),
    During(670, 700, Calls(kGunshipRightWave)),
    EveryFrame(Calls(kLockSquadronTopLeft)),
    During(300, 350, Calls(kLockSquadronTopLeftWave)),
    EveryFrame(Calls(kLockSquadronTopRight)),
    During(350, 400, Calls(kLockSquadronTopRightWave)),
    EveryFrame(Calls(kLockSquadronBottomLeft)),
    During(100, 150, Calls(kLockSquadronBottomLeftWave)),
    During(960, 1000, Calls(kLockSquadronBottomLeftWave)),
    EveryFrame(Calls(kLockSquadronBottomRight)),
    During(700, 750, Calls(kLockSquadronBottomRightWave)),
    During(960, 1000, Calls(kLockSquadronBottomRightWave)),
    EveryFrame(Calls(kCruiserA)),
    During(200, 400, Calls(kCruiserAFirstWave)),
    During(700, 1100, Calls(kCruiserASecondWave)),
    EveryFrame(Calls(kDipSquadronLeft)),
    During(550, 600, Calls(kDipSquadronLeftWave)),
    During(800, 860, Calls(kDipSquadronLeftWave)),
    During(1000, 1100, Calls(kDipSquadronLeftWave)),
    EveryFrame(Calls(kDipSquadronRight)),
    During(550, 600, Calls(kDipSquadronRightWave)),
    During(800, 860, Calls(kDipSquadronRightWave)),
    During(1000, 1100, Calls(kDipSquadronRightWave)),
    EveryFrame(Calls(kClimbSquadronLeft)),
    During(600, 650, Calls(kClimbSquadronLeftWave)),
    During(750, 800, Calls(kClimbSquadronLeftWave)),
    EveryFrame(Calls(kClimbSquadronRight)),
    During(600, 650, Calls(kClimbSquadronRightWave)),
    During(750, 800, Calls(kClimbSquadronRightWave)),
    EveryFrame(Calls(kWhipShips)),
    During(900, 940, Calls(kWhipShipWave)),
    During(1120, 1200, Calls(kWhipShipWave)),
};

// After the ship: each family moved and then drawn, unless a line says
// otherwise. The stage-5 boss's families are only moved and drawn here;
// nothing in this stage arms them.
constexpr StageCall kBossShots[] = {
    MoveDraw(MoveBoss2SlantDrop1, DrawBoss2SlantDrop1),
    MoveDraw(MoveBoss2SlantDrop2, DrawBoss2SlantDrop2),
    MoveDraw(MoveBoss2HeavyDrop1, DrawBoss2HeavyDrop1),
    MoveDraw(MoveBoss2SlantDrop3, DrawBoss2SlantDrop3),
    MoveDraw(MoveBoss2SlantDrop4, DrawBoss2SlantDrop4),
    MoveDraw(MoveBoss2HeavyDrop2, DrawBoss2HeavyDrop2),
    MoveDraw(MoveBoss2SlantDrop5, DrawBoss2SlantDrop5),
    MoveDraw(MoveBoss2SlantDrop6, DrawBoss2SlantDrop6),
    MoveDraw(MoveBoss2HeavyDrop3, DrawBoss2HeavyDrop3),
    MoveDraw(MoveBoss2AimedStream1, DrawBoss2AimedStream1),
    MoveDraw(MoveBoss2AimedStream2, DrawBoss2AimedStream2),
    MoveDraw(MoveBoss2AimedStream3, DrawBoss2AimedStream3),
    MoveDraw(MoveBoss2AimedStream4, DrawBoss2AimedStream4),
    MoveDraw(MoveBoss2AimedStream5, DrawBoss2AimedStream5),
    MoveDraw(MoveBoss2AimedStream6, DrawBoss2AimedStream6),
    MoveDraw(MoveBoss2AimedStream7, DrawBoss2AimedStream7),
    MoveDraw(MoveBoss2AimedStream8, DrawBoss2AimedStream8),
    MoveDraw(MoveBoss2AimedStream9, DrawBoss2AimedStream9),
    MoveDraw(MoveBoss2AimedStream10, DrawBoss2AimedStream10),
    MoveDraw(MoveBoss2AimedStream11, DrawBoss2AimedStream11),
    MoveDraw(MoveBoss2AimedStream12, DrawBoss2AimedStream12),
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
    MoveDraw(MoveBoss2TrioDropLeft, DrawBoss2TrioDropLeft),
    MoveDraw(MoveBoss2TrioDropRight, DrawBoss2TrioDropRight),
    MoveDraw(MoveBoss2TwinDropInner, DrawBoss2TwinDropInner),
    MoveDraw(MoveBoss2TwinDropOuter, DrawBoss2TwinDropOuter),
    MoveDraw(MoveBoss5ArcVolley4, DrawBoss5ArcVolley4),
    MoveDraw(MoveBoss5ArcVolley5, DrawBoss5ArcVolley5),
    MoveDraw(MoveBoss5ArcVolley2, DrawBoss5ArcVolley2),
    MoveDraw(MoveBoss5ArcVolley3, DrawBoss5ArcVolley3),
    MoveDraw(MoveBoss5ArcVolley1, DrawBoss5ArcVolley1),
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
    MoveDraw(MoveBoss2AimedFan1, DrawBoss2AimedFan1),
    MoveDraw(MoveBoss2AimedFan2, DrawBoss2AimedFan2),
    MoveDraw(MoveBoss2AimedFan3, DrawBoss2AimedFan3),
    MoveDraw(MoveBoss2AimedFan4, DrawBoss2AimedFan4),
    MoveDraw(MoveBoss2AimedFan5, DrawBoss2AimedFan5),
    MoveDraw(MoveBoss2AimedFan6, DrawBoss2AimedFan6),
    MoveDraw(MoveBoss2AimedFan7, DrawBoss2AimedFan7),
    // A second move of the stage-5 volleys, not drawn.
    {MoveBoss5ArcVolley4, kExtra},
    {MoveBoss5ArcVolley5, kExtra},
    {MoveBoss5ArcVolley2, kExtra},
    {MoveBoss5ArcVolley3, kExtra},
    {MoveBoss5ArcVolley1, kExtra},
};

constexpr StageCall kEnemyShots[] = {
    MoveDraw(MoveCrosserLeftDropShot1, DrawCrosserLeftDropShot1),
    MoveDraw(MoveCrosserLeftDropShot2, DrawCrosserLeftDropShot2),
    MoveDraw(MoveCrosserLeftDropShot3, DrawCrosserLeftDropShot3),
    MoveDraw(MoveCrosserLeftAimedStream2, DrawCrosserLeftAimedStream2),
    MoveDraw(MoveCrosserLeftAimedStream3, DrawCrosserLeftAimedStream3),
    MoveDraw(MoveCrosserLeftAimedStream1, DrawCrosserLeftAimedStream1),
    MoveDraw(MoveCrosserLeftAimedFan1, DrawCrosserLeftAimedFan1),
    MoveDraw(MoveCrosserRightDropShot1, DrawCrosserRightDropShot1),
    MoveDraw(MoveCrosserRightDropShot2, DrawCrosserRightDropShot2),
    MoveDraw(MoveCrosserRightDropShot3, DrawCrosserRightDropShot3),
    MoveDraw(MoveCrosserRightAimedStream2, DrawCrosserRightAimedStream2),
    MoveDraw(MoveCrosserRightAimedStream3, DrawCrosserRightAimedStream3),
    MoveDraw(MoveCrosserRightAimedStream1, DrawCrosserRightAimedStream1),
    MoveDraw(MoveCrosserRightAimedFan1, DrawCrosserRightAimedFan1),
    // The jet carriers' drops are drawn where they stood, then moved.
    {DrawJetCarrierDropShot1, kAlways},
    {MoveJetCarrierDropShot1, kAlways},
    {DrawJetCarrierDropShot2, kAlways},
    {MoveJetCarrierDropShot2, kAlways},
    {DrawJetCarrierDropShot3, kAlways},
    {MoveJetCarrierDropShot3, kAlways},
    MoveDraw(MoveDipSquadronLeftAimedShot1, DrawDipSquadronLeftAimedShot1),
    MoveDraw(MoveDipSquadronRightAimedShot1, DrawDipSquadronRightAimedShot1),
    MoveDraw(MoveClimbSquadronLeftAimedShot1, DrawClimbSquadronLeftAimedShot1),
    MoveDraw(MoveClimbSquadronRightAimedShot1, DrawClimbSquadronRightAimedShot1),
    MoveDraw(MoveLockSquadronTopLeftAimedStream1, DrawLockSquadronTopLeftAimedStream1),
    MoveDraw(MoveLockSquadronTopLeftAimedStream2, DrawLockSquadronTopLeftAimedStream2),
    MoveDraw(MoveLockSquadronTopRightAimedStream1, DrawLockSquadronTopRightAimedStream1),
    MoveDraw(MoveLockSquadronTopRightAimedStream2, DrawLockSquadronTopRightAimedStream2),
    MoveDraw(MoveWhipShipLeftWhip1, DrawWhipShipLeftWhip1),
    MoveDraw(MoveWhipShipLeftWhip2, DrawWhipShipLeftWhip2),
    MoveDraw(MoveWhipShipRightWhip1, DrawWhipShipRightWhip1),
    MoveDraw(MoveWhipShipRightWhip2, DrawWhipShipRightWhip2),
    {MoveJetCarrierDropShot1, kAnyExtra},
    {MoveJetCarrierDropShot2, kAnyExtra},
    {MoveJetCarrierDropShot3, kAnyExtra},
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
    MoveDraw(MoveJetCarrierShotColumn1, DrawJetCarrierShotColumn1),
    {MoveJetBomberDropShot1, kNotEasy},
    {MoveJetBomberDropShot2, kNotEasy},
    {MoveJetBomberDropShot3, kNotEasy},
    {MoveJetBomberDropShot4, kNotEasy},
    {MoveJetBomberDropShot5, kNotEasy},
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
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4, kExtra),
    MoveDraw(MoveCruiserAAimedFan5, DrawCruiserAAimedFan5, kExtra),
    MoveDraw(MoveCruiserAAimedFan6, DrawCruiserAAimedFan6, kExtra),
    MoveDraw(MoveCruiserAAimedFan1, DrawCruiserAAimedFan1),
    MoveDraw(MoveCruiserAAimedFan2, DrawCruiserAAimedFan2),
    MoveDraw(MoveCruiserAAimedFan3, DrawCruiserAAimedFan3),
    MoveDraw(MoveWhipShipLeftQuadDrop1, DrawWhipShipLeftQuadDrop1),
    MoveDraw(MoveWhipShipRightQuadDrop1, DrawWhipShipRightQuadDrop1),
};

// After the player's shots: the missile salvos at level 3, then every homing
// weapon that can fly in this stage. There is no lock-on block.
constexpr StageCall kHoming[] = {
    {FireMissileSalvoAtCrosserLeft, kLevel3},
    {FireMissileSalvoAtCrosserRight, kLevel3},
    {FireMissileSalvoAtSweeperLeft, kLevel3},
    {FireMissileSalvoAtSweeperRight, kLevel3},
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
    {MoveLeftHomingLaserAtBoss5, kAlways},
    {MoveRightHomingLaserAtBoss5, kAlways},
    {MoveLeftHomingLaserAtBoss2, kAlways},
    {MoveRightHomingLaserAtBoss2, kAlways},
};

}  // namespace

// Stage 2 begins from the values the previous boss's defeat (or a new game)
// reset, so it has no first-frame set-up of its own.
const StageRow kStage2 = {
    3,                 // scene
    "MIDI/ZKMG2.MID",  // music
    18,                // stage-clock units per second
    false,             // no first-frame set-up
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    // Boss: in play from T 1060 to 11100; attacks below 980 hit points, the
    // counter wrapping at 2300 (3710 at level 3); forced end from T 11000.
    // clang-format off
    {&kBoss2Info, {1060, 11100}, MoveBoss2, DrawBoss2, 980, 2300, 3710, Attacks(kBossAttacks), {11000, 11100},
     RunBoss2Defeat},
    // clang-format on
    Steps(kEnemies),
    Windows(kPowerUpWindows),
    false,  // the power-up is drawn before it moves
    Calls(kBossShots),
    Calls(kEnemyShots),
    false,  // no side panels
    false,  // the bomb's schedule runs whenever a bomb is active
    Calls(kHoming),
    false,  // no lock-on block
};

void RunStage2Scene() { RunStageFrame(kStage2); }
