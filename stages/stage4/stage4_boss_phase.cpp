/*
 * Describes the stage-4 boss phase as data: named call lists of the boss's Schedule and Fire
 * functions, a table of counter windows that opens them, and a per-frame list of every boss shot
 * group's Move and Draw calls. BossPhase joins the boss's move, draw and defeat functions with
 * that window table and the phase's counter bounds. The shot list is exported on its own, because
 * the stage row holds it in a separate field. One call list can serve several windows, and the
 * condition tags on its entries decide for each call whether it runs at the current level or
 * setting.
 */
#include "stages/stage4/stage4_boss_phase.h"

#include "stages/script_conditions.h"
#include "stages/stage4/boss4_aimed.h"
#include "stages/stage4/boss4_arm_strikes.h"
#include "stages/stage4/boss4_body.h"
#include "stages/stage4/boss4_curve_streams.h"
#include "stages/stage4/boss4_drops.h"
#include "stages/stage4/boss4_spreads.h"
#include "stages/stage4/boss4_whips.h"

namespace {

// The boss's attack table: the call lists, then the counter windows.
constexpr StageCall kCurveStreams[] = {
    {ScheduleBoss4CurveStream1, kAlways}, {ScheduleBoss4CurveStream2, kAlways}, {ScheduleBoss4CurveStream3, kAlways},
    {ScheduleBoss4CurveStream4, kAlways}, {ScheduleBoss4CurveStream5, kAlways}, {ScheduleBoss4CurveStream6, kAlways},
};
// kWhips opens at 50 to 120 and again at 600 to 700.
constexpr StageCall kWhips[] = {{FireBoss4Whip1, kAlways}, {FireBoss4Whip2, kAlways}};
constexpr StageCall kArcVolleys2And3[] = {{ScheduleBoss4ArcVolley2, kAlways}, {ScheduleBoss4ArcVolley3, kAlways}};
constexpr StageCall kArcVolley1[] = {{ScheduleBoss4ArcVolley1, kAlways}};
constexpr StageCall kAimedFans1And2[] = {{ScheduleBoss4AimedFan1, kAlways}, {ScheduleBoss4AimedFan2, kAlways}};
// Only the arm strikes carry kLevel2Or3, so in a level-1 game their 300 to 600 and 1000 to 1300
// windows fire nothing. The kLevel1 spread and volley lists run inside those spans instead.
constexpr StageCall kArmStrikes[] = {{FireBoss4ArmStrikeLeft, kLevel2Or3}, {FireBoss4ArmStrikeRight, kLevel2Or3}};
// Fans 3 and 4 open at 500 to 700 and again at 1300 to 1450. Of the four fans, only these two get
// an extra-attack Move in the shot list.
constexpr StageCall kAimedFans3And4[] = {{ScheduleBoss4AimedFan3, kAlways}, {ScheduleBoss4AimedFan4, kAlways}};
constexpr StageCall kArcVolleys6And7[] = {{ScheduleBoss4ArcVolley6, kAlways}, {ScheduleBoss4ArcVolley7, kAlways}};
// Volleys 4 and 5 open at 800 to 980, which overlaps volleys 6 and 7 from 800 to 900, so all four
// can be scheduled in one frame.
constexpr StageCall kArcVolleys4And5[] = {{ScheduleBoss4ArcVolley4, kAlways}, {ScheduleBoss4ArcVolley5, kAlways}};

// All nine entries carry kLevel1, so at other levels the 300 to 500 and 1020 to 1200 windows call
// nothing from this list.
constexpr StageCall kLevel1SmallSpreads[] = {
    {FireBoss4SmallSpread1, kLevel1}, {FireBoss4SmallSpread2, kLevel1}, {FireBoss4SmallSpread3, kLevel1},
    {FireBoss4SmallSpread4, kLevel1}, {FireBoss4SmallSpread5, kLevel1}, {FireBoss4SmallSpread6, kLevel1},
    {FireBoss4SmallSpread7, kLevel1}, {FireBoss4SmallSpread8, kLevel1}, {FireBoss4SmallSpread9, kLevel1},
};
// These are the same Schedule functions as the kAlways lists, gated to level 1. At that level
// volley 1 gains 1100 to 1200 beside its 200 to 300 window, and volleys 2 and 3 gain 1120 to 1200
// just before their 1200 to 1300 window.
constexpr StageCall kLevel1ArcVolleys2And3[] = {{ScheduleBoss4ArcVolley2, kLevel1}, {ScheduleBoss4ArcVolley3, kLevel1}};
constexpr StageCall kLevel1ArcVolley1[] = {{ScheduleBoss4ArcVolley1, kLevel1}};

// Rows in the order they are tested; where two windows of one family meet
// (1200 at level 1) its Schedule runs twice in that frame.
constexpr AttackWindow kAttacks[] = {
    {5, 200, Calls(kCurveStreams)},
    {50, 120, Calls(kWhips)},
    {0, 100, Calls(kArcVolleys2And3)},
    {200, 300, Calls(kArcVolley1)},
    {240, 280, Calls(kAimedFans1And2)},
    {300, 600, Calls(kArmStrikes)},
    {600, 700, Calls(kWhips)},
    {500, 700, Calls(kAimedFans3And4)},
    {770, 900, Calls(kArcVolleys6And7)},
    {800, 980, Calls(kArcVolleys4And5)},
    {1000, 1300, Calls(kArmStrikes)},
    {1200, 1300, Calls(kArcVolleys2And3)},
    {300, 500, Calls(kLevel1SmallSpreads)},
    {1020, 1200, Calls(kLevel1SmallSpreads)},
    {1120, 1200, Calls(kLevel1ArcVolleys2And3)},
    {1100, 1200, Calls(kLevel1ArcVolley1)},
    {1300, 1450, Calls(kAimedFans3And4)},
    {1450, 1500, Calls(kAimedFans1And2)},
    {1500, 1750, Calls(kCurveStreams)},
};

// The boss's patterns after the ship: the arm strikes (no Move), each
// pattern's Move then Draw, a second Move of some with extra attacks, then
// the whips and the curving streams.
constexpr StageCall kBossShots[] = {
    {DrawBoss4ArmStrikeLeft, kAlways},
    {DrawBoss4ArmStrikeRight, kAlways},
    MoveDraw(MoveBoss4ArcVolley1, DrawBoss4ArcVolley1),
    MoveDraw(MoveBoss4ArcVolley2, DrawBoss4ArcVolley2),
    MoveDraw(MoveBoss4ArcVolley3, DrawBoss4ArcVolley3),
    MoveDraw(MoveBoss4ArcVolley6, DrawBoss4ArcVolley6),
    MoveDraw(MoveBoss4ArcVolley7, DrawBoss4ArcVolley7),
    MoveDraw(MoveBoss4ArcVolley4, DrawBoss4ArcVolley4),
    MoveDraw(MoveBoss4ArcVolley5, DrawBoss4ArcVolley5),
    MoveDraw(MoveBoss4AimedFan1, DrawBoss4AimedFan1),
    MoveDraw(MoveBoss4AimedFan2, DrawBoss4AimedFan2),
    MoveDraw(MoveBoss4AimedFan3, DrawBoss4AimedFan3),
    MoveDraw(MoveBoss4AimedFan4, DrawBoss4AimedFan4),
    MoveDraw(MoveBoss4SmallSpread1, DrawBoss4SmallSpread1),
    MoveDraw(MoveBoss4SmallSpread2, DrawBoss4SmallSpread2),
    MoveDraw(MoveBoss4SmallSpread3, DrawBoss4SmallSpread3),
    MoveDraw(MoveBoss4SmallSpread4, DrawBoss4SmallSpread4),
    MoveDraw(MoveBoss4SmallSpread5, DrawBoss4SmallSpread5),
    MoveDraw(MoveBoss4SmallSpread6, DrawBoss4SmallSpread6),
    MoveDraw(MoveBoss4SmallSpread7, DrawBoss4SmallSpread7),
    MoveDraw(MoveBoss4SmallSpread8, DrawBoss4SmallSpread8),
    MoveDraw(MoveBoss4SmallSpread9, DrawBoss4SmallSpread9),
    {MoveBoss4ArcVolley1, kExtra},
    {MoveBoss4ArcVolley6, kExtra},
    {MoveBoss4ArcVolley7, kExtra},
    {MoveBoss4ArcVolley4, kExtra},
    {MoveBoss4ArcVolley5, kExtra},
    {MoveBoss4AimedFan3, kExtra},
    {MoveBoss4AimedFan4, kExtra},
    {MoveBoss4SmallSpread1, kExtra},
    {MoveBoss4SmallSpread2, kExtra},
    {MoveBoss4SmallSpread3, kExtra},
    {MoveBoss4SmallSpread4, kExtra},
    {MoveBoss4SmallSpread5, kExtra},
    {MoveBoss4SmallSpread6, kExtra},
    {MoveBoss4SmallSpread7, kExtra},
    {MoveBoss4SmallSpread8, kExtra},
    {MoveBoss4SmallSpread9, kExtra},
    MoveDraw(MoveBoss4Whip1, DrawBoss4Whip1),
    MoveDraw(MoveBoss4Whip2, DrawBoss4Whip2),
    MoveDraw(MoveBoss4CurveStream1, DrawBoss4CurveStream1),
    MoveDraw(MoveBoss4CurveStream2, DrawBoss4CurveStream2),
    MoveDraw(MoveBoss4CurveStream3, DrawBoss4CurveStream3),
    MoveDraw(MoveBoss4CurveStream4, DrawBoss4CurveStream4),
    MoveDraw(MoveBoss4CurveStream5, DrawBoss4CurveStream5),
    MoveDraw(MoveBoss4CurveStream6, DrawBoss4CurveStream6),
};

}  // namespace

// The window counters run from 0 to 1750, below the 1770 passed to WrapsAt. The forced-end span of
// 11000 to 11100 closes where In's span does.
extern constexpr StageBoss kStage4Boss = BossPhase(&kBoss4Info, MoveBoss4, DrawBoss4, RunBoss4Defeat)
                                             .In(1300, 11100)
                                             .AttacksBelow(980)
                                             .WrapsAt(1770)
                                             .Attacks(kAttacks)
                                             .ForcedEnd(11000, 11100);
// The stage row holds this list in its own field, apart from kStage4Boss.
const CallList kStage4BossShots = Calls(kBossShots);
