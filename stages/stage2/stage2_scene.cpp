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
#include "stages/stage5/boss5_body.h"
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
    {MoveCrosserLeft, kAlways}, {DrawCrosserLeft, kAlways}, {MoveCrosserRight, kAlways}, {DrawCrosserRight, kAlways}};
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

constexpr StageCall kJetCarriers[] = {{MoveJetCarrier, kAlways}, {MoveJetCarrier, kAlways}, {DrawJetCarrier, kAlways}};
constexpr StageCall kJetCarrierDropWave[] = {{SpawnJetCarrier, kAlways},
                                             {FireJetCarrierDropShot1, kNotExtra},
                                             {FireJetCarrierDropShot2, kAlways},
                                             {FireJetCarrierDropShot3, kAlways}};
constexpr StageCall kJetCarrierColumnWave[] = {{SpawnJetCarrier, kAlways},
                                               {FireJetCarrierShotColumn1, kAlways},
                                               {FireJetCarrierDropShot1, kNotExtra},
                                               {FireJetCarrierDropShot2, kAlways},
                                               {FireJetCarrierDropShot3, kAlways}};

constexpr StageCall kJetBombers[] = {{MoveJetBomber, kAlways}, {MoveJetBomber, kAlways}, {DrawJetBomber, kAlways}};
constexpr StageCall kJetBomberColumnWave[] = {{SpawnJetBomber, kAlways},
                                              {FireJetBomberShotColumn1, kEasy},
                                              {FireJetBomberShotColumn2, kHardOrExtra},
                                              {FireJetBomberShotColumn3, kHardOrExtra}};
constexpr StageCall kJetBomberFullWave[] = {
    {SpawnJetBomber, kAlways},           {FireJetBomberDropShot1, kAlways},   {FireJetBomberDropShot2, kAlways},
    {FireJetBomberDropShot3, kAlways},   {FireJetBomberDropShot4, kAlways},   {FireJetBomberDropShot5, kAlways},
    {FireJetBomberShotColumn1, kAlways}, {FireJetBomberShotColumn2, kAlways}, {FireJetBomberShotColumn3, kAlways},
    {FireJetBomberShotColumn4, kAlways}, {FireJetBomberShotColumn5, kAlways}};

constexpr StageCall kGunshipLeft[] = {{MoveGunshipLeft, kAlways}, {DrawGunshipLeft, kAlways}};
constexpr StageCall kGunshipLeftWave[] = {{SpawnGunshipLeft, kAlways},
                                          {FireGunshipLeftDropShot1, kAlways},
                                          {FireGunshipLeftDropShot2, kAlways},
                                          {FireGunshipLeftDropShot3, kAlways},
                                          {FireGunshipLeftDropShot4, kAlways},
                                          {FireGunshipLeftDropShot5, kAlways},
                                          {ScheduleGunshipLeftAimedFan1, kAlways},
                                          {ScheduleGunshipLeftAimedFan2, kAlways},
                                          {ScheduleGunshipLeftAimedFan3, kAlways}};
constexpr StageCall kGunshipRight[] = {{MoveGunshipRight, kAlways}, {DrawGunshipRight, kAlways}};
constexpr StageCall kGunshipRightWave[] = {{SpawnGunshipRight, kAlways},
                                           {FireGunshipRightDropShot1, kAlways},
                                           {FireGunshipRightDropShot2, kAlways},
                                           {FireGunshipRightDropShot3, kAlways},
                                           {FireGunshipRightDropShot4, kAlways},
                                           {FireGunshipRightDropShot5, kAlways},
                                           {ScheduleGunshipRightAimedFan1, kAlways},
                                           {ScheduleGunshipRightAimedFan2, kAlways},
                                           {ScheduleGunshipRightAimedFan3, kAlways}};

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

constexpr StageCall kCruiserA[] = {{MoveCruiserA, kExtra}, {DrawCruiserA, kExtra}};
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

