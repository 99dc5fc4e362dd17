#include "stages/spare/spare_a_scene.h"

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
#include "game/backdrop.h"
#include "game/score.h"
#include "player/boss_lasers.h"
#include "player/enemy_lasers.h"
#include "player/missiles.h"
#include "stages/spare/alt_boss2_body.h"
#include "stages/spare/alt_boss2_rings.h"
#include "stages/spare/alt_boss2_spreads.h"
#include "stages/spare/alt_boss2_volleys.h"
#include "stages/stage2/boss2_drops.h"
#include "stages/stage_frame.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kNoExtra = PlayCondition::kExtraAttacksNot1;
constexpr PlayCondition kHard = PlayCondition::kDifficultyNot1;
constexpr PlayCondition kHardOrExtra = PlayCondition::kDifficulty2OrExtra;

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8), Stars(100, 100)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(120, 120)};

// The boss's attack windows, on its counter; the small spreads only off the
// easiest difficulty. The last window ends in effect at 1100, where the
// counter wraps.
constexpr StageCall kTrioLeft[] = {{ScheduleBoss2TrioDropLeft, kAlways}};
constexpr StageCall kTrioRight[] = {{ScheduleBoss2TrioDropRight, kAlways}};
constexpr StageCall kTrios[] = {{ScheduleBoss2TrioDropLeft, kAlways}, {ScheduleBoss2TrioDropRight, kAlways}};
constexpr StageCall kTwinInner[] = {{ScheduleBoss2TwinDropInner, kAlways}};
constexpr StageCall kTwinOuter[] = {{ScheduleBoss2TwinDropOuter, kAlways}};
constexpr StageCall kVolley1[] = {{ScheduleAltBoss2ArcVolley1, kAlways}};
constexpr StageCall kVolley2[] = {{ScheduleAltBoss2ArcVolley2, kAlways}};
constexpr StageCall kVolley3[] = {{ScheduleAltBoss2ArcVolley3, kAlways}};
constexpr StageCall kVolley4[] = {{ScheduleAltBoss2ArcVolley4, kAlways}};
constexpr StageCall kVolley5[] = {{ScheduleAltBoss2ArcVolley5, kAlways}};
constexpr StageCall kSpreadsOf2And4[] = {{FireAltBoss2SmallSpread2, kHard}, {FireAltBoss2SmallSpread4, kHard}};
constexpr StageCall kAllSpreads[] = {
    {FireAltBoss2SmallSpread2, kHard},  {FireAltBoss2SmallSpread3A, kHard}, {FireAltBoss2SmallSpread3B, kHard},
    {FireAltBoss2SmallSpread3C, kHard}, {FireAltBoss2SmallSpread4, kHard},
};
constexpr StageCall kSpreadsOf2To4[] = {
    {FireAltBoss2SmallSpread2, kHard}, {FireAltBoss2SmallSpread3A, kHard}, {FireAltBoss2SmallSpread4, kHard}};
constexpr AttackWindow kAttacks[] = {
    {0, 100, Calls(kTrioLeft)},     {0, 100, Calls(kTrioRight)},       {100, 200, Calls(kTwinInner)},
    {100, 200, Calls(kTwinOuter)},  {200, 300, Calls(kVolley2)},       {200, 300, Calls(kVolley3)},
    {300, 370, Calls(kVolley1)},    {380, 600, Calls(kTrios)},         {600, 800, Calls(kVolley4)},
    {600, 800, Calls(kVolley5)},    {700, 900, Calls(kTwinInner)},     {700, 900, Calls(kTwinOuter)},
    {900, 1100, Calls(kTrios)},     {980, 1180, Calls(kVolley1)},      {50, 100, Calls(kSpreadsOf2And4)},
    {250, 300, Calls(kAllSpreads)}, {500, 600, Calls(kSpreadsOf2To4)},
};

// The enemy kinds, each moved and drawn every frame and sent in its windows
// of the stage clock.
constexpr StageCall kJetDroppers[] = {
    {MoveJetDropper, kAlways}, {MoveJetDropper, kAlways}, {MoveJetDropper, kAlways}, {DrawJetDropper, kAlways}};
