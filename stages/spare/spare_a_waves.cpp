#include "stages/spare/spare_a_waves.h"

#include "enemies/kinds/corner_diver_left_shots.h"
#include "enemies/kinds/corner_diver_right_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/diagonal_squadron_left_shots.h"
#include "enemies/kinds/diagonal_squadron_right_shots.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/lane_diver_left_shots.h"
#include "enemies/kinds/lane_diver_right_shots.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kNoExtra = PlayCondition::kExtraAttacksNot1;
constexpr PlayCondition kHard = PlayCondition::kDifficultyNot1;
constexpr PlayCondition kHardOrExtra = PlayCondition::kDifficulty2OrExtra;

// The enemy kinds, each moved and drawn every frame and sent in its windows
// of the stage clock.
constexpr StageCall kJetDroppers[] = {
    {MoveJetDropper, kAlways},
    {MoveJetDropper, kAlways},
    MoveDraw(MoveJetDropper, DrawJetDropper),
};
constexpr StageCall kJetDropperWave[] = {{SpawnJetDropper, kAlways}};

constexpr StageCall kLaneDivers[] = {
    MoveDraw(MoveLaneDiverLeft, DrawLaneDiverLeft),
    MoveDraw(MoveLaneDiverRight, DrawLaneDiverRight),
};

constexpr StageCall kLaneDiverWave[] = {
    {SpawnLaneDiverLeft, kAlways},
    {FireLaneDiverLeftAimedShot1, kAlways},
    {SpawnLaneDiverRight, kAlways},
    {FireLaneDiverRightAimedShot1, kAlways},
};

constexpr StageCall kJetCarriers[] = {
    MoveDraw(MoveJetCarrier, DrawJetCarrier),
};

// The carriers move twice in their wave, and off the easiest difficulty their
// drops fall twice as fast meanwhile.
constexpr StageCall kJetCarrierWave[] = {
    {SpawnJetCarrier, kAlways},         {FireJetCarrierDropShot1, kAlways}, {FireJetCarrierDropShot2, kAlways},
    {FireJetCarrierDropShot3, kAlways}, {MoveJetCarrier, kAlways},          {MoveJetCarrierDropShot1, kHard},
    {MoveJetCarrierDropShot2, kHard},   {MoveJetCarrierDropShot3, kHard},
};

constexpr StageCall kSquadronBottomLeft[] = {
    MoveDraw(MoveSquadronBottomLeft, DrawSquadronBottomLeft),
};
constexpr StageCall kSquadronBottomLeftWave[] = {{ScheduleSquadronBottomLeft, kAlways}};

constexpr StageCall kSquadronBottomRight[] = {
    MoveDraw(MoveSquadronBottomRight, DrawSquadronBottomRight),
};
constexpr StageCall kSquadronBottomRightWave[] = {{ScheduleSquadronBottomRight, kAlways}};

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

constexpr StageCall kTrackersA[] = {
    MoveDraw(MoveTrackerA, DrawTrackerA),
};
constexpr StageCall kTrackerAWave[] = {{SpawnTrackerA, kAlways}, {FireTrackerAAimedShot1, kAlways}};

constexpr StageCall kTrackersB[] = {
    MoveDraw(MoveTrackerB, DrawTrackerB),
};
constexpr StageCall kTrackerBWave[] = {{SpawnTrackerB, kAlways}, {FireTrackerBAimedShot1, kAlways}};

constexpr StageCall kSlowDroppers[] = {
    MoveDraw(MoveSlowDropper, DrawSlowDropper),
};

// Three times as fast while their wave lasts.
constexpr StageCall kSlowDropperWave[] = {{MoveSlowDropper, kAlways},
                                          {MoveSlowDropper, kAlways},
                                          {SpawnSlowDropper, kAlways},
                                          {FireSlowDropperAimedShot1, kAlways}};

constexpr StageCall kLockSquadronTopLeft[] = {
    MoveDraw(MoveLockSquadronTopLeft, DrawLockSquadronTopLeft),
};
constexpr StageCall kLockSquadronTopLeftWave[] = {{ScheduleLockSquadronTopLeft, kAlways}};

constexpr StageCall kLockSquadronTopRight[] = {
    MoveDraw(MoveLockSquadronTopRight, DrawLockSquadronTopRight),
};
constexpr StageCall kLockSquadronTopRightWave[] = {{ScheduleLockSquadronTopRight, kAlways}};

constexpr StageCall kDiagonalSquadronLeft[] = {
    MoveDraw(MoveDiagonalSquadronLeft, DrawDiagonalSquadronLeft),
};

constexpr StageCall kDiagonalSquadronLeftWave[] = {
    {ScheduleDiagonalSquadronLeft, kAlways},      {FireDiagonalSquadronLeftDropShot1, kAlways},
    {FireDiagonalSquadronLeftDropShot2, kAlways}, {FireDiagonalSquadronLeftDropShot3, kAlways},
    {FireDiagonalSquadronLeftDropShot4, kAlways},
};