constexpr StageCall kDipSquadronLeft[] = {{MoveDipSquadronLeft, kAlways}, {DrawDipSquadronLeft, kAlways}};
constexpr StageCall kDipSquadronLeftWave[] = {{ScheduleDipSquadronLeft, kAlways}};
constexpr StageCall kDipSquadronRight[] = {{MoveDipSquadronRight, kAlways}, {DrawDipSquadronRight, kAlways}};
constexpr StageCall kDipSquadronRightWave[] = {{ScheduleDipSquadronRight, kAlways}};
constexpr StageCall kClimbSquadronLeft[] = {{MoveClimbSquadronLeft, kAlways}, {DrawClimbSquadronLeft, kAlways}};
constexpr StageCall kClimbSquadronLeftWave[] = {{ScheduleClimbSquadronLeft, kAlways}};
constexpr StageCall kClimbSquadronRight[] = {{MoveClimbSquadronRight, kAlways}, {DrawClimbSquadronRight, kAlways}};
constexpr StageCall kClimbSquadronRightWave[] = {{ScheduleClimbSquadronRight, kAlways}};

constexpr StageCall kWhipShips[] = {{MoveWhipShipLeft, kAlways},
                                    {DrawWhipShipLeft, kAlways},
                                    {MoveWhipShipRight, kAlways},
                                    {DrawWhipShipRight, kAlways}};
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
// clang-format off
constexpr StageCall kBossShots[] = {
    {MoveBoss2SlantDrop1, kAlways},                   {DrawBoss2SlantDrop1, kAlways},
    {MoveBoss2SlantDrop2, kAlways},                   {DrawBoss2SlantDrop2, kAlways},
    {MoveBoss2HeavyDrop1, kAlways},                   {DrawBoss2HeavyDrop1, kAlways},
    {MoveBoss2SlantDrop3, kAlways},                   {DrawBoss2SlantDrop3, kAlways},
    {MoveBoss2SlantDrop4, kAlways},                   {DrawBoss2SlantDrop4, kAlways},
    {MoveBoss2HeavyDrop2, kAlways},                   {DrawBoss2HeavyDrop2, kAlways},
    {MoveBoss2SlantDrop5, kAlways},                   {DrawBoss2SlantDrop5, kAlways},
    {MoveBoss2SlantDrop6, kAlways},                   {DrawBoss2SlantDrop6, kAlways},
    {MoveBoss2HeavyDrop3, kAlways},                   {DrawBoss2HeavyDrop3, kAlways},
    {MoveBoss2AimedStream1, kAlways},                 {DrawBoss2AimedStream1, kAlways},
    {MoveBoss2AimedStream2, kAlways},                 {DrawBoss2AimedStream2, kAlways},
    {MoveBoss2AimedStream3, kAlways},                 {DrawBoss2AimedStream3, kAlways},
    {MoveBoss2AimedStream4, kAlways},                 {DrawBoss2AimedStream4, kAlways},
    {MoveBoss2AimedStream5, kAlways},                 {DrawBoss2AimedStream5, kAlways},
    {MoveBoss2AimedStream6, kAlways},                 {DrawBoss2AimedStream6, kAlways},
    {MoveBoss2AimedStream7, kAlways},                 {DrawBoss2AimedStream7, kAlways},
    {MoveBoss2AimedStream8, kAlways},                 {DrawBoss2AimedStream8, kAlways},
    {MoveBoss2AimedStream9, kAlways},                 {DrawBoss2AimedStream9, kAlways},
    {MoveBoss2AimedStream10, kAlways},                {DrawBoss2AimedStream10, kAlways},
    {MoveBoss2AimedStream11, kAlways},                {DrawBoss2AimedStream11, kAlways},
    {MoveBoss2AimedStream12, kAlways},                {DrawBoss2AimedStream12, kAlways},
    {MoveBoss2AimedRingLeft, kAlways},                {DrawBoss2AimedRingLeft, kAlways},
    {MoveBoss2AimedRingRight, kAlways},               {DrawBoss2AimedRingRight, kAlways},
    {MoveBoss2ArcVolley4, kAlways},                   {DrawBoss2ArcVolley4, kAlways},
    {MoveBoss2ArcVolley5, kAlways},                   {DrawBoss2ArcVolley5, kAlways},
    {MoveBoss2WideArcVolleyLeft, kAlways},            {DrawBoss2WideArcVolleyLeft, kAlways},
    {MoveBoss2WideArcVolleyRight, kAlways},           {DrawBoss2WideArcVolleyRight, kAlways},
    {MoveBoss2ArcVolley2, kAlways},                   {DrawBoss2ArcVolley2, kAlways},
    {MoveBoss2ArcVolley3, kAlways},                   {DrawBoss2ArcVolley3, kAlways},
    {MoveBoss2ArcVolley1, kAlways},                   {DrawBoss2ArcVolley1, kAlways},
    {MoveBoss2TwinDropMid, kAlways},                  {DrawBoss2TwinDropMid, kAlways},
    {MoveBoss2SplitDrop, kAlways},                    {DrawBoss2SplitDrop, kAlways},
    {MoveBoss2SmallSpread1, kAlways},                 {DrawBoss2SmallSpread1, kAlways},
    {MoveBoss2SmallSpread2, kAlways},                 {DrawBoss2SmallSpread2, kAlways},
    {MoveBoss2SmallSpread3, kAlways},                 {DrawBoss2SmallSpread3, kAlways},
    {MoveBoss2SmallSpread4, kAlways},                 {DrawBoss2SmallSpread4, kAlways},
    {MoveBoss2SmallSpread5, kAlways},                 {DrawBoss2SmallSpread5, kAlways},
    {MoveBoss2SmallSpread6, kAlways},                 {DrawBoss2SmallSpread6, kAlways},
    {MoveBoss2SmallSpread7, kAlways},                 {DrawBoss2SmallSpread7, kAlways},
    {MoveBoss2SmallSpread8, kAlways},                 {DrawBoss2SmallSpread8, kAlways},
    {MoveBoss2SmallSpread9, kAlways},                 {DrawBoss2SmallSpread9, kAlways},
    {MoveBoss2TrioDropLeft, kAlways},                 {DrawBoss2TrioDropLeft, kAlways},
    {MoveBoss2TrioDropRight, kAlways},                {DrawBoss2TrioDropRight, kAlways},
    {MoveBoss2TwinDropInner, kAlways},                {DrawBoss2TwinDropInner, kAlways},
    {MoveBoss2TwinDropOuter, kAlways},                {DrawBoss2TwinDropOuter, kAlways},
    {MoveBoss5ArcVolley4, kAlways},                   {DrawBoss5ArcVolley4, kAlways},
    {MoveBoss5ArcVolley5, kAlways},                   {DrawBoss5ArcVolley5, kAlways},
    {MoveBoss5ArcVolley2, kAlways},                   {DrawBoss5ArcVolley2, kAlways},
    {MoveBoss5ArcVolley3, kAlways},                   {DrawBoss5ArcVolley3, kAlways},
    {MoveBoss5ArcVolley1, kAlways},                   {DrawBoss5ArcVolley1, kAlways},
    {MoveBoss5AimedRing1, kAlways},                   {DrawBoss5AimedRing1, kAlways},
    {MoveBoss5TwinDropInner, kAlways},                {DrawBoss5TwinDropInner, kAlways},
    {MoveBoss5TwinDropOuter, kAlways},                {DrawBoss5TwinDropOuter, kAlways},
    {MoveBoss5SmallSpread2, kAlways},                 {DrawBoss5SmallSpread2, kAlways},
    {MoveBoss5SmallSpread3A, kAlways},                {DrawBoss5SmallSpread3A, kAlways},
    {MoveBoss5SmallSpread3B, kAlways},                {DrawBoss5SmallSpread3B, kAlways},
    {MoveBoss5SmallSpread3C, kAlways},                {DrawBoss5SmallSpread3C, kAlways},
    {MoveBoss5SmallSpread3D, kAlways},                {DrawBoss5SmallSpread3D, kAlways},
    {MoveBoss5SmallSpread3E, kAlways},                {DrawBoss5SmallSpread3E, kAlways},
    {MoveBoss5SmallSpread4, kAlways},                 {DrawBoss5SmallSpread4, kAlways},
    {MoveBoss2AimedFan1, kAlways},                    {DrawBoss2AimedFan1, kAlways},
    {MoveBoss2AimedFan2, kAlways},                    {DrawBoss2AimedFan2, kAlways},
    {MoveBoss2AimedFan3, kAlways},                    {DrawBoss2AimedFan3, kAlways},
    {MoveBoss2AimedFan4, kAlways},                    {DrawBoss2AimedFan4, kAlways},
    {MoveBoss2AimedFan5, kAlways},                    {DrawBoss2AimedFan5, kAlways},
    {MoveBoss2AimedFan6, kAlways},                    {DrawBoss2AimedFan6, kAlways},
    {MoveBoss2AimedFan7, kAlways},                    {DrawBoss2AimedFan7, kAlways},
    // A second move of the stage-5 volleys, not drawn.
    {MoveBoss5ArcVolley4, kExtra},
    {MoveBoss5ArcVolley5, kExtra},
    {MoveBoss5ArcVolley2, kExtra},
    {MoveBoss5ArcVolley3, kExtra},
    {MoveBoss5ArcVolley1, kExtra},
};

