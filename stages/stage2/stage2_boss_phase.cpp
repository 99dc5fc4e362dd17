/*
 * Defines the stage-2 boss phase. kAttacks maps windows of the boss's attack counter to lists of
 * calls that schedule or fire boss-2 shot groups, each call gated by kAlways or kLevel3.
 * kStage2Boss joins that table to the boss body's move, draw and defeat routines and to its
 * counter settings. kBossShots is the per-frame list that moves and draws the shot groups after
 * the ship; it is exported as kStage2BossShots for the stage row in stage2_scene.cpp.
 */
#include "stages/stage2/stage2_boss_phase.h"

#include "stages/kind_blocks/boss2_shots.h"
#include "stages/kind_blocks/boss5_shots.h"
#include "stages/script_conditions.h"
#include "stages/stage2/boss2_aimed.h"
#include "stages/stage2/boss2_blocks.h"
#include "stages/stage2/boss2_body.h"
#include "stages/stage2/boss2_drops.h"
#include "stages/stage2/boss2_spreads.h"

namespace {

// The boss's attacks, by its attack counter. The level-3 rows reach past
// the wrap of levels 1 and 2.
constexpr StageCall kTrioDrops[] = {{ScheduleBoss2TrioDropLeft, kAlways}, {ScheduleBoss2TrioDropRight, kAlways}};
// The inner and outer twin drops are armed over 110 to 200, which overlaps the trios' 30 to 150.
constexpr StageCall kTwinDrops[] = {{ScheduleBoss2TwinDropInner, kAlways}, {ScheduleBoss2TwinDropOuter, kAlways}};

// This list schedules side volleys 4 and 5 before 2 and 3, and serves both abutting windows,
// 200–250 and 250–400.
constexpr StageCall kArcVolleys4523[] = {{ScheduleBoss2ArcVolley4, kAlways},
                                         {ScheduleBoss2ArcVolley5, kAlways},
                                         {ScheduleBoss2ArcVolley2, kAlways},
                                         {ScheduleBoss2ArcVolley3, kAlways}};

// All twelve aimed streams are fired rather than scheduled, in two windows: 350–380 and 800–900.
constexpr StageCall kAimedStreams[] = {
    {FireBoss2AimedStream1, kAlways},  {FireBoss2AimedStream2, kAlways},  {FireBoss2AimedStream3, kAlways},
    {FireBoss2AimedStream4, kAlways},  {FireBoss2AimedStream5, kAlways},  {FireBoss2AimedStream6, kAlways},
    {FireBoss2AimedStream7, kAlways},  {FireBoss2AimedStream8, kAlways},  {FireBoss2AimedStream9, kAlways},
    {FireBoss2AimedStream10, kAlways}, {FireBoss2AimedStream11, kAlways}, {FireBoss2AimedStream12, kAlways}};
// The left and right rings run over 400–500, alongside volley 1 from 450 to 500.
constexpr StageCall kAimedRings[] = {{ScheduleBoss2AimedRingLeft, kAlways}, {ScheduleBoss2AimedRingRight, kAlways}};
constexpr StageCall kArcVolley1[] = {{ScheduleBoss2ArcVolley1, kAlways}};
constexpr StageCall kArcVolleys23[] = {{ScheduleBoss2ArcVolley2, kAlways}, {ScheduleBoss2ArcVolley3, kAlways}};
// The mid and split drops run over 480–580. That overlaps volleys 2 and 3 from 500, and the wide
// volleys take over at 580.
constexpr StageCall kMidAndSplitDrops[] = {{ScheduleBoss2TwinDropMid, kAlways}, {ScheduleBoss2SplitDrop, kAlways}};

constexpr StageCall kWideArcVolleys[] = {{ScheduleBoss2WideArcVolleyLeft, kAlways},
                                         {ScheduleBoss2WideArcVolleyRight, kAlways}};
// This list runs from 750 to 1100, overlapping kArcVolleys23's 700–1000, so all four of volleys 2
// to 5 are armed from 750 to 1000.
constexpr StageCall kArcVolleys45[] = {{ScheduleBoss2ArcVolley4, kAlways}, {ScheduleBoss2ArcVolley5, kAlways}};
constexpr StageCall kAimedFans12[] = {{ScheduleBoss2AimedFan1, kAlways}, {ScheduleBoss2AimedFan2, kAlways}};
constexpr StageCall kAimedFans34[] = {{ScheduleBoss2AimedFan3, kAlways}, {ScheduleBoss2AimedFan4, kAlways}};
constexpr StageCall kAimedFan5[] = {{ScheduleBoss2AimedFan5, kAlways}};
constexpr StageCall kAimedFans67[] = {{ScheduleBoss2AimedFan6, kAlways}, {ScheduleBoss2AimedFan7, kAlways}};
// From here the lists are gated by kLevel3. The heavy and slant drops start at 1320, together with
// the always-on fans, but run only under that condition.
constexpr StageCall kHeavyDrop1[] = {{ScheduleBoss2HeavyDrop1, kLevel3}};
constexpr StageCall kSlantDrops12[] = {{ScheduleBoss2SlantDrop1, kLevel3}, {ScheduleBoss2SlantDrop2, kLevel3}};
constexpr StageCall kHeavyDrops23[] = {{ScheduleBoss2HeavyDrop2, kLevel3}, {ScheduleBoss2HeavyDrop3, kLevel3}};

constexpr StageCall kSlantDrops3456[] = {{ScheduleBoss2SlantDrop3, kLevel3},
                                         {ScheduleBoss2SlantDrop4, kLevel3},
                                         {ScheduleBoss2SlantDrop5, kLevel3},
                                         {ScheduleBoss2SlantDrop6, kLevel3}};

// The heavy drops go in the order 2, 3, 1 over 2300–2700; drops 2 and 3 were already armed over
// 1660–1900.
constexpr StageCall kHeavyDrops231[] = {
    {ScheduleBoss2HeavyDrop2, kLevel3}, {ScheduleBoss2HeavyDrop3, kLevel3}, {ScheduleBoss2HeavyDrop1, kLevel3}};
// This and the next three lists repeat kAimedFans12 to kAimedFans67 under kLevel3. Their windows
// are the always-on fans' windows plus 1400: 1320–1500 becomes 2720–2900, and 2020–2300 becomes
// 3420–3700.
constexpr StageCall kAimedFans12Level3[] = {{ScheduleBoss2AimedFan1, kLevel3}, {ScheduleBoss2AimedFan2, kLevel3}};
constexpr StageCall kAimedFans34Level3[] = {{ScheduleBoss2AimedFan3, kLevel3}, {ScheduleBoss2AimedFan4, kLevel3}};
constexpr StageCall kAimedFan5Level3[] = {{ScheduleBoss2AimedFan5, kLevel3}};
constexpr StageCall kAimedFans67Level3[] = {{ScheduleBoss2AimedFan6, kLevel3}, {ScheduleBoss2AimedFan7, kLevel3}};

// These spreads are fired, not scheduled, in the 0–30 window, which kAttacks lists last. The table
// is not kept in counter order; for example, 800–900 stands before 700–1000.
constexpr StageCall kSmallSpreads[] = {
    {FireBoss2SmallSpread1, kAlways}, {FireBoss2SmallSpread2, kAlways}, {FireBoss2SmallSpread3, kAlways},
    {FireBoss2SmallSpread4, kAlways}, {FireBoss2SmallSpread5, kAlways}, {FireBoss2SmallSpread6, kAlways},
    {FireBoss2SmallSpread7, kAlways}, {FireBoss2SmallSpread8, kAlways}, {FireBoss2SmallSpread9, kAlways}};

// Where two windows meet (250, and 700 for volleys 2 and 3) both run.
constexpr AttackWindow kAttacks[] = {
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

// After the ship: each family moved and then drawn, unless a line says
// otherwise. The stage-5 boss's families are only moved and drawn here;
// nothing in this stage arms them.
constexpr StageCall kBossShots[] = {
    MoveDraw(MoveBoss2SlantDrop1, DrawBoss2SlantDrop1),
    MoveDraw(MoveBoss2SlantDrop2, DrawBoss2SlantDrop2),
    MoveDraw(MoveBoss2HeavyDrop1, DrawBoss2HeavyDrop1),
    MoveDraw(MoveBoss2SlantDrop3, DrawBoss2SlantDrop3),
    MoveDraw(MoveBoss2SlantDrop4, DrawBoss2SlantDrop4),
    MoveDraw(MoveBoss2HeavyDrop2, DrawBoss2HeavyDrop2),
    MoveDraw(MoveBoss2SlantDrop5, DrawBoss2SlantDrop5),
    MoveDraw(MoveBoss2SlantDrop6, DrawBoss2SlantDrop6),
    MoveDraw(MoveBoss2HeavyDrop3, DrawBoss2HeavyDrop3),
    MoveDraw(MoveBoss2AimedStream1, DrawBoss2AimedStream1),
    MoveDraw(MoveBoss2AimedStream2, DrawBoss2AimedStream2),
    MoveDraw(MoveBoss2AimedStream3, DrawBoss2AimedStream3),
    MoveDraw(MoveBoss2AimedStream4, DrawBoss2AimedStream4),
    MoveDraw(MoveBoss2AimedStream5, DrawBoss2AimedStream5),
    MoveDraw(MoveBoss2AimedStream6, DrawBoss2AimedStream6),
    MoveDraw(MoveBoss2AimedStream7, DrawBoss2AimedStream7),
    MoveDraw(MoveBoss2AimedStream8, DrawBoss2AimedStream8),
    MoveDraw(MoveBoss2AimedStream9, DrawBoss2AimedStream9),
    MoveDraw(MoveBoss2AimedStream10, DrawBoss2AimedStream10),
    MoveDraw(MoveBoss2AimedStream11, DrawBoss2AimedStream11),
    MoveDraw(MoveBoss2AimedStream12, DrawBoss2AimedStream12),
    Block(kBoss2RingsVolleysAndSpreads),
    MoveDraw(MoveBoss2TrioDropLeft, DrawBoss2TrioDropLeft),
    MoveDraw(MoveBoss2TrioDropRight, DrawBoss2TrioDropRight),
    MoveDraw(MoveBoss2TwinDropInner, DrawBoss2TwinDropInner),
    MoveDraw(MoveBoss2TwinDropOuter, DrawBoss2TwinDropOuter),
    Block(kBoss5ArcVolleys),
    Block(kBoss5RingDropsAndSpreads),
    MoveDraw(MoveBoss2AimedFan1, DrawBoss2AimedFan1),
    MoveDraw(MoveBoss2AimedFan2, DrawBoss2AimedFan2),
    MoveDraw(MoveBoss2AimedFan3, DrawBoss2AimedFan3),
    MoveDraw(MoveBoss2AimedFan4, DrawBoss2AimedFan4),
    MoveDraw(MoveBoss2AimedFan5, DrawBoss2AimedFan5),
    MoveDraw(MoveBoss2AimedFan6, DrawBoss2AimedFan6),
    MoveDraw(MoveBoss2AimedFan7, DrawBoss2AimedFan7),
    // A second move of the stage-5 volleys, not drawn.
    Block(kBoss5ArcVolleysMovedAgain),
};

}  // namespace

// WrapsAt(2300) matches the end of the last always-on window, fans 6 and 7 at 2020–2300. The
// level-3 fans end at 3700, just below the 3710 of WrapsFromLevelAt. In and ForcedEnd share 11100
// as their upper end.
extern constexpr StageBoss kStage2Boss = BossPhase(&kBoss2Info, MoveBoss2, DrawBoss2, RunBoss2Defeat)
                                             .In(1060, 11100)
                                             .AttacksBelow(980)
                                             .WrapsAt(2300)
                                             .WrapsFromLevelAt(3, 3710)
                                             .Attacks(kAttacks)
                                             .ForcedEnd(11000, 11100);
// kStage2 in stage2_scene.cpp takes this as the stage's boss-shot list.
const CallList kStage2BossShots = Calls(kBossShots);