constexpr StageCall kJetDropperWave[] = {{SpawnJetDropper, kAlways}};
constexpr StageCall kLaneDivers[] = {{MoveLaneDiverLeft, kAlways},
                                     {DrawLaneDiverLeft, kAlways},
                                     {MoveLaneDiverRight, kAlways},
                                     {DrawLaneDiverRight, kAlways}};
constexpr StageCall kLaneDiverWave[] = {
    {SpawnLaneDiverLeft, kAlways},
    {FireLaneDiverLeftAimedShot1, kAlways},
    {SpawnLaneDiverRight, kAlways},
    {FireLaneDiverRightAimedShot1, kAlways},
};
constexpr StageCall kJetCarriers[] = {{MoveJetCarrier, kAlways}, {DrawJetCarrier, kAlways}};
// The carriers move twice in their wave, and off the easiest difficulty their
// drops fall twice as fast meanwhile.
constexpr StageCall kJetCarrierWave[] = {
    {SpawnJetCarrier, kAlways},         {FireJetCarrierDropShot1, kAlways}, {FireJetCarrierDropShot2, kAlways},
    {FireJetCarrierDropShot3, kAlways}, {MoveJetCarrier, kAlways},          {MoveJetCarrierDropShot1, kHard},
    {MoveJetCarrierDropShot2, kHard},   {MoveJetCarrierDropShot3, kHard},
};
constexpr StageCall kSquadronBottomLeft[] = {{MoveSquadronBottomLeft, kAlways}, {DrawSquadronBottomLeft, kAlways}};
constexpr StageCall kSquadronBottomLeftWave[] = {{ScheduleSquadronBottomLeft, kAlways}};
constexpr StageCall kSquadronBottomRight[] = {{MoveSquadronBottomRight, kAlways}, {DrawSquadronBottomRight, kAlways}};
constexpr StageCall kSquadronBottomRightWave[] = {{ScheduleSquadronBottomRight, kAlways}};
constexpr StageCall kDipSquadronLeft[] = {{MoveDipSquadronLeft, kAlways}, {DrawDipSquadronLeft, kAlways}};
constexpr StageCall kDipSquadronLeftWave[] = {{ScheduleDipSquadronLeft, kAlways}};
constexpr StageCall kDipSquadronRight[] = {{MoveDipSquadronRight, kAlways}, {DrawDipSquadronRight, kAlways}};
constexpr StageCall kDipSquadronRightWave[] = {{ScheduleDipSquadronRight, kAlways}};
constexpr StageCall kClimbSquadronLeft[] = {{MoveClimbSquadronLeft, kAlways}, {DrawClimbSquadronLeft, kAlways}};
constexpr StageCall kClimbSquadronLeftWave[] = {{ScheduleClimbSquadronLeft, kAlways}};
constexpr StageCall kClimbSquadronRight[] = {{MoveClimbSquadronRight, kAlways}, {DrawClimbSquadronRight, kAlways}};
constexpr StageCall kClimbSquadronRightWave[] = {{ScheduleClimbSquadronRight, kAlways}};
constexpr StageCall kTrackersA[] = {{MoveTrackerA, kAlways}, {DrawTrackerA, kAlways}};
constexpr StageCall kTrackerAWave[] = {{SpawnTrackerA, kAlways}, {FireTrackerAAimedShot1, kAlways}};
constexpr StageCall kTrackersB[] = {{MoveTrackerB, kAlways}, {DrawTrackerB, kAlways}};
constexpr StageCall kTrackerBWave[] = {{SpawnTrackerB, kAlways}, {FireTrackerBAimedShot1, kAlways}};
constexpr StageCall kSlowDroppers[] = {{MoveSlowDropper, kAlways}, {DrawSlowDropper, kAlways}};
// Three times as fast while their wave lasts.
constexpr StageCall kSlowDropperWave[] = {{MoveSlowDropper, kAlways},
                                          {MoveSlowDropper, kAlways},
                                          {SpawnSlowDropper, kAlways},
                                          {FireSlowDropperAimedShot1, kAlways}};