constexpr StageCall kDiagonalSquadronRight[] = {
    MoveDraw(MoveDiagonalSquadronRight, DrawDiagonalSquadronRight),
};

constexpr StageCall kDiagonalSquadronRightWave[] = {
    {ScheduleDiagonalSquadronRight, kAlways},      {FireDiagonalSquadronRightDropShot1, kAlways},
    {FireDiagonalSquadronRightDropShot2, kAlways}, {FireDiagonalSquadronRightDropShot3, kAlways},
    {FireDiagonalSquadronRightDropShot4, kAlways},
};

constexpr StageCall kCornerDiversLeft[] = {
    MoveDraw(MoveCornerDiverLeft, DrawCornerDiverLeft),
};

constexpr StageCall kCornerDiverLeftWave[] = {
    {SpawnCornerDiverLeft, kAlways},         {FireCornerDiverLeftDropShot1, kAlways},
    {FireCornerDiverLeftDropShot2, kAlways}, {FireCornerDiverLeftDropShot3, kAlways},
    {FireCornerDiverLeftDropShot4, kAlways}, {FireCornerDiverLeftDropShot5, kAlways},
};

constexpr StageCall kCornerDiversRight[] = {
    MoveDraw(MoveCornerDiverRight, DrawCornerDiverRight),
};

constexpr StageCall kCornerDiverRightWave[] = {
    {SpawnCornerDiverRight, kAlways},         {FireCornerDiverRightDropShot1, kAlways},
    {FireCornerDiverRightDropShot2, kAlways}, {FireCornerDiverRightDropShot3, kAlways},
    {FireCornerDiverRightDropShot4, kAlways}, {FireCornerDiverRightDropShot5, kAlways},
};

// The cruisers are moved, drawn and scheduled, but this stage sends none.
constexpr StageCall kCruiserB[] = {
    MoveDraw(MoveCruiserB, DrawCruiserB),
};

constexpr StageCall kCruiserBWave[] = {
    {ScheduleCruiserBAimedFan1, kExtra},
    {ScheduleCruiserBTwinDrop1, kHardOrExtra},
    {ScheduleCruiserBSplitDrop1, kExtra},
    {ScheduleCruiserBAimedRing1, kExtra},
};

constexpr StageCall kCruiserA[] = {
    MoveDraw(MoveCruiserA, DrawCruiserA),
};

constexpr StageCall kCruiserAWave[] = {
    {ScheduleCruiserAAimedFan1, kHardOrExtra}, {ScheduleCruiserAAimedFan2, kAlways},
    {ScheduleCruiserAAimedFan3, kAlways},      {ScheduleCruiserAAimedFan4, kExtra},
    {ScheduleCruiserATwinDrop1, kAlways},      {ScheduleCruiserASplitDrop1, kExtra},
    {ScheduleCruiserAAimedFan5, kExtra},       {ScheduleCruiserAAimedFan6, kExtra},
};

constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kJetDroppers)),
    During(50, 100, Calls(kJetDropperWave)),
    EveryFrame(Calls(kLaneDivers)),
    During(150, 200, Calls(kLaneDiverWave)),
    During(750, 840, Calls(kLaneDiverWave)),
    EveryFrame(Calls(kJetCarriers)),
    During(200, 300, Calls(kJetCarrierWave)),
    EveryFrame(Calls(kSquadronBottomLeft)),
    During(300, 350, Calls(kSquadronBottomLeftWave)),
    During(500, 550, Calls(kSquadronBottomLeftWave)),
    EveryFrame(Calls(kSquadronBottomRight)),
    During(300, 350, Calls(kSquadronBottomRightWave)),
    During(500, 550, Calls(kSquadronBottomRightWave)),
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
    EveryFrame(Calls(kTrackersA)),
    During(350, 450, Calls(kTrackerAWave)),
    EveryFrame(Calls(kTrackersB)),
    During(400, 500, Calls(kTrackerBWave)),
    EveryFrame(Calls(kSlowDroppers)),
    During(600, 650, Calls(kSlowDropperWave)),
    EveryFrame(Calls(kLockSquadronTopLeft)),
    During(100, 150, Calls(kLockSquadronTopLeftWave)),
    EveryFrame(Calls(kLockSquadronTopRight)),
    During(650, 700, Calls(kLockSquadronTopRightWave)),
    EveryFrame(Calls(kDiagonalSquadronLeft)),
    During(100, 200, Calls(kDiagonalSquadronLeftWave)),
    During(400, 500, Calls(kDiagonalSquadronLeftWave)),
    EveryFrame(Calls(kDiagonalSquadronRight)),
    During(100, 200, Calls(kDiagonalSquadronRightWave)),
    During(400, 500, Calls(kDiagonalSquadronRightWave)),
    EveryFrame(Calls(kCornerDiversLeft)),
    During(700, 750, Calls(kCornerDiverLeftWave)),
    During(850, 1000, Calls(kCornerDiverLeftWave)),
    EveryFrame(Calls(kCornerDiversRight)),
    During(700, 750, Calls(kCornerDiverRightWave)),
    During(850, 1000, Calls(kCornerDiverRightWave)),
    EveryFrame(Calls(kCruiserB)),
    During(680, 950, Calls(kCruiserBWave)),
    EveryFrame(Calls(kCruiserA)),
    During(600, 980, Calls(kCruiserAWave)),
};

