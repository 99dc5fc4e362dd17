#include "stages/stage2/stage2_waves.h"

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

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kNotExtra = PlayCondition::kExtraAttacksNot1;
constexpr PlayCondition kAnyExtra = PlayCondition::kExtraAttacksNot0;
constexpr PlayCondition kEasy = PlayCondition::kDifficulty1;
constexpr PlayCondition kHard = PlayCondition::kDifficulty2;
constexpr PlayCondition kNotEasy = PlayCondition::kDifficultyNot1;
constexpr PlayCondition kHardOrExtra = PlayCondition::kDifficulty2OrExtra;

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

}  // namespace

const StepList kStage2Enemies = Steps(kEnemies);
const CallList kStage2EnemyShots = Calls(kEnemyShots);