constexpr StageCall kEnemyShots[] = {
    {MoveCrosserLeftDropShot1, kAlways},              {DrawCrosserLeftDropShot1, kAlways},
    {MoveCrosserLeftDropShot2, kAlways},              {DrawCrosserLeftDropShot2, kAlways},
    {MoveCrosserLeftDropShot3, kAlways},              {DrawCrosserLeftDropShot3, kAlways},
    {MoveCrosserLeftAimedStream2, kAlways},           {DrawCrosserLeftAimedStream2, kAlways},
    {MoveCrosserLeftAimedStream3, kAlways},           {DrawCrosserLeftAimedStream3, kAlways},
    {MoveCrosserLeftAimedStream1, kAlways},           {DrawCrosserLeftAimedStream1, kAlways},
    {MoveCrosserLeftAimedFan1, kAlways},              {DrawCrosserLeftAimedFan1, kAlways},
    {MoveCrosserRightDropShot1, kAlways},             {DrawCrosserRightDropShot1, kAlways},
    {MoveCrosserRightDropShot2, kAlways},             {DrawCrosserRightDropShot2, kAlways},
    {MoveCrosserRightDropShot3, kAlways},             {DrawCrosserRightDropShot3, kAlways},
    {MoveCrosserRightAimedStream2, kAlways},          {DrawCrosserRightAimedStream2, kAlways},
    {MoveCrosserRightAimedStream3, kAlways},          {DrawCrosserRightAimedStream3, kAlways},
    {MoveCrosserRightAimedStream1, kAlways},          {DrawCrosserRightAimedStream1, kAlways},
    {MoveCrosserRightAimedFan1, kAlways},             {DrawCrosserRightAimedFan1, kAlways},
    // The jet carriers' drops are drawn where they stood, then moved.
    {DrawJetCarrierDropShot1, kAlways},               {MoveJetCarrierDropShot1, kAlways},
    {DrawJetCarrierDropShot2, kAlways},               {MoveJetCarrierDropShot2, kAlways},
    {DrawJetCarrierDropShot3, kAlways},               {MoveJetCarrierDropShot3, kAlways},
    {MoveDipSquadronLeftAimedShot1, kAlways},         {DrawDipSquadronLeftAimedShot1, kAlways},
    {MoveDipSquadronRightAimedShot1, kAlways},        {DrawDipSquadronRightAimedShot1, kAlways},
    {MoveClimbSquadronLeftAimedShot1, kAlways},       {DrawClimbSquadronLeftAimedShot1, kAlways},
    {MoveClimbSquadronRightAimedShot1, kAlways},      {DrawClimbSquadronRightAimedShot1, kAlways},
    {MoveLockSquadronTopLeftAimedStream1, kAlways},   {DrawLockSquadronTopLeftAimedStream1, kAlways},
    {MoveLockSquadronTopLeftAimedStream2, kAlways},   {DrawLockSquadronTopLeftAimedStream2, kAlways},
    {MoveLockSquadronTopRightAimedStream1, kAlways},  {DrawLockSquadronTopRightAimedStream1, kAlways},
    {MoveLockSquadronTopRightAimedStream2, kAlways},  {DrawLockSquadronTopRightAimedStream2, kAlways},
    {MoveWhipShipLeftWhip1, kAlways},                 {DrawWhipShipLeftWhip1, kAlways},
    {MoveWhipShipLeftWhip2, kAlways},                 {DrawWhipShipLeftWhip2, kAlways},
    {MoveWhipShipRightWhip1, kAlways},                {DrawWhipShipRightWhip1, kAlways},
    {MoveWhipShipRightWhip2, kAlways},                {DrawWhipShipRightWhip2, kAlways},
    {MoveJetCarrierDropShot1, kAnyExtra},
    {MoveJetCarrierDropShot2, kAnyExtra},
    {MoveJetCarrierDropShot3, kAnyExtra},
    {MoveJetBomberDropShot1, kAlways},                {DrawJetBomberDropShot1, kAlways},
    {MoveJetBomberDropShot2, kAlways},                {DrawJetBomberDropShot2, kAlways},
    {MoveJetBomberDropShot3, kAlways},                {DrawJetBomberDropShot3, kAlways},
    {MoveJetBomberDropShot4, kAlways},                {DrawJetBomberDropShot4, kAlways},
    {MoveJetBomberDropShot5, kAlways},                {DrawJetBomberDropShot5, kAlways},
    {MoveJetBomberShotColumn1, kAlways},              {DrawJetBomberShotColumn1, kAlways},
    {MoveJetBomberShotColumn2, kAlways},              {DrawJetBomberShotColumn2, kAlways},
    {MoveJetBomberShotColumn3, kAlways},              {DrawJetBomberShotColumn3, kAlways},
    {MoveJetBomberShotColumn4, kAlways},              {DrawJetBomberShotColumn4, kAlways},
    {MoveJetBomberShotColumn5, kAlways},              {DrawJetBomberShotColumn5, kAlways},
    {MoveJetCarrierShotColumn1, kAlways},             {DrawJetCarrierShotColumn1, kAlways},
    {MoveJetBomberDropShot1, kNotEasy},
    {MoveJetBomberDropShot2, kNotEasy},
    {MoveJetBomberDropShot3, kNotEasy},
    {MoveJetBomberDropShot4, kNotEasy},
    {MoveJetBomberDropShot5, kNotEasy},
    {MoveGunshipLeftDropShot1, kAlways},              {DrawGunshipLeftDropShot1, kAlways},
    {MoveGunshipLeftDropShot2, kAlways},              {DrawGunshipLeftDropShot2, kAlways},
    {MoveGunshipLeftDropShot3, kAlways},              {DrawGunshipLeftDropShot3, kAlways},
    {MoveGunshipLeftDropShot4, kAlways},              {DrawGunshipLeftDropShot4, kAlways},
    {MoveGunshipLeftDropShot5, kAlways},              {DrawGunshipLeftDropShot5, kAlways},
    {MoveGunshipLeftAimedFan1, kAlways},              {DrawGunshipLeftAimedFan1, kAlways},
    {MoveGunshipLeftAimedFan2, kAlways},              {DrawGunshipLeftAimedFan2, kAlways},
    {MoveGunshipLeftAimedFan3, kAlways},              {DrawGunshipLeftAimedFan3, kAlways},
    {MoveGunshipRightDropShot1, kAlways},             {DrawGunshipRightDropShot1, kAlways},
    {MoveGunshipRightDropShot2, kAlways},             {DrawGunshipRightDropShot2, kAlways},
    {MoveGunshipRightDropShot3, kAlways},             {DrawGunshipRightDropShot3, kAlways},
    {MoveGunshipRightDropShot4, kAlways},             {DrawGunshipRightDropShot4, kAlways},
    {MoveGunshipRightDropShot5, kAlways},             {DrawGunshipRightDropShot5, kAlways},
    {MoveGunshipRightAimedFan1, kAlways},             {DrawGunshipRightAimedFan1, kAlways},
    {MoveGunshipRightAimedFan2, kAlways},             {DrawGunshipRightAimedFan2, kAlways},
    {MoveGunshipRightAimedFan3, kAlways},             {DrawGunshipRightAimedFan3, kAlways},
    {MoveCruiserAAimedFan4, kExtra},                  {DrawCruiserAAimedFan4, kExtra},
    {MoveCruiserAAimedFan5, kExtra},                  {DrawCruiserAAimedFan5, kExtra},
    {MoveCruiserAAimedFan6, kExtra},                  {DrawCruiserAAimedFan6, kExtra},
    {MoveCruiserAAimedFan1, kAlways},                 {DrawCruiserAAimedFan1, kAlways},
    {MoveCruiserAAimedFan2, kAlways},                 {DrawCruiserAAimedFan2, kAlways},
    {MoveCruiserAAimedFan3, kAlways},                 {DrawCruiserAAimedFan3, kAlways},
    {MoveWhipShipLeftQuadDrop1, kAlways},             {DrawWhipShipLeftQuadDrop1, kAlways},
    {MoveWhipShipRightQuadDrop1, kAlways},            {DrawWhipShipRightQuadDrop1, kAlways},
};
// clang-format on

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
