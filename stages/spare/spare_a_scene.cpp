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

constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The boss's patterns, and the stage-2 boss's drops it borrows; the rings are
// moved and drawn but never armed here. With the extra attacks the volleys
// fall twice as fast.
constexpr StageCall kBossShots[] = {
    MoveDraw(MoveAltBoss2ArcVolley4, DrawAltBoss2ArcVolley4),
    MoveDraw(MoveAltBoss2ArcVolley5, DrawAltBoss2ArcVolley5),
    MoveDraw(MoveAltBoss2ArcVolley2, DrawAltBoss2ArcVolley2),
    MoveDraw(MoveAltBoss2ArcVolley3, DrawAltBoss2ArcVolley3),
    MoveDraw(MoveAltBoss2ArcVolley1, DrawAltBoss2ArcVolley1),
    MoveDraw(MoveAltBoss2AimedRingLeft, DrawAltBoss2AimedRingLeft),
    MoveDraw(MoveAltBoss2AimedRingRight, DrawAltBoss2AimedRingRight),
    MoveDraw(MoveAltBoss2SmallSpread2, DrawAltBoss2SmallSpread2),
    MoveDraw(MoveAltBoss2SmallSpread3A, DrawAltBoss2SmallSpread3A),
    MoveDraw(MoveAltBoss2SmallSpread3B, DrawAltBoss2SmallSpread3B),
    MoveDraw(MoveAltBoss2SmallSpread3C, DrawAltBoss2SmallSpread3C),
    MoveDraw(MoveAltBoss2SmallSpread4, DrawAltBoss2SmallSpread4),
    MoveDraw(MoveBoss2TrioDropLeft, DrawBoss2TrioDropLeft),
    MoveDraw(MoveBoss2TrioDropRight, DrawBoss2TrioDropRight),
    MoveDraw(MoveBoss2TwinDropInner, DrawBoss2TwinDropInner),
    MoveDraw(MoveBoss2TwinDropOuter, DrawBoss2TwinDropOuter),
    {MoveAltBoss2ArcVolley4, kExtra},
    {MoveAltBoss2ArcVolley5, kExtra},
    {MoveAltBoss2ArcVolley2, kExtra},
    {MoveAltBoss2ArcVolley3, kExtra},
    {MoveAltBoss2ArcVolley1, kExtra},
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
