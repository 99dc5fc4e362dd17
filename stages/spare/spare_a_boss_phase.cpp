/*
 * Builds spare stage A's boss phase from constant tables: AltBoss2's body operations, the windows
 * of its attack counter, and the shot groups moved and drawn each frame. Each attack window pairs
 * a counter range with a call list, and every call carries a condition such as kAlways, kNotEasy
 * or kExtra. Volleys and drops are started through Schedule functions and small spreads through
 * Fire functions. Every pattern started from kAttacks has a MoveDraw row in kBossShots, so a new
 * attack needs an entry in both tables.
 */
#include "stages/spare/spare_a_boss_phase.h"

#include "stages/script_conditions.h"
#include "stages/spare/alt_boss2_body.h"
#include "stages/spare/alt_boss2_rings.h"
#include "stages/spare/alt_boss2_spreads.h"
#include "stages/spare/alt_boss2_volleys.h"
#include "stages/stage2/boss2_drops.h"

namespace {

// The boss's attack windows, on its counter; the small spreads only off the
// easiest difficulty. The last window ends in effect at 1100, where the
// counter wraps.
constexpr StageCall kTrioLeft[] = {{ScheduleBoss2TrioDropLeft, kAlways}};
constexpr StageCall kTrioRight[] = {{ScheduleBoss2TrioDropRight, kAlways}};
// Starts both trio drops in the same frame, left first; the 380-600 and 900-1100 windows use it.
constexpr StageCall kTrios[] = {{ScheduleBoss2TrioDropLeft, kAlways}, {ScheduleBoss2TrioDropRight, kAlways}};
constexpr StageCall kTwinInner[] = {{ScheduleBoss2TwinDropInner, kAlways}};
constexpr StageCall kTwinOuter[] = {{ScheduleBoss2TwinDropOuter, kAlways}};
constexpr StageCall kVolley1[] = {{ScheduleAltBoss2ArcVolley1, kAlways}};
constexpr StageCall kVolley2[] = {{ScheduleAltBoss2ArcVolley2, kAlways}};
constexpr StageCall kVolley3[] = {{ScheduleAltBoss2ArcVolley3, kAlways}};
constexpr StageCall kVolley4[] = {{ScheduleAltBoss2ArcVolley4, kAlways}};
constexpr StageCall kVolley5[] = {{ScheduleAltBoss2ArcVolley5, kAlways}};
// Every spread call carries kNotEasy, so on the easiest difficulty the 50-100, 250-300 and 500-600
// windows start nothing.
constexpr StageCall kSpreadsOf2And4[] = {{FireAltBoss2SmallSpread2, kNotEasy}, {FireAltBoss2SmallSpread4, kNotEasy}};

constexpr StageCall kAllSpreads[] = {
    {FireAltBoss2SmallSpread2, kNotEasy},  {FireAltBoss2SmallSpread3A, kNotEasy}, {FireAltBoss2SmallSpread3B, kNotEasy},
    {FireAltBoss2SmallSpread3C, kNotEasy}, {FireAltBoss2SmallSpread4, kNotEasy},
};

// Spreads 2, 3A and 4, which is kAllSpreads without 3B and 3C.
constexpr StageCall kSpreadsOf2To4[] = {
    {FireAltBoss2SmallSpread2, kNotEasy}, {FireAltBoss2SmallSpread3A, kNotEasy}, {FireAltBoss2SmallSpread4, kNotEasy}};

// Windows overlap and are not sorted by start. For example, 50-100 runs both trio drops together
// with spreads 2 and 4, and 700-800 runs volleys 4 and 5 together with both twin drops. No window
// opens between 370 and 380.
constexpr AttackWindow kAttacks[] = {
    {0, 100, Calls(kTrioLeft)},     {0, 100, Calls(kTrioRight)},       {100, 200, Calls(kTwinInner)},
    {100, 200, Calls(kTwinOuter)},  {200, 300, Calls(kVolley2)},       {200, 300, Calls(kVolley3)},
    {300, 370, Calls(kVolley1)},    {380, 600, Calls(kTrios)},         {600, 800, Calls(kVolley4)},
    {600, 800, Calls(kVolley5)},    {700, 900, Calls(kTwinInner)},     {700, 900, Calls(kTwinOuter)},
    {900, 1100, Calls(kTrios)},     {980, 1180, Calls(kVolley1)},      {50, 100, Calls(kSpreadsOf2And4)},
    {250, 300, Calls(kAllSpreads)}, {500, 600, Calls(kSpreadsOf2To4)},
};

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

}  // namespace

// The forced end's range, 11000 to 11100, closes where the phase's own range closes.
extern constexpr StageBoss kSpareStageABoss = BossPhase(&kAltBoss2Info, MoveAltBoss2, DrawAltBoss2, RunAltBoss2Defeat)
                                                  .In(1050, 11100)
                                                  .AttacksBelow(590)
                                                  .WrapsAt(1100)
                                                  .Attacks(kAttacks)
                                                  .ForcedEnd(11000, 11100);
// Takes external linkage from the extern declaration in spare_a_boss_phase.h, included above; a
// namespace-scope const without that declaration would stay local to this file.
const CallList kSpareStageABossShots = Calls(kBossShots);
