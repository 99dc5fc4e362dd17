/*
 * Builds stage 3's enemy timeline and its enemy shot list as constant tables of calls. kEnemies
 * pairs each enemy kind's EveryFrame move-and-draw entry with During windows of the stage clock,
 * in which that kind's spawn, fire or schedule calls run. Each call carries a condition (kAlways,
 * kEasy, kHardOrExtra, kExtra), so one window can hold a base list and further lists that add
 * shots only at some difficulties. The two tables leave this file as kStage3Enemies and
 * kStage3EnemyShots, which kStage3's row uses as its enemy steps and enemy shots.
 */
#include "stages/stage3/stage3_waves.h"

#include "enemies/kinds/crosser_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/lane_diver_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/sweeper_shots.h"
#include "stages/kind_blocks/cruisers.h"
#include "stages/kind_blocks/gunships.h"
#include "stages/kind_blocks/jet_bombers.h"
#include "stages/kind_blocks/kind_calls.h"
#include "stages/kind_blocks/squadrons.h"
#include "stages/kind_blocks/whip_ships.h"
#include "stages/script_conditions.h"

namespace {

// The enemy kinds' moves and draws and the waves of the stage clock, one list
// per line of the timeline; a line with several windows is one step each.
constexpr StageCall kLaneDiverWave[] = {{SpawnLaneDiverLeft, kAlways},
                                        {FireLaneDiverLeftAimedShot1, kAlways},
                                        {SpawnLaneDiverRight, kAlways},
                                        {FireLaneDiverRightAimedShot1, kAlways}};

// Runs every frame from kEnemies, so squadrons that are already scheduled keep moving and drawing
// after their window closes.
constexpr StageCall kSquadronTopLeft[] = {MoveDraw(MoveSquadronTopLeft, DrawSquadronTopLeft)};
// Used in the windows 50-100, 500-550 and 1300-1350; the top-right wave shares the last two, so
// both top squadrons come together there.
constexpr StageCall kSquadronTopLeftWave[] = {{ScheduleSquadronTopLeft, kAlways}};

constexpr StageCall kSquadronTopRight[] = {MoveDraw(MoveSquadronTopRight, DrawSquadronTopRight)};
constexpr StageCall kSquadronTopRightWave[] = {{ScheduleSquadronTopRight, kAlways}};

// Spawn and first aimed stream at every difficulty, in the windows 360-500, 900-1000 and
// 1220-1400.
constexpr StageCall kCrosserLeftWave[] = {{SpawnCrosserLeft, kAlways}, {FireCrosserLeftAimedStream1, kAlways}};

// Only in 360-410, 450-500 and 900-950, so the 1220-1400 crosser wave has no side streams at any
// difficulty.
constexpr StageCall kCrosserLeftSideStreams[] = {{FireCrosserLeftAimedStream2, kHardOrExtra},
                                                 {FireCrosserLeftAimedStream3, kHardOrExtra}};
// Fired at kEasy, but kEnemyShots moves and draws this shot only under kExtra, so at kEasy alone
// it never moves.
constexpr StageCall kCrosserLeftFirstDrop[] = {{FireCrosserLeftDropShot1, kEasy}};
// Used in every left-crosser window, unlike the right side, whose later waves swap these for the
// split lists below.
constexpr StageCall kCrosserLeftSideDrops[] = {{FireCrosserLeftDropShot2, kExtra}, {FireCrosserLeftDropShot3, kExtra}};
// Same windows as kCrosserLeftWave, so both crossers always arrive together.
constexpr StageCall kCrosserRightWave[] = {{SpawnCrosserRight, kAlways}, {FireCrosserRightAimedStream1, kAlways}};

// Mirrors kCrosserLeftSideStreams, window for window.
constexpr StageCall kCrosserRightSideStreams[] = {{FireCrosserRightAimedStream2, kHardOrExtra},
                                                  {FireCrosserRightAimedStream3, kHardOrExtra}};
// Runs in all three right-crosser windows, like the left first drop.
constexpr StageCall kCrosserRightFirstDrop[] = {{FireCrosserRightDropShot1, kEasy}};

// Only in 360-500; 900-1000 and 1220-1400 use kCrosserRightSecondDrop and kCrosserRightThirdDrop
// instead.
constexpr StageCall kCrosserRightSideDrops[] = {{FireCrosserRightDropShot2, kExtra},
                                                {FireCrosserRightDropShot3, kExtra}};

// In the later crosser waves the right crosser's second drop needs no extra
// attacks, the left one's still does.
constexpr StageCall kCrosserRightSecondDrop[] = {{FireCrosserRightDropShot2, kAlways}};
// Together with kCrosserRightSecondDrop this rebuilds kCrosserRightSideDrops with only the second
// drop's condition loosened.
constexpr StageCall kCrosserRightThirdDrop[] = {{FireCrosserRightDropShot3, kExtra}};

// Runs every frame after kSweepersMoveDraw, adding one more call of each sweeper's move function
// per frame when kExtra holds.
constexpr StageCall kSweepersSecondMove[] = {{MoveSweeperLeft, kExtra}, {MoveSweeperRight, kExtra}};
// Windows 360-400, 900-1000 and 1300-1450; at 16 clock units per second, 1300-1450 spans 150
// units, about 9.4 s.
constexpr StageCall kSweeperLeftWave[] = {{SpawnSweeperLeft, kAlways}, {FireSweeperLeftAimedShot1, kAlways}};

// Only in 360-400 and 950-1000; the 1300-1450 sweeper wave has no streams at any difficulty.
constexpr StageCall kSweeperLeftStreams[] = {{FireSweeperLeftAimedStream1, kHardOrExtra},
                                             {FireSweeperLeftAimedStream2, kHardOrExtra}};
// Same kEasy-fire and kExtra-move split as the crossers' first drop shots.
constexpr StageCall kSweeperLeftFirstDrop[] = {{FireSweeperLeftDropShot1, kEasy}};

// Bundles the right sweeper's spawn with the left one's later drops because they share all three
// windows, so the right sweeper appears wherever the left one does.
constexpr StageCall kSweeperLeftDropsAndRightWave[] = {{FireSweeperLeftDropShot2, kAlways},
                                                       {FireSweeperLeftDropShot3, kAlways},
                                                       {SpawnSweeperRight, kAlways},
                                                       {FireSweeperRightAimedShot1, kAlways}};

// Same windows as kSweeperLeftStreams.
constexpr StageCall kSweeperRightStreams[] = {{FireSweeperRightAimedStream1, kHardOrExtra},
                                              {FireSweeperRightAimedStream2, kHardOrExtra}};
// All three sweeper windows, like the left first drop.
constexpr StageCall kSweeperRightFirstDrop[] = {{FireSweeperRightDropShot1, kEasy}};
// Also all three windows, at every difficulty.
constexpr StageCall kSweeperRightDrops[] = {{FireSweeperRightDropShot2, kAlways}, {FireSweeperRightDropShot3, kAlways}};

// Spawn plus three drop shots at every difficulty, in 550-800 (250 units, about 15.6 s at 16 per
// second).
constexpr StageCall kJetBomberWave[] = {{SpawnJetBomber, kAlways},
                                        {FireJetBomberDropShot1, kAlways},
                                        {FireJetBomberDropShot2, kAlways},
                                        {FireJetBomberDropShot3, kAlways}};

// Shares the 550-800 window with kJetBomberWave, so Hard or Extra adds two drops and one column to
// the base three.
constexpr StageCall kJetBomberHarder[] = {{FireJetBomberDropShot4, kHardOrExtra},
                                          {FireJetBomberDropShot5, kHardOrExtra},
                                          {FireJetBomberShotColumn1, kHardOrExtra}};
// Columns two and three come only under kExtra, so with extra attacks the bomber fires all three
// columns.
constexpr StageCall kJetBomberExtra[] = {{FireJetBomberShotColumn2, kExtra}, {FireJetBomberShotColumn3, kExtra}};

// Move and draw every frame; the side divers are spawned by kSideDiversWave in 900-1000.
constexpr StageCall kSideDivers[] = {
    MoveDraw(MoveSideDiverLeft, DrawSideDiverLeft),
    MoveDraw(MoveSideDiverRight, DrawSideDiverRight),
};

// First cruiser wave, 200-500, whose base fires one fan; the two lists below add fans 2-3
// (kHardOrExtra) and 4-6 (kExtra).
constexpr StageCall kCruiserAFirstWave[] = {{SpawnCruiserA, kAlways}, {ScheduleCruiserAAimedFan1, kAlways}};

// Same 200-500 window as kCruiserAFirstWave.
constexpr StageCall kCruiserAFirstWaveHarder[] = {{ScheduleCruiserAAimedFan2, kHardOrExtra},
                                                  {ScheduleCruiserAAimedFan3, kHardOrExtra}};

// With extra attacks the first cruiser wave schedules all six fans.
constexpr StageCall kCruiserAFirstWaveExtra[] = {
    {ScheduleCruiserAAimedFan4, kExtra}, {ScheduleCruiserAAimedFan5, kExtra}, {ScheduleCruiserAAimedFan6, kExtra}};

// Second cruiser wave, 850-950: four fans at every difficulty, against one in the first wave.
constexpr StageCall kCruiserASecondWave[] = {{SpawnCruiserA, kAlways},
                                             {ScheduleCruiserAAimedFan1, kAlways},
                                             {ScheduleCruiserAAimedFan2, kAlways},
                                             {ScheduleCruiserAAimedFan3, kAlways},
                                             {ScheduleCruiserAAimedFan4, kAlways}};

// Under kExtra the second wave reaches the same six fans as the first one does.
constexpr StageCall kCruiserASecondWaveExtra[] = {{ScheduleCruiserAAimedFan5, kExtra},
                                                  {ScheduleCruiserAAimedFan6, kExtra}};

// Single left dive ship, 800-860, in addition to the paired kDiveShipsWave window 600-630.
constexpr StageCall kDiveShipLeftWave[] = {{SpawnDiveShipLeft, kAlways}};
// Single right dive ship, 830-880.
constexpr StageCall kDiveShipRightWave[] = {{SpawnDiveShipRight, kAlways}};

// The squadrons' and lane divers' shots close the enemies' part of the frame.
constexpr StageCall kSquadronAndLaneDiverShots[] = {
    Block(kSquadronAimedStreams),
    MoveDraw(MoveLaneDiverLeftAimedShot1, DrawLaneDiverLeftAimedShot1),
    MoveDraw(MoveLaneDiverRightAimedShot1, DrawLaneDiverRightAimedShot1),
};

// Each kind's EveryFrame entry comes before its During windows, and the list ends with the
// squadrons' and lane divers' shots. Windows of different kinds may overlap: 500-550, for example,
// schedules both top squadrons, and 550-590 holds jet bomber and both gunships together.
constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kLaneDiversMoveDraw)),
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
    EveryFrame(Calls(kSquadronBottomLeftMoveDraw)),
    During(150, 200, Calls(kScheduleSquadronBottomLeft)),
    During(1300, 1350, Calls(kScheduleSquadronBottomLeft)),
    EveryFrame(Calls(kSquadronBottomRightMoveDraw)),
    During(50, 100, Calls(kScheduleSquadronBottomRight)),
    During(1300, 1350, Calls(kScheduleSquadronBottomRight)),

    EveryFrame(Calls(kCrossersMoveDraw)),
    EveryFrame(Calls(kCrossersMovedAgain)),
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

    EveryFrame(Calls(kSweepersMoveDraw)),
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

    EveryFrame(Calls(kJetBomberMoveDraw)),
    During(550, 800, Calls(kJetBomberWave)),
    During(550, 800, Calls(kJetBomberHarder)),
    During(550, 800, Calls(kJetBomberExtra)),
    EveryFrame(Calls(kGunshipLeftMoveDraw)),
    During(550, 590, Calls(kGunshipLeftFullWave)),
    During(1100, 1200, Calls(kGunshipLeftFullWave)),
    EveryFrame(Calls(kGunshipRightMoveDraw)),
    During(550, 590, Calls(kGunshipRightFullWave)),
    During(1100, 1200, Calls(kGunshipRightFullWave)),
    EveryFrame(Calls(kCornerDiverLeftMoveDraw)),
    During(700, 750, Calls(kSpawnCornerDiverLeft)),
    EveryFrame(Calls(kCornerDiverRightMoveDraw)),
    During(700, 750, Calls(kSpawnCornerDiverRight)),
    EveryFrame(Calls(kSideDivers)),
    During(900, 1000, Calls(kSideDiversWave)),

    EveryFrame(Calls(kCruiserAMoveDraw)),
    During(200, 500, Calls(kCruiserAFirstWave)),
    During(200, 500, Calls(kCruiserAFirstWaveHarder)),
    During(200, 500, Calls(kCruiserAFirstWaveExtra)),
    During(850, 950, Calls(kCruiserASecondWave)),
    During(850, 950, Calls(kCruiserASecondWaveExtra)),

    EveryFrame(Calls(kLockSquadronTopLeftMoveDraw)),
    During(200, 240, Calls(kScheduleLockSquadronTopLeft)),
    EveryFrame(Calls(kLockSquadronTopRightMoveDraw)),
    During(240, 280, Calls(kScheduleLockSquadronTopRight)),
    EveryFrame(Calls(kLockSquadronBottomLeftMoveDraw)),
    During(280, 320, Calls(kScheduleLockSquadronBottomLeft)),
    During(640, 680, Calls(kScheduleLockSquadronBottomLeft)),
    EveryFrame(Calls(kLockSquadronBottomRightMoveDraw)),
    During(320, 360, Calls(kScheduleLockSquadronBottomRight)),
    During(640, 680, Calls(kScheduleLockSquadronBottomRight)),

    // The two single dive windows overlap in 830-860, where both run.
    EveryFrame(Calls(kDiveShipsMoveDraw)),
    During(600, 630, Calls(kDiveShipsWave)),
    During(800, 860, Calls(kDiveShipLeftWave)),
    During(830, 880, Calls(kDiveShipRightWave)),
    EveryFrame(Calls(kWhipShipsMoveDraw)),
    During(1200, 1270, Calls(kWhipShipsWave)),

    EveryFrame(Calls(kSquadronAndLaneDiverShots)),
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
    Block(kJetBomberShots),
    Block(kJetBomberDropShotsMovedAgain),
    Block(kGunshipLeftShots),
    Block(kGunshipRightShots),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4),
    Block(kCruiserAAimedFans),
    MoveDraw(MoveDiveShipLeftSpreadDrop1, DrawDiveShipLeftSpreadDrop1),
    MoveDraw(MoveDiveShipRightSpreadDrop1, DrawDiveShipRightSpreadDrop1),
    MoveDraw(MoveWhipShipLeftQuadDrop1, DrawWhipShipLeftQuadDrop1),
    MoveDraw(MoveWhipShipRightQuadDrop1, DrawWhipShipRightQuadDrop1),
    Block(kWhipShipWhips),
};

}  // namespace

// Exposed for kStage3's row as its enemy steps.
const StepList kStage3Enemies = Steps(kEnemies);
// After the move-and-draw entries, kEnemyShots calls every crosser and sweeper drop shot's move
// once more under kExtra, so with extra attacks those drops move twice per frame.
const CallList kStage3EnemyShots = Calls(kEnemyShots);