constexpr StageCall kLockSquadronTopLeft[] = {{MoveLockSquadronTopLeft, kAlways}, {DrawLockSquadronTopLeft, kAlways}};
constexpr StageCall kLockSquadronTopLeftWave[] = {{ScheduleLockSquadronTopLeft, kAlways}};
constexpr StageCall kLockSquadronTopRight[] = {{MoveLockSquadronTopRight, kAlways},
                                               {DrawLockSquadronTopRight, kAlways}};
constexpr StageCall kLockSquadronTopRightWave[] = {{ScheduleLockSquadronTopRight, kAlways}};
constexpr StageCall kDiagonalSquadronLeft[] = {{MoveDiagonalSquadronLeft, kAlways},
                                               {DrawDiagonalSquadronLeft, kAlways}};
constexpr StageCall kDiagonalSquadronLeftWave[] = {
    {ScheduleDiagonalSquadronLeft, kAlways},      {FireDiagonalSquadronLeftDropShot1, kAlways},
    {FireDiagonalSquadronLeftDropShot2, kAlways}, {FireDiagonalSquadronLeftDropShot3, kAlways},
    {FireDiagonalSquadronLeftDropShot4, kAlways},
};
constexpr StageCall kDiagonalSquadronRight[] = {{MoveDiagonalSquadronRight, kAlways},
                                                {DrawDiagonalSquadronRight, kAlways}};
constexpr StageCall kDiagonalSquadronRightWave[] = {
    {ScheduleDiagonalSquadronRight, kAlways},      {FireDiagonalSquadronRightDropShot1, kAlways},
    {FireDiagonalSquadronRightDropShot2, kAlways}, {FireDiagonalSquadronRightDropShot3, kAlways},
    {FireDiagonalSquadronRightDropShot4, kAlways},
};
constexpr StageCall kCornerDiversLeft[] = {{MoveCornerDiverLeft, kAlways}, {DrawCornerDiverLeft, kAlways}};
constexpr StageCall kCornerDiverLeftWave[] = {
    {SpawnCornerDiverLeft, kAlways},         {FireCornerDiverLeftDropShot1, kAlways},
    {FireCornerDiverLeftDropShot2, kAlways}, {FireCornerDiverLeftDropShot3, kAlways},
    {FireCornerDiverLeftDropShot4, kAlways}, {FireCornerDiverLeftDropShot5, kAlways},
};
constexpr StageCall kCornerDiversRight[] = {{MoveCornerDiverRight, kAlways}, {DrawCornerDiverRight, kAlways}};
constexpr StageCall kCornerDiverRightWave[] = {
    {SpawnCornerDiverRight, kAlways},         {FireCornerDiverRightDropShot1, kAlways},
    {FireCornerDiverRightDropShot2, kAlways}, {FireCornerDiverRightDropShot3, kAlways},
    {FireCornerDiverRightDropShot4, kAlways}, {FireCornerDiverRightDropShot5, kAlways},
};
// The cruisers are moved, drawn and scheduled, but this stage sends none.
constexpr StageCall kCruiserB[] = {{MoveCruiserB, kAlways}, {DrawCruiserB, kAlways}};
constexpr StageCall kCruiserBWave[] = {
    {ScheduleCruiserBAimedFan1, kExtra},
    {ScheduleCruiserBTwinDrop1, kHardOrExtra},
    {ScheduleCruiserBSplitDrop1, kExtra},
    {ScheduleCruiserBAimedRing1, kExtra},
};
constexpr StageCall kCruiserA[] = {{MoveCruiserA, kAlways}, {DrawCruiserA, kAlways}};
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

constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The boss's patterns, and the stage-2 boss's drops it borrows; the rings are
// moved and drawn but never armed here. With the extra attacks the volleys
// fall twice as fast.
constexpr StageCall kBossShots[] = {
    {MoveAltBoss2ArcVolley4, kAlways},     {DrawAltBoss2ArcVolley4, kAlways},     {MoveAltBoss2ArcVolley5, kAlways},
    {DrawAltBoss2ArcVolley5, kAlways},     {MoveAltBoss2ArcVolley2, kAlways},     {DrawAltBoss2ArcVolley2, kAlways},
    {MoveAltBoss2ArcVolley3, kAlways},     {DrawAltBoss2ArcVolley3, kAlways},     {MoveAltBoss2ArcVolley1, kAlways},
    {DrawAltBoss2ArcVolley1, kAlways},     {MoveAltBoss2AimedRingLeft, kAlways},  {DrawAltBoss2AimedRingLeft, kAlways},
    {MoveAltBoss2AimedRingRight, kAlways}, {DrawAltBoss2AimedRingRight, kAlways}, {MoveAltBoss2SmallSpread2, kAlways},
    {DrawAltBoss2SmallSpread2, kAlways},   {MoveAltBoss2SmallSpread3A, kAlways},  {DrawAltBoss2SmallSpread3A, kAlways},
    {MoveAltBoss2SmallSpread3B, kAlways},  {DrawAltBoss2SmallSpread3B, kAlways},  {MoveAltBoss2SmallSpread3C, kAlways},
    {DrawAltBoss2SmallSpread3C, kAlways},  {MoveAltBoss2SmallSpread4, kAlways},   {DrawAltBoss2SmallSpread4, kAlways},
    {MoveBoss2TrioDropLeft, kAlways},      {DrawBoss2TrioDropLeft, kAlways},      {MoveBoss2TrioDropRight, kAlways},
    {DrawBoss2TrioDropRight, kAlways},     {MoveBoss2TwinDropInner, kAlways},     {DrawBoss2TwinDropInner, kAlways},
    {MoveBoss2TwinDropOuter, kAlways},     {DrawBoss2TwinDropOuter, kAlways},     {MoveAltBoss2ArcVolley4, kExtra},
    {MoveAltBoss2ArcVolley5, kExtra},      {MoveAltBoss2ArcVolley2, kExtra},      {MoveAltBoss2ArcVolley3, kExtra},
    {MoveAltBoss2ArcVolley1, kExtra},
};

