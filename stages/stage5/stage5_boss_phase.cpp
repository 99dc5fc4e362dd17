/*
 * Sets out the stage-5 boss phase as constant tables. Short StageCall lists each schedule one or
 * more of the boss's patterns under a play condition. An ordered list of attack-counter windows
 * runs those lists, and a final list holds every boss shot group's move and draw. kStage5Boss
 * gathers the body's functions, the stage-clock window, the attack threshold, the wrap limits and
 * the windows into one StageBoss, which RunStageFrame's boss phase reads each frame. Nothing here
 * keeps state: the counter and hit points live in the BossState that the boss's info points to.
 */
#include "stages/stage5/stage5_boss_phase.h"

#include "stages/kind_blocks/boss2_shots.h"
#include "stages/kind_blocks/boss5_shots.h"
#include "stages/script_conditions.h"
#include "stages/stage5/boss5_aimed.h"
#include "stages/stage5/boss5_blocks.h"
#include "stages/stage5/boss5_body.h"
#include "stages/stage5/boss5_curve_streams.h"
#include "stages/stage5/boss5_drops.h"
#include "stages/stage5/boss5_spin_streams.h"

namespace {

// The boss's patterns, as its attack windows call them.
constexpr StageCall kSpin56[] = {
    {ScheduleBoss5SpinStream5, kAlways},
    {ScheduleBoss5SpinStream6, kAlways},
};

// All eight curve streams are scheduled together at any level. kCurvesLevel1 and kCurvesLevel2Or3
// below call the same functions but gate each entry on the level.
constexpr StageCall kCurves[] = {
    {ScheduleBoss5CurveStream1, kAlways}, {ScheduleBoss5CurveStream2, kAlways}, {ScheduleBoss5CurveStream3, kAlways},
    {ScheduleBoss5CurveStream4, kAlways}, {ScheduleBoss5CurveStream5, kAlways}, {ScheduleBoss5CurveStream6, kAlways},
    {ScheduleBoss5CurveStream7, kAlways}, {ScheduleBoss5CurveStream8, kAlways},
};

// One-entry lists let an attack window, which takes a CallList, name a single volley.
constexpr StageCall kArc1[] = {{ScheduleBoss5ArcVolley1, kAlways}};

constexpr StageCall kArc2[] = {{ScheduleBoss5ArcVolley2, kAlways}};

constexpr StageCall kArc3[] = {{ScheduleBoss5ArcVolley3, kAlways}};

constexpr StageCall kArc4[] = {{ScheduleBoss5ArcVolley4, kAlways}};

constexpr StageCall kArc5[] = {{ScheduleBoss5ArcVolley5, kAlways}};

// These ring lists are one-entry lists for the same reason.
constexpr StageCall kRing1[] = {{ScheduleBoss5AimedRing1, kAlways}};

constexpr StageCall kRing3[] = {{ScheduleBoss5AimedRing3, kAlways}};

constexpr StageCall kRing4[] = {{ScheduleBoss5AimedRing4, kAlways}};

constexpr StageCall kRing5[] = {{ScheduleBoss5AimedRing5, kAlways}};

// The inner and outer drops are scheduled together on each frame of their window, inner first.
constexpr StageCall kTwins[] = {
    {ScheduleBoss5TwinDropInner, kAlways},
    {ScheduleBoss5TwinDropOuter, kAlways},
};

// Only at levels 2 and 3.
constexpr StageCall kHeavies[] = {
    {ScheduleBoss5HeavyDropLeft, kLevel2Or3},
    {ScheduleBoss5HeavyDropRight, kLevel2Or3},
};

// Each entry is gated by kLevel2Or3, as in kHeavies, so its windows still run when that condition
// fails but schedule nothing.
constexpr StageCall kSlants[] = {
    {ScheduleBoss5SlantDropLeft, kLevel2Or3},
    {ScheduleBoss5SlantDropRight, kLevel2Or3},
};

// Windows on the level: level 1's spin and curve windows, and those of
// levels 2 and 3, which the longer counter lets run later.
constexpr StageCall kSpin56Level1[] = {
    {ScheduleBoss5SpinStream5, kLevel1},
    {ScheduleBoss5SpinStream6, kLevel1},
};

// These are the same streams as kSpin56Level1 under the other condition. Pairing the lists this
// way lets one stream sit in different counter windows at different levels.
constexpr StageCall kSpin56Level2Or3[] = {
    {ScheduleBoss5SpinStream5, kLevel2Or3},
    {ScheduleBoss5SpinStream6, kLevel2Or3},
};

constexpr StageCall kSpin12Level1[] = {
    {ScheduleBoss5SpinStream1, kLevel1},
    {ScheduleBoss5SpinStream2, kLevel1},
};

constexpr StageCall kSpin12Level2Or3[] = {
    {ScheduleBoss5SpinStream1, kLevel2Or3},
    {ScheduleBoss5SpinStream2, kLevel2Or3},
};

constexpr StageCall kSpin34Level1[] = {
    {ScheduleBoss5SpinStream3, kLevel1},
    {ScheduleBoss5SpinStream4, kLevel1},
};

constexpr StageCall kSpin34Level2Or3[] = {
    {ScheduleBoss5SpinStream3, kLevel2Or3},
    {ScheduleBoss5SpinStream4, kLevel2Or3},
};

constexpr StageCall kSpin78Level1[] = {
    {ScheduleBoss5SpinStream7, kLevel1},
    {ScheduleBoss5SpinStream8, kLevel1},
};

constexpr StageCall kSpin78Level2Or3[] = {
    {ScheduleBoss5SpinStream7, kLevel2Or3},
    {ScheduleBoss5SpinStream8, kLevel2Or3},
};

constexpr StageCall kSpin910Level1[] = {
    {ScheduleBoss5SpinStream9, kLevel1},
    {ScheduleBoss5SpinStream10, kLevel1},
};

constexpr StageCall kSpin910Level2Or3[] = {
    {ScheduleBoss5SpinStream9, kLevel2Or3},
    {ScheduleBoss5SpinStream10, kLevel2Or3},
};

// Each of the eight entries carries the level condition, so the whole block follows the level.
constexpr StageCall kCurvesLevel1[] = {
    {ScheduleBoss5CurveStream1, kLevel1}, {ScheduleBoss5CurveStream2, kLevel1}, {ScheduleBoss5CurveStream3, kLevel1},
    {ScheduleBoss5CurveStream4, kLevel1}, {ScheduleBoss5CurveStream5, kLevel1}, {ScheduleBoss5CurveStream6, kLevel1},
    {ScheduleBoss5CurveStream7, kLevel1}, {ScheduleBoss5CurveStream8, kLevel1},
};

constexpr StageCall kCurvesLevel2Or3[] = {
    {ScheduleBoss5CurveStream1, kLevel2Or3}, {ScheduleBoss5CurveStream2, kLevel2Or3},
    {ScheduleBoss5CurveStream3, kLevel2Or3}, {ScheduleBoss5CurveStream4, kLevel2Or3},
    {ScheduleBoss5CurveStream5, kLevel2Or3}, {ScheduleBoss5CurveStream6, kLevel2Or3},
    {ScheduleBoss5CurveStream7, kLevel2Or3}, {ScheduleBoss5CurveStream8, kLevel2Or3},
};

// In the script's order; counter 700 runs the second and third arc volleys
// twice, and counter 1500 both the heavy and the slant blocks.
constexpr AttackWindow kAttacks[] = {
    {5, 500, Calls(kSpin56)},
    {1500, 2500, Calls(kSpin12Level1)},
    {1500, 2500, Calls(kSpin34Level1)},
    {2000, 2500, Calls(kSpin56Level1)},
    {2000, 2500, Calls(kSpin78Level1)},
    {2350, 2800, Calls(kCurvesLevel1)},
    {2510, 3000, Calls(kSpin910Level1)},
    {1900, 3300, Calls(kSpin12Level2Or3)},
    {1900, 3300, Calls(kSpin34Level2Or3)},
    {2400, 3300, Calls(kSpin56Level2Or3)},
    {2400, 3300, Calls(kSpin78Level2Or3)},
    {3310, 4000, Calls(kSpin910Level2Or3)},
    {3800, 4390, Calls(kCurvesLevel2Or3)},
    {0, 400, Calls(kCurves)},
    {50, 100, Calls(kArc2)},
    {50, 100, Calls(kArc3)},
    {100, 400, Calls(kArc4)},
    {100, 400, Calls(kArc5)},
    {150, 400, Calls(kArc2)},
    {150, 400, Calls(kArc3)},
    {400, 600, Calls(kRing3)},
    {450, 500, Calls(kArc1)},
    {500, 700, Calls(kArc2)},
    {500, 700, Calls(kArc3)},
    {480, 580, Calls(kTwins)},
    {700, 1000, Calls(kArc2)},
    {700, 1000, Calls(kArc3)},
    {880, 1080, Calls(kRing5)},
    {680, 980, Calls(kHeavies)},
    {750, 1100, Calls(kArc4)},
    {750, 1100, Calls(kArc5)},
    {1100, 1500, Calls(kHeavies)},
    {1270, 1400, Calls(kArc4)},
    {1270, 1400, Calls(kArc5)},
    {1300, 1400, Calls(kArc2)},
    {1300, 1400, Calls(kArc3)},
    {1340, 1500, Calls(kRing1)},
    {1800, 2100, Calls(kRing3)},
    {2100, 2400, Calls(kRing4)},
    {1500, 1960, Calls(kSlants)},
    {1750, 1900, Calls(kHeavies)},
};

// After the ship: the stage-2 boss's families, which nothing here arms, then the
// stage-5 boss's (its small spreads only moved and drawn), then the arc volleys'
// extra moves.
constexpr StageCall kBossShots[] = {
    Block(kBoss2RingsVolleysAndSpreads),
    MoveDraw(MoveBoss5HeavyDropLeft, DrawBoss5HeavyDropLeft),
    MoveDraw(MoveBoss5HeavyDropRight, DrawBoss5HeavyDropRight),
    MoveDraw(MoveBoss5SlantDropLeft, DrawBoss5SlantDropLeft),
    MoveDraw(MoveBoss5SlantDropRight, DrawBoss5SlantDropRight),
    Block(kBoss5ArcVolleys),
    MoveDraw(MoveBoss5AimedRing3, DrawBoss5AimedRing3),
    MoveDraw(MoveBoss5AimedRing4, DrawBoss5AimedRing4),
    Block(kBoss5RingDropsAndSpreads),
    MoveDraw(MoveBoss5AimedRing5, DrawBoss5AimedRing5),
    MoveDraw(MoveBoss5SpinStream1, DrawBoss5SpinStream1),
    MoveDraw(MoveBoss5SpinStream2, DrawBoss5SpinStream2),
    MoveDraw(MoveBoss5SpinStream3, DrawBoss5SpinStream3),
    MoveDraw(MoveBoss5SpinStream4, DrawBoss5SpinStream4),
    MoveDraw(MoveBoss5SpinStream5, DrawBoss5SpinStream5),
    MoveDraw(MoveBoss5SpinStream6, DrawBoss5SpinStream6),
    MoveDraw(MoveBoss5SpinStream7, DrawBoss5SpinStream7),
    MoveDraw(MoveBoss5SpinStream8, DrawBoss5SpinStream8),
    MoveDraw(MoveBoss5SpinStream9, DrawBoss5SpinStream9),
    MoveDraw(MoveBoss5SpinStream10, DrawBoss5SpinStream10),
    MoveDraw(MoveBoss5CurveStream1, DrawBoss5CurveStream1),
    MoveDraw(MoveBoss5CurveStream2, DrawBoss5CurveStream2),
    MoveDraw(MoveBoss5CurveStream3, DrawBoss5CurveStream3),
    MoveDraw(MoveBoss5CurveStream4, DrawBoss5CurveStream4),
    MoveDraw(MoveBoss5CurveStream5, DrawBoss5CurveStream5),
    MoveDraw(MoveBoss5CurveStream6, DrawBoss5CurveStream6),
    MoveDraw(MoveBoss5CurveStream7, DrawBoss5CurveStream7),
    MoveDraw(MoveBoss5CurveStream8, DrawBoss5CurveStream8),
    Block(kBoss5ArcVolleysMovedAgain),
};

}  // namespace

// Attacks run only while hit points are above 0 and below 1480. The counter wraps at 3000, or at
// 4390 when PlayLevel is 2 or 3. At level 1 the counter therefore runs 1 to 3000, and windows such
// as 3310..4000 are never reached. At levels 2 and 3 the counter reaches 4390, so kCurvesLevel2Or3
// also runs at 4390 before the reset. The boss window is open, so at a clock value of exactly
// 11100 nothing runs. The forced end therefore acts from 11000 up to just below 11100.
extern constexpr StageBoss kStage5Boss = BossPhase(&kBoss5Info, MoveBoss5, DrawBoss5, RunBoss5Defeat)
                                             .In(1260, 11100)
                                             .AttacksBelow(1480)
                                             .WrapsAt(3000)
                                             .WrapsFromLevelAt(2, 4390)
                                             .Attacks(kAttacks)
                                             .ForcedEnd(11000, 11100);
// Wrapped as a CallList so the stage row can hold it. RunStageFrame runs it in full on every
// frame, whether or not the boss window is open, and after the ship, because the row keeps the
// default kOverShip layer.
const CallList kStage5BossShots = Calls(kBossShots);
