/*
 * Lays out stage 4's enemy script as data. It holds per-kind call lists, a step table that pairs
 * each kind's every-frame Move and Draw list with the During windows that spawn it or fire its
 * shots, and a list of enemy shot groups run Move then Draw. In the step table, each kind's
 * every-frame step comes just before its windows, so a wave's spawns and shots follow that kind's
 * Move and Draw within a frame. Tags such as kHard, kExtra and kNoExtra decide for each entry
 * whether it runs, which lets one list serve every setting.
 */
#include "stages/stage4/stage4_waves.h"

#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/sweeper_shots.h"
#include "stages/kind_blocks/crossers_sweepers.h"
#include "stages/kind_blocks/cruisers.h"
#include "stages/kind_blocks/falling_kinds.h"
#include "stages/kind_blocks/jet_bombers.h"
#include "stages/kind_blocks/kind_calls.h"
#include "stages/kind_blocks/squadrons.h"
#include "stages/script_conditions.h"

namespace {

// The enemy kinds and their waves, in call order. Each kind moves and draws
// on every frame; its waves call their lists inside their open windows.
constexpr StageCall kJetBomberWave[] = {
    {SpawnJetBomber, kAlways},           {FireJetBomberDropShot1, kHard},  {FireJetBomberDropShot2, kExtra},
    {FireJetBomberDropShot3, kExtra},    {FireJetBomberDropShot4, kExtra}, {FireJetBomberDropShot5, kExtra},
    {FireJetBomberShotColumn1, kAlways},
};

// The jet dropper has its own Move and Draw list here, not a kind-block one; its spawns come from
// kSpawnJetDropper during 30 to 200.
constexpr StageCall kJetDropper[] = {MoveDraw(MoveJetDropper, DrawJetDropper)};

// In the first wave the column shot always fires, drop shot 1 needs extra attacks, and drop shots
// 2 and 3 need kHard.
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

// Fan 4 is scheduled ahead of fans 1 to 3. In the shot list it also gets its own Move and Draw
// after the kCruiserAAimedFans block.
constexpr StageCall kCruiserAWave[] = {
    {SpawnCruiserA, kAlways},
    {ScheduleCruiserAAimedFan4, kAlways},
    {ScheduleCruiserAAimedFan1, kAlways},
    {ScheduleCruiserAAimedFan2, kAlways},
    {ScheduleCruiserAAimedFan3, kAlways},
};

// Cruiser B's window, 640 to 900, opens inside cruiser A's 600 to 800 and lasts beyond it. Ring 1
// is scheduled only with extra attacks.
constexpr StageCall kCruiserBWave[] = {
    {SpawnCruiserB, kAlways}, {ScheduleCruiserBAimedFan1, kAlways}, {ScheduleCruiserBAimedRing1, kExtra}};

// The squadrons' last two windows meet at 1260, which neither holds.
constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kCrossersMoveDraw)),
    During(600, 680, Calls(kCrosserWave)),
    During(800, 900, Calls(kCrosserWave)),
    During(1000, 1100, Calls(kCrosserWave)),
    EveryFrame(Calls(kSweepersMoveDraw)),
    During(560, 600, Calls(kSweeperWave)),
    During(700, 800, Calls(kSweeperWave)),
    During(1100, 1200, Calls(kSweeperWave)),
    EveryFrame(Calls(kJetBomberMoveDraw)),
    During(500, 600, Calls(kJetBomberWave)),
    EveryFrame(Calls(kJetDropper)),
    During(30, 200, Calls(kSpawnJetDropper)),
    EveryFrame(Calls(kJetCarrierMoveDraw)),
    During(240, 590, Calls(kJetCarrierFirstWave)),
    During(900, 1200, Calls(kJetCarrierSecondWave)),
    EveryFrame(Calls(kIdleKinds)),
    EveryFrame(Calls(kCornerDiverLeftMoveDraw)),
    During(100, 200, Calls(kSpawnCornerDiverLeft)),
    During(400, 500, Calls(kSpawnCornerDiverLeft)),
    During(1180, 1260, Calls(kSpawnCornerDiverLeft)),
    EveryFrame(Calls(kCornerDiverRightMoveDraw)),
    During(100, 200, Calls(kSpawnCornerDiverRight)),
    During(400, 500, Calls(kSpawnCornerDiverRight)),
    During(1180, 1260, Calls(kSpawnCornerDiverRight)),
    EveryFrame(Calls(kCruiserAMoveDraw)),
    During(600, 800, Calls(kCruiserAWave)),
    EveryFrame(Calls(kCruiserBMoveDraw)),
    During(640, 900, Calls(kCruiserBWave)),
    EveryFrame(Calls(kLockSquadronTopLeftMoveDraw)),
    During(200, 240, Calls(kScheduleLockSquadronTopLeft)),
    During(400, 480, Calls(kScheduleLockSquadronTopLeft)),
    During(1150, 1260, Calls(kScheduleLockSquadronTopLeft)),
    During(1260, 1300, Calls(kScheduleLockSquadronTopLeft)),
    EveryFrame(Calls(kLockSquadronTopRightMoveDraw)),
    During(240, 280, Calls(kScheduleLockSquadronTopRight)),
    During(400, 480, Calls(kScheduleLockSquadronTopRight)),
    During(1150, 1260, Calls(kScheduleLockSquadronTopRight)),
    During(1260, 1300, Calls(kScheduleLockSquadronTopRight)),
    EveryFrame(Calls(kLockSquadronBottomLeftMoveDraw)),
    During(280, 320, Calls(kScheduleLockSquadronBottomLeft)),
    During(400, 480, Calls(kScheduleLockSquadronBottomLeft)),
    During(640, 680, Calls(kScheduleLockSquadronBottomLeft)),
    During(1150, 1260, Calls(kScheduleLockSquadronBottomLeft)),
    During(1260, 1300, Calls(kScheduleLockSquadronBottomLeft)),
    EveryFrame(Calls(kLockSquadronBottomRightMoveDraw)),
    During(320, 360, Calls(kScheduleLockSquadronBottomRight)),
    During(400, 480, Calls(kScheduleLockSquadronBottomRight)),
    During(640, 680, Calls(kScheduleLockSquadronBottomRight)),
    During(1150, 1260, Calls(kScheduleLockSquadronBottomRight)),
    During(1260, 1300, Calls(kScheduleLockSquadronBottomRight)),
};

