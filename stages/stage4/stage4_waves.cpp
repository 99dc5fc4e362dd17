#include "stages/stage4/stage4_waves.h"

#include "enemies/kinds/crosser_left_shots.h"
#include "enemies/kinds/crosser_right_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/sweeper_left_shots.h"
#include "enemies/kinds/sweeper_right_shots.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kNoExtra = PlayCondition::kExtraAttacksNot1;
constexpr PlayCondition kHard = PlayCondition::kDifficulty2;

// The enemy kinds and their waves, in call order. Each kind moves and draws
// on every frame; its waves call their lists inside their open windows.
constexpr StageCall kCrossers[] = {
    MoveDraw(MoveCrosserLeft, DrawCrosserLeft),
    MoveDraw(MoveCrosserRight, DrawCrosserRight),
};

constexpr StageCall kCrosserWave[] = {
    {SpawnCrosserLeft, kAlways},
    {FireCrosserLeftAimedStream1, kAlways},
    {FireCrosserLeftDropShot1, kExtra},
    {FireCrosserLeftDropShot2, kExtra},
    {FireCrosserLeftDropShot3, kAlways},
    {SpawnCrosserRight, kAlways},
    {FireCrosserRightAimedStream1, kAlways},
    {FireCrosserRightDropShot1, kExtra},
    {FireCrosserRightDropShot2, kAlways},
    {FireCrosserRightDropShot3, kExtra},
};

constexpr StageCall kSweepers[] = {
    MoveDraw(MoveSweeperLeft, DrawSweeperLeft),
    MoveDraw(MoveSweeperRight, DrawSweeperRight),
};

constexpr StageCall kSweeperWave[] = {
    {SpawnSweeperLeft, kAlways},           {FireSweeperLeftAimedShot1, kAlways}, {FireSweeperLeftDropShot1, kExtra},
    {FireSweeperLeftDropShot2, kExtra},    {FireSweeperLeftDropShot3, kAlways},  {SpawnSweeperRight, kAlways},
    {FireSweeperRightAimedShot1, kAlways}, {FireSweeperRightDropShot1, kExtra},  {FireSweeperRightDropShot2, kAlways},
    {FireSweeperRightDropShot3, kExtra},
};

constexpr StageCall kJetBomber[] = {
    MoveDraw(MoveJetBomber, DrawJetBomber),
};

constexpr StageCall kJetBomberWave[] = {
    {SpawnJetBomber, kAlways},           {FireJetBomberDropShot1, kHard},  {FireJetBomberDropShot2, kExtra},
    {FireJetBomberDropShot3, kExtra},    {FireJetBomberDropShot4, kExtra}, {FireJetBomberDropShot5, kExtra},
    {FireJetBomberShotColumn1, kAlways},
};

constexpr StageCall kJetDropper[] = {
    MoveDraw(MoveJetDropper, DrawJetDropper),
};
constexpr StageCall kJetDropperWave[] = {{SpawnJetDropper, kAlways}};

constexpr StageCall kJetCarrier[] = {
    MoveDraw(MoveJetCarrier, DrawJetCarrier),
};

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

constexpr StageCall kCornerDiverLeft[] = {
    MoveDraw(MoveCornerDiverLeft, DrawCornerDiverLeft),
};
constexpr StageCall kCornerDiverLeftWave[] = {{SpawnCornerDiverLeft, kAlways}};

constexpr StageCall kCornerDiverRight[] = {
    MoveDraw(MoveCornerDiverRight, DrawCornerDiverRight),
};
constexpr StageCall kCornerDiverRightWave[] = {{SpawnCornerDiverRight, kAlways}};

constexpr StageCall kCruiserA[] = {
    MoveDraw(MoveCruiserA, DrawCruiserA),
};

constexpr StageCall kCruiserAWave[] = {
    {SpawnCruiserA, kAlways},
    {ScheduleCruiserAAimedFan4, kAlways},
    {ScheduleCruiserAAimedFan1, kAlways},
    {ScheduleCruiserAAimedFan2, kAlways},
    {ScheduleCruiserAAimedFan3, kAlways},
};