// The enemy shot groups. The lane divers' and corner divers' shots are fired
// but never moved or drawn in this stage.
constexpr StageCall kEnemyShots[] = {
    MoveDraw(MoveJetCarrierDropShot1, DrawJetCarrierDropShot1),
    MoveDraw(MoveJetCarrierDropShot2, DrawJetCarrierDropShot2),
    MoveDraw(MoveJetCarrierDropShot3, DrawJetCarrierDropShot3),
    MoveDraw(MoveTrackerAAimedShot1, DrawTrackerAAimedShot1),
    MoveDraw(MoveTrackerBAimedShot1, DrawTrackerBAimedShot1),
    MoveDraw(MoveSlowDropperAimedShot1, DrawSlowDropperAimedShot1),
    MoveDraw(MoveSquadronBottomLeftAimedStream1, DrawSquadronBottomLeftAimedStream1),
    MoveDraw(MoveSquadronBottomLeftAimedStream2, DrawSquadronBottomLeftAimedStream2),
    MoveDraw(MoveSquadronBottomRightAimedStream1, DrawSquadronBottomRightAimedStream1),
    MoveDraw(MoveSquadronBottomRightAimedStream2, DrawSquadronBottomRightAimedStream2),
    MoveDraw(MoveLockSquadronTopLeftAimedStream1, DrawLockSquadronTopLeftAimedStream1),
    MoveDraw(MoveLockSquadronTopLeftAimedStream2, DrawLockSquadronTopLeftAimedStream2),
    MoveDraw(MoveLockSquadronTopRightAimedStream1, DrawLockSquadronTopRightAimedStream1),
    MoveDraw(MoveLockSquadronTopRightAimedStream2, DrawLockSquadronTopRightAimedStream2),
    MoveDraw(MoveDipSquadronLeftAimedShot1, DrawDipSquadronLeftAimedShot1),
    MoveDraw(MoveDipSquadronRightAimedShot1, DrawDipSquadronRightAimedShot1),
    MoveDraw(MoveClimbSquadronLeftAimedShot1, DrawClimbSquadronLeftAimedShot1),
    MoveDraw(MoveClimbSquadronRightAimedShot1, DrawClimbSquadronRightAimedShot1),
    MoveDraw(MoveDiagonalSquadronLeftDropShot1, DrawDiagonalSquadronLeftDropShot1),
    MoveDraw(MoveDiagonalSquadronLeftDropShot2, DrawDiagonalSquadronLeftDropShot2),
    MoveDraw(MoveDiagonalSquadronLeftDropShot3, DrawDiagonalSquadronLeftDropShot3),
    MoveDraw(MoveDiagonalSquadronLeftDropShot4, DrawDiagonalSquadronLeftDropShot4),
    MoveDraw(MoveDiagonalSquadronRightDropShot1, DrawDiagonalSquadronRightDropShot1),
    MoveDraw(MoveDiagonalSquadronRightDropShot2, DrawDiagonalSquadronRightDropShot2),
    MoveDraw(MoveDiagonalSquadronRightDropShot3, DrawDiagonalSquadronRightDropShot3),
    MoveDraw(MoveDiagonalSquadronRightDropShot4, DrawDiagonalSquadronRightDropShot4),
    MoveDraw(MoveCruiserAAimedFan5, DrawCruiserAAimedFan5, kExtra),
    MoveDraw(MoveCruiserAAimedFan6, DrawCruiserAAimedFan6, kExtra),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4, kNoExtra),
    MoveDraw(MoveCruiserATwinDrop1, DrawCruiserATwinDrop1, kNoExtra),
    MoveDraw(MoveCruiserASplitDrop1, DrawCruiserASplitDrop1, kNoExtra),
    MoveDraw(MoveCruiserAAimedFan1, DrawCruiserAAimedFan1),
    MoveDraw(MoveCruiserAAimedFan2, DrawCruiserAAimedFan2),
    MoveDraw(MoveCruiserAAimedFan3, DrawCruiserAAimedFan3),
    MoveDraw(MoveCruiserBTwinDrop1, DrawCruiserBTwinDrop1),
    MoveDraw(MoveCruiserBSplitDrop1, DrawCruiserBSplitDrop1),
    MoveDraw(MoveHeavyHoverShipSpreadDrop1, DrawHeavyHoverShipSpreadDrop1),
};

}  // namespace

const StepList kSpareStageAEnemies = Steps(kEnemies);
const CallList kSpareStageAEnemyShots = Calls(kEnemyShots);