// The enemy shot groups. The lane divers' and corner divers' shots are fired
// but never moved or drawn in this stage.
constexpr StageCall kEnemyShots[] = {
    {MoveJetCarrierDropShot1, kAlways},
    {DrawJetCarrierDropShot1, kAlways},
    {MoveJetCarrierDropShot2, kAlways},
    {DrawJetCarrierDropShot2, kAlways},
    {MoveJetCarrierDropShot3, kAlways},
    {DrawJetCarrierDropShot3, kAlways},
    {MoveTrackerAAimedShot1, kAlways},
    {DrawTrackerAAimedShot1, kAlways},
    {MoveTrackerBAimedShot1, kAlways},
    {DrawTrackerBAimedShot1, kAlways},
    {MoveSlowDropperAimedShot1, kAlways},
    {DrawSlowDropperAimedShot1, kAlways},
    {MoveSquadronBottomLeftAimedStream1, kAlways},
    {DrawSquadronBottomLeftAimedStream1, kAlways},
    {MoveSquadronBottomLeftAimedStream2, kAlways},
    {DrawSquadronBottomLeftAimedStream2, kAlways},
    {MoveSquadronBottomRightAimedStream1, kAlways},
    {DrawSquadronBottomRightAimedStream1, kAlways},
    {MoveSquadronBottomRightAimedStream2, kAlways},
    {DrawSquadronBottomRightAimedStream2, kAlways},
    {MoveLockSquadronTopLeftAimedStream1, kAlways},
    {DrawLockSquadronTopLeftAimedStream1, kAlways},
    {MoveLockSquadronTopLeftAimedStream2, kAlways},
    {DrawLockSquadronTopLeftAimedStream2, kAlways},
    {MoveLockSquadronTopRightAimedStream1, kAlways},
    {DrawLockSquadronTopRightAimedStream1, kAlways},
    {MoveLockSquadronTopRightAimedStream2, kAlways},
    {DrawLockSquadronTopRightAimedStream2, kAlways},
    {MoveDipSquadronLeftAimedShot1, kAlways},
    {DrawDipSquadronLeftAimedShot1, kAlways},
    {MoveDipSquadronRightAimedShot1, kAlways},
    {DrawDipSquadronRightAimedShot1, kAlways},
    {MoveClimbSquadronLeftAimedShot1, kAlways},
    {DrawClimbSquadronLeftAimedShot1, kAlways},
    {MoveClimbSquadronRightAimedShot1, kAlways},
    {DrawClimbSquadronRightAimedShot1, kAlways},
    {MoveDiagonalSquadronLeftDropShot1, kAlways},
    {DrawDiagonalSquadronLeftDropShot1, kAlways},
    {MoveDiagonalSquadronLeftDropShot2, kAlways},
    {DrawDiagonalSquadronLeftDropShot2, kAlways},
    {MoveDiagonalSquadronLeftDropShot3, kAlways},
    {DrawDiagonalSquadronLeftDropShot3, kAlways},
    {MoveDiagonalSquadronLeftDropShot4, kAlways},
    {DrawDiagonalSquadronLeftDropShot4, kAlways},
    {MoveDiagonalSquadronRightDropShot1, kAlways},
    {DrawDiagonalSquadronRightDropShot1, kAlways},
    {MoveDiagonalSquadronRightDropShot2, kAlways},
    {DrawDiagonalSquadronRightDropShot2, kAlways},
    {MoveDiagonalSquadronRightDropShot3, kAlways},
    {DrawDiagonalSquadronRightDropShot3, kAlways},
    {MoveDiagonalSquadronRightDropShot4, kAlways},
    {DrawDiagonalSquadronRightDropShot4, kAlways},
    {MoveCruiserAAimedFan5, kExtra},
    {DrawCruiserAAimedFan5, kExtra},
    {MoveCruiserAAimedFan6, kExtra},
    {DrawCruiserAAimedFan6, kExtra},
    {MoveCruiserAAimedFan4, kNoExtra},
    {DrawCruiserAAimedFan4, kNoExtra},
    {MoveCruiserATwinDrop1, kNoExtra},
    {DrawCruiserATwinDrop1, kNoExtra},
    {MoveCruiserASplitDrop1, kNoExtra},
    {DrawCruiserASplitDrop1, kNoExtra},
    {MoveCruiserAAimedFan1, kAlways},
    {DrawCruiserAAimedFan1, kAlways},
    {MoveCruiserAAimedFan2, kAlways},
    {DrawCruiserAAimedFan2, kAlways},
    {MoveCruiserAAimedFan3, kAlways},
    {DrawCruiserAAimedFan3, kAlways},
    {MoveCruiserBTwinDrop1, kAlways},
    {DrawCruiserBTwinDrop1, kAlways},
    {MoveCruiserBSplitDrop1, kAlways},
    {DrawCruiserBSplitDrop1, kAlways},
    {MoveHeavyHoverShipSpreadDrop1, kAlways},
    {DrawHeavyHoverShipSpreadDrop1, kAlways},
};

// After the player's shots: the homing weapons that can fly here.
constexpr StageCall kHoming[] = {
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
    {MoveLeftHomingLaserAtAltBoss2, kAlways},
    {MoveRightHomingLaserAtAltBoss2, kAlways},
};

}  // namespace

const StageRow kSpareStageA = {
    -1,           // no scene number selects it
    "QLMD3.MID",  // music, from the program's own folder
    20,           // stage-clock units per second
    false,        // no first-frame set-up
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    // Boss: its window, attacks below 590 hit points with the counter wrapping
    // at 1100 at every level, forced end from T 11000.
    {&kAltBoss2Info,
     {1050, 11100},
     MoveAltBoss2,
     DrawAltBoss2,
     590,
     1100,
     1100,
     Attacks(kAttacks),
     {11000, 11100},
     RunAltBoss2Defeat},
    Steps(kEnemies),
    Windows(kPowerUpWindows),
    true,  // the power-up moves before it is drawn
    Calls(kBossShots),
    Calls(kEnemyShots),
    true,   // side panels
    false,  // the bomb's schedule runs whenever a bomb is active
    Calls(kHoming),
    false,  // no lock-on block
    MusicStart::kOnSceneChange,
    false,  // no special burst
    false,  // boss shots over the ship
};

void RunSpareStageA() { RunStageFrame(kSpareStageA); }