constexpr StageCall kCruiserB[] = {
    MoveDraw(MoveCruiserB, DrawCruiserB),
};

constexpr StageCall kCruiserBWave[] = {
    {SpawnCruiserB, kAlways}, {ScheduleCruiserBAimedFan1, kAlways}, {ScheduleCruiserBAimedRing1, kExtra}};

constexpr StageCall kTopLeft[] = {
    MoveDraw(MoveLockSquadronTopLeft, DrawLockSquadronTopLeft),
};
constexpr StageCall kTopLeftWave[] = {{ScheduleLockSquadronTopLeft, kAlways}};

constexpr StageCall kTopRight[] = {
    MoveDraw(MoveLockSquadronTopRight, DrawLockSquadronTopRight),
};
constexpr StageCall kTopRightWave[] = {{ScheduleLockSquadronTopRight, kAlways}};

constexpr StageCall kBottomLeft[] = {
    MoveDraw(MoveLockSquadronBottomLeft, DrawLockSquadronBottomLeft),
};
constexpr StageCall kBottomLeftWave[] = {{ScheduleLockSquadronBottomLeft, kAlways}};

constexpr StageCall kBottomRight[] = {
    MoveDraw(MoveLockSquadronBottomRight, DrawLockSquadronBottomRight),
};
constexpr StageCall kBottomRightWave[] = {{ScheduleLockSquadronBottomRight, kAlways}};

// The squadrons' last two windows meet at 1260, which neither holds.
constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kCrossers)),
    During(600, 680, Calls(kCrosserWave)),
    During(800, 900, Calls(kCrosserWave)),
    During(1000, 1100, Calls(kCrosserWave)),
    EveryFrame(Calls(kSweepers)),
    During(560, 600, Calls(kSweeperWave)),
    During(700, 800, Calls(kSweeperWave)),
    During(1100, 1200, Calls(kSweeperWave)),
    EveryFrame(Calls(kJetBomber)),
    During(500, 600, Calls(kJetBomberWave)),
    EveryFrame(Calls(kJetDropper)),
    During(30, 200, Calls(kJetDropperWave)),
    EveryFrame(Calls(kJetCarrier)),
    During(240, 590, Calls(kJetCarrierFirstWave)),
    During(900, 1200, Calls(kJetCarrierSecondWave)),
    EveryFrame(Calls(kIdleKinds)),
    EveryFrame(Calls(kCornerDiverLeft)),
    During(100, 200, Calls(kCornerDiverLeftWave)),
    During(400, 500, Calls(kCornerDiverLeftWave)),
    During(1180, 1260, Calls(kCornerDiverLeftWave)),
    EveryFrame(Calls(kCornerDiverRight)),
    During(100, 200, Calls(kCornerDiverRightWave)),
    During(400, 500, Calls(kCornerDiverRightWave)),
    During(1180, 1260, Calls(kCornerDiverRightWave)),
    EveryFrame(Calls(kCruiserA)),
    During(600, 800, Calls(kCruiserAWave)),
    EveryFrame(Calls(kCruiserB)),
    During(640, 900, Calls(kCruiserBWave)),
    EveryFrame(Calls(kTopLeft)),
    During(200, 240, Calls(kTopLeftWave)),
    During(400, 480, Calls(kTopLeftWave)),
    During(1150, 1260, Calls(kTopLeftWave)),
    During(1260, 1300, Calls(kTopLeftWave)),
    EveryFrame(Calls(kTopRight)),
    During(240, 280, Calls(kTopRightWave)),
    During(400, 480, Calls(kTopRightWave)),
    During(1150, 1260, Calls(kTopRightWave)),
    During(1260, 1300, Calls(kTopRightWave)),
    EveryFrame(Calls(kBottomLeft)),
    During(280, 320, Calls(kBottomLeftWave)),
    During(400, 480, Calls(kBottomLeftWave)),
    During(640, 680, Calls(kBottomLeftWave)),
    During(1150, 1260, Calls(kBottomLeftWave)),
    During(1260, 1300, Calls(kBottomLeftWave)),
    EveryFrame(Calls(kBottomRight)),
    During(320, 360, Calls(kBottomRightWave)),
    During(400, 480, Calls(kBottomRightWave)),
    During(640, 680, Calls(kBottomRightWave)),
    During(1150, 1260, Calls(kBottomRightWave)),
    During(1260, 1300, Calls(kBottomRightWave)),
};

