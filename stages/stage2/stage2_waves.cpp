/*
 * Builds stage 2's enemy script and enemy-shot list. kEnemies is a sequence of steps, each run
 * either every frame (a kind's moves and draws) or only within a window of the stage clock (a wave
 * that spawns the kind and fires or schedules its shots). Each call inside a step is gated by a
 * condition such as kAlways, kEasy, kHard, kExtra or kNoExtra. kEnemyShots then moves and draws
 * the enemy shot groups in a fixed order. Both are exported for kStage2 in stage2_scene.cpp.
 */
#include "stages/stage2/stage2_waves.h"

#include "enemies/kinds/crosser_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/single_ship_shots.h"
#include "stages/kind_blocks/cruisers.h"
#include "stages/kind_blocks/gunships.h"
#include "stages/kind_blocks/jet_bombers.h"
#include "stages/kind_blocks/kind_calls.h"
#include "stages/kind_blocks/squadrons.h"
#include "stages/kind_blocks/whip_ships.h"
#include "stages/script_conditions.h"

namespace {

// The enemy kinds: each kind's moves and draw every frame, then its waves.
constexpr StageCall kCrosserLeftWave[] = {
    {SpawnCrosserLeft, kAlways}, {FireCrosserLeftDropShot1, kAlways}, {FireCrosserLeftAimedStream1, kAlways}};

// The kExtra streams run over narrower windows than the wave: 150–190 against 150–220 in the first
// pass, and 750–790 plus 840–890 in the second, which leaves 790–840 without them.
constexpr StageCall kCrosserLeftExtraStreams[] = {{FireCrosserLeftAimedStream2, kExtra},
                                                  {FireCrosserLeftAimedStream3, kExtra}};
// Drops 2 and 3 fire on easy only; drop 1 fires in every wave from kCrosserLeftWave.
constexpr StageCall kCrosserLeftEasyDrops[] = {{FireCrosserLeftDropShot2, kEasy}, {FireCrosserLeftDropShot3, kEasy}};
// The hard fan is scheduled inside the wave windows, at 160–200 and 810–850.
constexpr StageCall kCrosserLeftHardFan[] = {{ScheduleCrosserLeftAimedFan1, kHard}};

// This mirrors the left wave, and every right-crosser list runs in the same windows as its left
// counterpart.
constexpr StageCall kCrosserRightWave[] = {
    {SpawnCrosserRight, kAlways}, {FireCrosserRightDropShot1, kAlways}, {FireCrosserRightAimedStream1, kAlways}};

constexpr StageCall kCrosserRightExtraStreams[] = {{FireCrosserRightAimedStream2, kExtra},
                                                   {FireCrosserRightAimedStream3, kExtra}};
constexpr StageCall kCrosserRightEasyDrops[] = {{FireCrosserRightDropShot2, kEasy}, {FireCrosserRightDropShot3, kEasy}};
constexpr StageCall kCrosserRightHardFan[] = {{ScheduleCrosserRightAimedFan1, kHard}};

// Drop shot 1 is gated by kNoExtra, while drops 2 and 3 are unconditional. This list is used over
// 300–500.
constexpr StageCall kJetCarrierDropWave[] = {{SpawnJetCarrier, kAlways},
                                             {FireJetCarrierDropShot1, kNoExtra},
                                             {FireJetCarrierDropShot2, kAlways},
                                             {FireJetCarrierDropShot3, kAlways}};

// This is the drop wave plus column shot 1, used over 500–750 and 900–1100.
constexpr StageCall kJetCarrierColumnWave[] = {{SpawnJetCarrier, kAlways},
                                               {FireJetCarrierShotColumn1, kAlways},
                                               {FireJetCarrierDropShot1, kNoExtra},
                                               {FireJetCarrierDropShot2, kAlways},
                                               {FireJetCarrierDropShot3, kAlways}};

// Column 1 fires on easy and columns 2 and 3 under kHardOrExtra. This list is used over 80–130 and
// 700–800.
constexpr StageCall kJetBomberColumnWave[] = {{SpawnJetBomber, kAlways},
                                              {FireJetBomberShotColumn1, kEasy},
                                              {FireJetBomberShotColumn2, kHardOrExtra},
                                              {FireJetBomberShotColumn3, kHardOrExtra}};

// This runs the whole kJetBomberDropWave block and then all five columns unconditionally, over
// 1000–1100 only.
constexpr StageCall kJetBomberFullWave[] = {
    Block(kJetBomberDropWave),           {FireJetBomberShotColumn1, kAlways}, {FireJetBomberShotColumn2, kAlways},
    {FireJetBomberShotColumn3, kAlways}, {FireJetBomberShotColumn4, kAlways}, {FireJetBomberShotColumn5, kAlways},
};

// Cruiser A's move and draw are gated by kExtra, and so is every call in both its waves, so its
// spawn, motion and drawing all depend on that condition.
constexpr StageCall kCruiserA[] = {MoveDraw(MoveCruiserA, DrawCruiserA, kExtra)};

// The first wave, over 200–400, schedules all six fans.
constexpr StageCall kCruiserAFirstWave[] = {{SpawnCruiserA, kExtra},
                                            {ScheduleCruiserAAimedFan1, kExtra},
                                            {ScheduleCruiserAAimedFan2, kExtra},
                                            {ScheduleCruiserAAimedFan3, kExtra},
                                            {ScheduleCruiserAAimedFan4, kExtra},
                                            {ScheduleCruiserAAimedFan5, kExtra},
                                            {ScheduleCruiserAAimedFan6, kExtra}};

// The second wave, over 700–1100, schedules only fans 4 to 6, which kEnemyShots moves and draws by
// name under kExtra.
constexpr StageCall kCruiserASecondWave[] = {{SpawnCruiserA, kExtra},
                                             {ScheduleCruiserAAimedFan4, kExtra},
                                             {ScheduleCruiserAAimedFan5, kExtra},
                                             {ScheduleCruiserAAimedFan6, kExtra}};

// Windows of the stage clock, both ends out; a row of two or three windows
// is one step per window over the same calls.
constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kCrossersMoveDraw)),
    EveryFrame(Calls(kCrossersMovedAgain)),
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
    EveryFrame(Calls(kJetCarrierTwoStepsMoveDraw)),
    During(300, 500, Calls(kJetCarrierDropWave)),
    During(500, 750, Calls(kJetCarrierColumnWave)),
    During(900, 1100, Calls(kJetCarrierColumnWave)),
    EveryFrame(Calls(kJetBomberTwoStepsMoveDraw)),
    During(80, 130, Calls(kJetBomberColumnWave)),
    During(700, 800, Calls(kJetBomberColumnWave)),
    During(1000, 1100, Calls(kJetBomberFullWave)),
    EveryFrame(Calls(kGunshipLeftMoveDraw)),
    During(200, 230, Calls(kGunshipLeftFullWave)),
    During(670, 700, Calls(kGunshipLeftFullWave)),
    EveryFrame(Calls(kGunshipRightMoveDraw)),
    During(200, 230, Calls(kGunshipRightFullWave)),
    During(670, 700, Calls(kGunshipRightFullWave)),
    EveryFrame(Calls(kLockSquadronTopLeftMoveDraw)),
    During(300, 350, Calls(kScheduleLockSquadronTopLeft)),
    EveryFrame(Calls(kLockSquadronTopRightMoveDraw)),
    During(350, 400, Calls(kScheduleLockSquadronTopRight)),
    EveryFrame(Calls(kLockSquadronBottomLeftMoveDraw)),
    During(100, 150, Calls(kScheduleLockSquadronBottomLeft)),
    During(960, 1000, Calls(kScheduleLockSquadronBottomLeft)),
    EveryFrame(Calls(kLockSquadronBottomRightMoveDraw)),
    During(700, 750, Calls(kScheduleLockSquadronBottomRight)),
    During(960, 1000, Calls(kScheduleLockSquadronBottomRight)),
    EveryFrame(Calls(kCruiserA)),
    During(200, 400, Calls(kCruiserAFirstWave)),
    During(700, 1100, Calls(kCruiserASecondWave)),
    StepBlock(kDipAndClimbSquadronFlights),
    EveryFrame(Calls(kWhipShipsMoveDraw)),
    During(900, 940, Calls(kWhipShipsWave)),
    During(1120, 1200, Calls(kWhipShipsWave)),
};