// The enemy shot groups, each Move then Draw. With extra attacks the
// cruiser-B fan is armed but neither moved nor drawn: only its ring flies.
constexpr StageCall kEnemyShots[] = {
    Block(kCrosserShots),
    MoveDraw(MoveSweeperLeftAimedShot1, DrawSweeperLeftAimedShot1),
    MoveDraw(MoveSweeperLeftDropShot1, DrawSweeperLeftDropShot1),
    MoveDraw(MoveSweeperLeftDropShot2, DrawSweeperLeftDropShot2),
    MoveDraw(MoveSweeperLeftDropShot3, DrawSweeperLeftDropShot3),
    MoveDraw(MoveSweeperRightAimedShot1, DrawSweeperRightAimedShot1),
    MoveDraw(MoveSweeperRightDropShot1, DrawSweeperRightDropShot1),
    MoveDraw(MoveSweeperRightDropShot2, DrawSweeperRightDropShot2),
    MoveDraw(MoveSweeperRightDropShot3, DrawSweeperRightDropShot3),
    Block(kJetBomberShots),
    Block(kJetCarrierDropShots),
    Block(kTrackerAndSlowDropperAimedShots),
    Block(kLockSquadronTopAimedStreams),
    Block(kCruiserAAimedFans),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4),
    MoveDraw(MoveJetCarrierShotColumn1, DrawJetCarrierShotColumn1),
    MoveDraw(MoveCruiserBAimedRing1, DrawCruiserBAimedRing1, kExtra),
    MoveDraw(MoveCruiserBAimedFan1, DrawCruiserBAimedFan1, kNoExtra),
};

}  // namespace

// These two exports are what the stage row's enemy and enemy-shot fields hold; the tables
// themselves stay local to this file.
const StepList kStage4Enemies = Steps(kEnemies);
// The sweeper shots are listed one by one, left side then right, with one aimed shot and three
// drop shots per side. The other kinds come in as kind-block Blocks.
const CallList kStage4EnemyShots = Calls(kEnemyShots);