// The enemy shot groups, each Move then Draw. With extra attacks the
// cruiser-B fan is armed but neither moved nor drawn: only its ring flies.
constexpr StageCall kEnemyShots[] = {
    MoveDraw(MoveCrosserLeftDropShot1, DrawCrosserLeftDropShot1),
    MoveDraw(MoveCrosserLeftDropShot2, DrawCrosserLeftDropShot2),
    MoveDraw(MoveCrosserLeftDropShot3, DrawCrosserLeftDropShot3),
    MoveDraw(MoveCrosserLeftAimedStream1, DrawCrosserLeftAimedStream1),
    MoveDraw(MoveCrosserRightDropShot1, DrawCrosserRightDropShot1),
    MoveDraw(MoveCrosserRightDropShot2, DrawCrosserRightDropShot2),
    MoveDraw(MoveCrosserRightDropShot3, DrawCrosserRightDropShot3),
    MoveDraw(MoveCrosserRightAimedStream1, DrawCrosserRightAimedStream1),
    MoveDraw(MoveSweeperLeftAimedShot1, DrawSweeperLeftAimedShot1),
    MoveDraw(MoveSweeperLeftDropShot1, DrawSweeperLeftDropShot1),
    MoveDraw(MoveSweeperLeftDropShot2, DrawSweeperLeftDropShot2),
    MoveDraw(MoveSweeperLeftDropShot3, DrawSweeperLeftDropShot3),
    MoveDraw(MoveSweeperRightAimedShot1, DrawSweeperRightAimedShot1),
    MoveDraw(MoveSweeperRightDropShot1, DrawSweeperRightDropShot1),
    MoveDraw(MoveSweeperRightDropShot2, DrawSweeperRightDropShot2),
    MoveDraw(MoveSweeperRightDropShot3, DrawSweeperRightDropShot3),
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
    MoveDraw(MoveJetCarrierDropShot1, DrawJetCarrierDropShot1),
    MoveDraw(MoveJetCarrierDropShot2, DrawJetCarrierDropShot2),
    MoveDraw(MoveJetCarrierDropShot3, DrawJetCarrierDropShot3),
    MoveDraw(MoveTrackerAAimedShot1, DrawTrackerAAimedShot1),
    MoveDraw(MoveTrackerBAimedShot1, DrawTrackerBAimedShot1),
    MoveDraw(MoveSlowDropperAimedShot1, DrawSlowDropperAimedShot1),
    MoveDraw(MoveLockSquadronTopLeftAimedStream1, DrawLockSquadronTopLeftAimedStream1),
    MoveDraw(MoveLockSquadronTopLeftAimedStream2, DrawLockSquadronTopLeftAimedStream2),
    MoveDraw(MoveLockSquadronTopRightAimedStream1, DrawLockSquadronTopRightAimedStream1),
    MoveDraw(MoveLockSquadronTopRightAimedStream2, DrawLockSquadronTopRightAimedStream2),
    MoveDraw(MoveCruiserAAimedFan1, DrawCruiserAAimedFan1),
    MoveDraw(MoveCruiserAAimedFan2, DrawCruiserAAimedFan2),
    MoveDraw(MoveCruiserAAimedFan3, DrawCruiserAAimedFan3),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4),
    MoveDraw(MoveJetCarrierShotColumn1, DrawJetCarrierShotColumn1),
    MoveDraw(MoveCruiserBAimedRing1, DrawCruiserBAimedRing1, kExtra),
    MoveDraw(MoveCruiserBAimedFan1, DrawCruiserBAimedFan1, kNoExtra),
};

}  // namespace

const StepList kStage4Enemies = Steps(kEnemies);
const CallList kStage4EnemyShots = Calls(kEnemyShots);