// On each side, crosser streams 2 and 3 are moved and drawn before stream 1. After the blocks, the
// jet carrier drops get a second move under kAnyExtra without a draw. The jet bomber drops are
// moved under kNotEasy, with no draw in this list.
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
    Block(kSquadronAimedShots),
    Block(kLockSquadronTopAimedStreams),
    Block(kWhipShipWhips),
    {MoveJetCarrierDropShot1, kAnyExtra},
    {MoveJetCarrierDropShot2, kAnyExtra},
    {MoveJetCarrierDropShot3, kAnyExtra},
    Block(kJetBomberShots),
    MoveDraw(MoveJetCarrierShotColumn1, DrawJetCarrierShotColumn1),
    {MoveJetBomberDropShot1, kNotEasy},
    {MoveJetBomberDropShot2, kNotEasy},
    {MoveJetBomberDropShot3, kNotEasy},
    {MoveJetBomberDropShot4, kNotEasy},
    {MoveJetBomberDropShot5, kNotEasy},
    Block(kGunshipLeftShots),
    Block(kGunshipRightShots),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4, kExtra),
    MoveDraw(MoveCruiserAAimedFan5, DrawCruiserAAimedFan5, kExtra),
    MoveDraw(MoveCruiserAAimedFan6, DrawCruiserAAimedFan6, kExtra),
    Block(kCruiserAAimedFans),
    MoveDraw(MoveWhipShipLeftQuadDrop1, DrawWhipShipLeftQuadDrop1),
    MoveDraw(MoveWhipShipRightQuadDrop1, DrawWhipShipRightQuadDrop1),
};

}  // namespace

// kStage2 in stage2_scene.cpp takes this step list as its enemy steps, and the next line's list as
// its enemy shots.
const StepList kStage2Enemies = Steps(kEnemies);
const CallList kStage2EnemyShots = Calls(kEnemyShots);
