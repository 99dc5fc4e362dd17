/*
 * Builds spare stage A's enemy script and enemy-shot list from constant tables. Each enemy kind
 * gets an EveryFrame step that moves and draws it, plus During steps that send it in windows of
 * the stage clock. Kinds kept elsewhere come in as blocks from the kind_blocks headers.
 * kEnemyShots lists the shot groups moved and drawn for these enemies. Only the two lists at the
 * end leave the file.
 */
#include "stages/spare/spare_a_waves.h"

#include "enemies/kinds/corner_diver_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/lane_diver_shots.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "stages/kind_blocks/cruisers.h"
#include "stages/kind_blocks/diagonal_squadrons.h"
#include "stages/kind_blocks/falling_kinds.h"
#include "stages/kind_blocks/kind_calls.h"
#include "stages/kind_blocks/squadrons.h"
#include "stages/script_conditions.h"

namespace {

// The enemy kinds, each moved and drawn every frame and sent in its windows
// of the stage clock.
constexpr StageCall kJetDroppers[] = {
    {MoveJetDropper, kAlways},
    {MoveJetDropper, kAlways},
    MoveDraw(MoveJetDropper, DrawJetDropper),
};

// Spawns a left lane diver, fires its first aimed shot, then does the same on the right. kEnemies
// runs this wave in two windows, 150-200 and 750-840.
constexpr StageCall kLaneDiverWave[] = {
    {SpawnLaneDiverLeft, kAlways},
    {FireLaneDiverLeftAimedShot1, kAlways},
    {SpawnLaneDiverRight, kAlways},
    {FireLaneDiverRightAimedShot1, kAlways},
};

// The carriers move twice in their wave, and off the easiest difficulty their
// drops fall twice as fast meanwhile.
constexpr StageCall kJetCarrierWave[] = {
    {SpawnJetCarrier, kAlways},          {FireJetCarrierDropShot1, kAlways},  {FireJetCarrierDropShot2, kAlways},
    {FireJetCarrierDropShot3, kAlways},  {MoveJetCarrier, kAlways},           {MoveJetCarrierDropShot1, kNotEasy},
    {MoveJetCarrierDropShot2, kNotEasy}, {MoveJetCarrierDropShot3, kNotEasy},
};

// Trackers A and B each move and draw every frame; their waves from the kind-block headers run at
// 350-450 and 400-500, overlapping from 400 to 450.
constexpr StageCall kTrackersA[] = {MoveDraw(MoveTrackerA, DrawTrackerA)};

constexpr StageCall kTrackersB[] = {MoveDraw(MoveTrackerB, DrawTrackerB)};

// Slow droppers move once here every frame. During 600-650, the two plain moves in
// kSlowDropperWave raise this to three moves a frame.
constexpr StageCall kSlowDroppers[] = {MoveDraw(MoveSlowDropper, DrawSlowDropper)};

// Three times as fast while their wave lasts.
constexpr StageCall kSlowDropperWave[] = {{MoveSlowDropper, kAlways},
                                          {MoveSlowDropper, kAlways},
                                          {SpawnSlowDropper, kAlways},
                                          {FireSlowDropperAimedShot1, kAlways}};

// Both diagonal squadrons share their wave windows, 100-200 and 400-500, so the left and right
// sides always come in together.
constexpr StageCall kDiagonalSquadronLeft[] = {MoveDraw(MoveDiagonalSquadronLeft, DrawDiagonalSquadronLeft)};

constexpr StageCall kDiagonalSquadronRight[] = {MoveDraw(MoveDiagonalSquadronRight, DrawDiagonalSquadronRight)};

// Spawns the left corner diver, then fires its five drop shots in order; the wave runs at 700-750
// and again at 850-1000, as its right-hand mirror below does.
constexpr StageCall kCornerDiverLeftWave[] = {
    {SpawnCornerDiverLeft, kAlways},         {FireCornerDiverLeftDropShot1, kAlways},
    {FireCornerDiverLeftDropShot2, kAlways}, {FireCornerDiverLeftDropShot3, kAlways},
    {FireCornerDiverLeftDropShot4, kAlways}, {FireCornerDiverLeftDropShot5, kAlways},
};

constexpr StageCall kCornerDiverRightWave[] = {
    {SpawnCornerDiverRight, kAlways},         {FireCornerDiverRightDropShot1, kAlways},
    {FireCornerDiverRightDropShot2, kAlways}, {FireCornerDiverRightDropShot3, kAlways},
    {FireCornerDiverRightDropShot4, kAlways}, {FireCornerDiverRightDropShot5, kAlways},
};

// The cruisers are moved, drawn and scheduled, but this stage sends none.
constexpr StageCall kCruiserBWave[] = {
    {ScheduleCruiserBAimedFan1, kExtra},
    {ScheduleCruiserBTwinDrop1, kHardOrExtra},
    {ScheduleCruiserBSplitDrop1, kExtra},
    {ScheduleCruiserBAimedRing1, kExtra},
};

// Only schedules, with no spawn call. Fans 2 and 3 and the twin drop are kAlways, fan 1 is
// kHardOrExtra, and fans 4 to 6 and the split drop are kExtra. kEnemies runs the wave during
// 600-980.
constexpr StageCall kCruiserAWave[] = {
    {ScheduleCruiserAAimedFan1, kHardOrExtra}, {ScheduleCruiserAAimedFan2, kAlways},
    {ScheduleCruiserAAimedFan3, kAlways},      {ScheduleCruiserAAimedFan4, kExtra},
    {ScheduleCruiserATwinDrop1, kAlways},      {ScheduleCruiserASplitDrop1, kExtra},
    {ScheduleCruiserAAimedFan5, kExtra},       {ScheduleCruiserAAimedFan6, kExtra},
};

// The steps for each kind sit together, with the EveryFrame step first and its windows after it.
// The first step alone moves jet droppers three times a frame at all times: twice plain and once
// inside the MoveDraw. Windows of different kinds overlap freely; for example, 100-150 sends the
// top-left lock squadron and both diagonal squadrons together.
constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kJetDroppers)),
    During(50, 100, Calls(kSpawnJetDropper)),
    EveryFrame(Calls(kLaneDiversMoveDraw)),
    During(150, 200, Calls(kLaneDiverWave)),
    During(750, 840, Calls(kLaneDiverWave)),
    EveryFrame(Calls(kJetCarrierMoveDraw)),
    During(200, 300, Calls(kJetCarrierWave)),
    EveryFrame(Calls(kSquadronBottomLeftMoveDraw)),
    During(300, 350, Calls(kScheduleSquadronBottomLeft)),
    During(500, 550, Calls(kScheduleSquadronBottomLeft)),
    EveryFrame(Calls(kSquadronBottomRightMoveDraw)),
    During(300, 350, Calls(kScheduleSquadronBottomRight)),
    During(500, 550, Calls(kScheduleSquadronBottomRight)),
    StepBlock(kDipAndClimbSquadronFlights),
    EveryFrame(Calls(kTrackersA)),
    During(350, 450, Calls(kTrackerAWave)),
    EveryFrame(Calls(kTrackersB)),
    During(400, 500, Calls(kTrackerBWave)),
    EveryFrame(Calls(kSlowDroppers)),
    During(600, 650, Calls(kSlowDropperWave)),
    EveryFrame(Calls(kLockSquadronTopLeftMoveDraw)),
    During(100, 150, Calls(kScheduleLockSquadronTopLeft)),
    EveryFrame(Calls(kLockSquadronTopRightMoveDraw)),
    During(650, 700, Calls(kScheduleLockSquadronTopRight)),
    EveryFrame(Calls(kDiagonalSquadronLeft)),
    During(100, 200, Calls(kDiagonalSquadronLeftWave)),
    During(400, 500, Calls(kDiagonalSquadronLeftWave)),
    EveryFrame(Calls(kDiagonalSquadronRight)),
    During(100, 200, Calls(kDiagonalSquadronRightWave)),
    During(400, 500, Calls(kDiagonalSquadronRightWave)),
    EveryFrame(Calls(kCornerDiverLeftMoveDraw)),
    During(700, 750, Calls(kCornerDiverLeftWave)),
    During(850, 1000, Calls(kCornerDiverLeftWave)),
    EveryFrame(Calls(kCornerDiverRightMoveDraw)),
    During(700, 750, Calls(kCornerDiverRightWave)),
    During(850, 1000, Calls(kCornerDiverRightWave)),
    EveryFrame(Calls(kCruiserBMoveDraw)),
    During(680, 950, Calls(kCruiserBWave)),
    EveryFrame(Calls(kCruiserAMoveDraw)),
    During(600, 980, Calls(kCruiserAWave)),
};

// The enemy shot groups. The lane divers' and corner divers' shots are fired
// but never moved or drawn in this stage.
constexpr StageCall kEnemyShots[] = {
    Block(kJetCarrierDropShots),
    Block(kTrackerAndSlowDropperAimedShots),
    Block(kSquadronBottomAimedStreams),
    Block(kLockSquadronTopAimedStreams),
    Block(kSquadronAimedShots),
    Block(kDiagonalSquadronLeftDropShots),
    Block(kDiagonalSquadronRightDropShots),
    Block(kCruiserAShotsByExtraAttacks),
    Block(kCruiserAAimedFans),
    Block(kCruiserBDrops),
    MoveDraw(MoveHeavyHoverShipSpreadDrop1, DrawHeavyHoverShipSpreadDrop1),
};

}  // namespace

// spare_a_scene.cpp places this list and the next into kSpareStageA, as its enemy steps and as the
// enemy shots beside the boss shots.
const StepList kSpareStageAEnemies = Steps(kEnemies);
const CallList kSpareStageAEnemyShots = Calls(kEnemyShots);
