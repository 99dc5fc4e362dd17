/*
 * Assembles the stage-3 boss phase from call tables. Each StageCall pairs an argument-free
 * function with a condition such as kAlways, kExtra or kNotEasy, and each AttackWindow row binds a
 * range of the cycling counter, or of the boss's hit points, to one of these tables. kAttacks
 * drives the counter-timed attacks, kSpreadBands drives the hit-point bursts, and kBossShots moves
 * and draws every group each frame. kStage3Boss ties these to the boss's info, move, draw and
 * defeat functions, and kStage3BossShots exports the move-and-draw table.
 */
#include "stages/stage3/stage3_boss_phase.h"

#include "stages/script_conditions.h"
#include "stages/stage3/boss3_body.h"
#include "stages/stage3/boss3_curve_streams.h"
#include "stages/stage3/boss3_drops.h"
#include "stages/stage3/boss3_fans.h"
#include "stages/stage3/boss3_spreads.h"
#include "stages/stage3/boss3_streams.h"
#include "stages/stage3/boss3_whips.h"

namespace {

// Boss attack windows on the counter, both ends in, tested in this order:
// the counter runs 1 to 4900, so the first window opens 30 frames into a
// cycle and the last closes on its wrap.
constexpr StageCall kSmallFans[] = {{ScheduleBoss3AimedFan22, kAlways}, {ScheduleBoss3AimedFan23, kAlways}};
// The same two fans as kSmallFans, but each gated by kExtra; used only in the 300–400 window.
constexpr StageCall kSmallFansExtra[] = {{ScheduleBoss3AimedFan22, kExtra}, {ScheduleBoss3AimedFan23, kExtra}};

// Scheduled in two windows, 60–80 and 450–500; the first comes right after the small fans' 30–60.
constexpr StageCall kTwinDrops[] = {
    {ScheduleBoss3TwinDrop1, kAlways}, {ScheduleBoss3TwinDrop2, kAlways}, {ScheduleBoss3TwinDrop3, kAlways}};
// Fired directly through Fire rather than through a Schedule call, as are all the streams and
// whips in these tables; used in 100–200 and 950–1200.
constexpr StageCall kBendStreams[] = {{FireBoss3BendStream1, kAlways}, {FireBoss3BendStream2, kAlways}};
// From 105, 100 and 305, 100; this table appears in three windows: 160–200, 380–500 and 1050–1200.
constexpr StageCall kUpperFastStreams[] = {{FireBoss3AimedStream25, kAlways}, {FireBoss3AimedStream26, kAlways}};
// From 75, 140 and 335, 140; used in 300–500 and 1000–1200.
constexpr StageCall kLowerFastStreams[] = {{FireBoss3AimedStream27, kAlways}, {FireBoss3AimedStream28, kAlways}};
// Arc volleys 6 and 7, used in 200–300 only.
constexpr StageCall kSideArcs[] = {{ScheduleBoss3ArcVolley6, kAlways}, {ScheduleBoss3ArcVolley7, kAlways}};
// Arc volleys 4 and 5, used in 400–500 and again across 550–800.
constexpr StageCall kInnerArcs[] = {{ScheduleBoss3ArcVolley4, kAlways}, {ScheduleBoss3ArcVolley5, kAlways}};
// Arc volley 1 alone, used in 800–950.
constexpr StageCall kMiddleArc[] = {{ScheduleBoss3ArcVolley1, kAlways}};

// The slow lines' turns from +3 to -2 steps on the left gun, -3 to +2 on the
// right; the wider sweep adds -3 and +3.
constexpr StageCall kSlowSweep[] = {
    {FireBoss3AimedStream3, kAlways},  {FireBoss3AimedStream4, kAlways},  {FireBoss3AimedStream5, kAlways},
    {FireBoss3AimedStream6, kAlways},  {FireBoss3AimedStream7, kAlways},  {FireBoss3AimedStream8, kAlways},
    {FireBoss3AimedStream15, kAlways}, {FireBoss3AimedStream16, kAlways}, {FireBoss3AimedStream17, kAlways},
    {FireBoss3AimedStream18, kAlways}, {FireBoss3AimedStream19, kAlways}, {FireBoss3AimedStream20, kAlways},
};

// Used once, at 1200–1250, the step after the 950–1200 stream windows. Stream 9 turns −3 steps and
// stream 21 turns +3, both 90 degrees from the aim.
constexpr StageCall kWideSlowSweep[] = {
    {FireBoss3AimedStream3, kAlways},  {FireBoss3AimedStream4, kAlways},  {FireBoss3AimedStream5, kAlways},
    {FireBoss3AimedStream6, kAlways},  {FireBoss3AimedStream7, kAlways},  {FireBoss3AimedStream8, kAlways},
    {FireBoss3AimedStream9, kAlways},  {FireBoss3AimedStream15, kAlways}, {FireBoss3AimedStream16, kAlways},
    {FireBoss3AimedStream17, kAlways}, {FireBoss3AimedStream18, kAlways}, {FireBoss3AimedStream19, kAlways},
    {FireBoss3AimedStream20, kAlways}, {FireBoss3AimedStream21, kAlways},
};
// Whips 1 and 2, the pair from 205, 30, used in 600–750.
constexpr StageCall kMiddleWhips[] = {{FireBoss3Whip1, kAlways}, {FireBoss3Whip2, kAlways}};

// All four whips for 1250–1500, adding the pair from 165, 20 and 245, 20.
constexpr StageCall kAllWhips[] = {
    {FireBoss3Whip1, kAlways}, {FireBoss3Whip2, kAlways}, {FireBoss3Whip3, kAlways}, {FireBoss3Whip4, kAlways}};

// Six curve streams scheduled together across 1510–1900; counters 1501 to 1509 match no window.
constexpr StageCall kCurveStreams[] = {
    {ScheduleBoss3CurveStream1, kAlways}, {ScheduleBoss3CurveStream2, kAlways}, {ScheduleBoss3CurveStream3, kAlways},
    {ScheduleBoss3CurveStream4, kAlways}, {ScheduleBoss3CurveStream5, kAlways}, {ScheduleBoss3CurveStream6, kAlways},
};

// The large fans: one from the middle, growing by two shots a window, then
// the side pairs growing the same way.
constexpr StageCall kFan1[] = {{ScheduleBoss3AimedFan1, kAlways}};
// Each fan window is 180 long and the next opens 20 later, for example 1920–2100 then 2120–2300.
// The middle fans take every third number.
constexpr StageCall kFan4[] = {{ScheduleBoss3AimedFan4, kAlways}};
constexpr StageCall kFan7[] = {{ScheduleBoss3AimedFan7, kAlways}};
constexpr StageCall kFan10[] = {{ScheduleBoss3AimedFan10, kAlways}};
constexpr StageCall kFan13[] = {{ScheduleBoss3AimedFan13, kAlways}};
constexpr StageCall kFan16[] = {{ScheduleBoss3AimedFan16, kAlways}};
constexpr StageCall kFan19[] = {{ScheduleBoss3AimedFan19, kAlways}};
// From 3320 the side pairs follow; each pair is the two numbers after one middle fan, with 2 and 3
// coming after fan 1.
constexpr StageCall kFans2And3[] = {{ScheduleBoss3AimedFan2, kAlways}, {ScheduleBoss3AimedFan3, kAlways}};
constexpr StageCall kFans5And6[] = {{ScheduleBoss3AimedFan5, kAlways}, {ScheduleBoss3AimedFan6, kAlways}};
constexpr StageCall kFans8And9[] = {{ScheduleBoss3AimedFan8, kAlways}, {ScheduleBoss3AimedFan9, kAlways}};
constexpr StageCall kFans11And12[] = {{ScheduleBoss3AimedFan11, kAlways}, {ScheduleBoss3AimedFan12, kAlways}};
constexpr StageCall kFans14And15[] = {{ScheduleBoss3AimedFan14, kAlways}, {ScheduleBoss3AimedFan15, kAlways}};
constexpr StageCall kFans17And18[] = {{ScheduleBoss3AimedFan17, kAlways}, {ScheduleBoss3AimedFan18, kAlways}};
// The last pair in the growing sequence; the window after it, 4720–4900, goes back to fans 5 and
// 6.
constexpr StageCall kFans20And21[] = {{ScheduleBoss3AimedFan20, kAlways}, {ScheduleBoss3AimedFan21, kAlways}};

// Both ends count, so at counter 200 three windows match: 100–200, 160–200 and 200–300. At 450
// four match: the lower fast streams, the upper fast streams, the twin drops and the inner arcs.
// Counters between windows, such as 1505 or 1910, match none.
constexpr AttackWindow kAttacks[] = {
    {30, 60, Calls(kSmallFans)},
    {60, 80, Calls(kTwinDrops)},
    {100, 200, Calls(kBendStreams)},
    {160, 200, Calls(kUpperFastStreams)},
    {200, 300, Calls(kSideArcs)},
    {250, 280, Calls(kSlowSweep)},
    {300, 500, Calls(kLowerFastStreams)},
    {380, 500, Calls(kUpperFastStreams)},
    {300, 400, Calls(kSmallFansExtra)},
    {450, 500, Calls(kTwinDrops)},
    {510, 540, Calls(kSlowSweep)},
    {400, 500, Calls(kInnerArcs)},
    {500, 550, Calls(kSmallFans)},
    {550, 800, Calls(kInnerArcs)},
    {600, 750, Calls(kMiddleWhips)},
    {800, 950, Calls(kMiddleArc)},
    {950, 1200, Calls(kBendStreams)},
    {1000, 1200, Calls(kLowerFastStreams)},
    {1050, 1200, Calls(kUpperFastStreams)},
    {1200, 1250, Calls(kWideSlowSweep)},
    {1250, 1500, Calls(kAllWhips)},
    {1510, 1900, Calls(kCurveStreams)},
    {1920, 2100, Calls(kFan1)},
    {2120, 2300, Calls(kFan4)},
    {2320, 2500, Calls(kFan7)},
    {2520, 2700, Calls(kFan10)},
    {2720, 2900, Calls(kFan13)},
    {2920, 3100, Calls(kFan16)},
    {3120, 3300, Calls(kFan19)},
    {3320, 3500, Calls(kFans2And3)},
    {3520, 3700, Calls(kFans5And6)},
    {3720, 3900, Calls(kFans8And9)},
    {3920, 4100, Calls(kFans11And12)},
    {4120, 4300, Calls(kFans14And15)},
    {4320, 4500, Calls(kFans17And18)},
    {4520, 4700, Calls(kFans20And21)},
    {4720, 4900, Calls(kFans5And6)},
};

// After the ship: every boss pattern's move and draw, a second move of the arc
// volleys with extra attacks, then the whips.
constexpr StageCall kBossShots[] = {
    MoveDraw(MoveBoss3AimedFan1, DrawBoss3AimedFan1),
    MoveDraw(MoveBoss3AimedFan2, DrawBoss3AimedFan2),
    MoveDraw(MoveBoss3AimedFan3, DrawBoss3AimedFan3),
    MoveDraw(MoveBoss3AimedFan4, DrawBoss3AimedFan4),
    MoveDraw(MoveBoss3AimedFan5, DrawBoss3AimedFan5),
    MoveDraw(MoveBoss3AimedFan6, DrawBoss3AimedFan6),
    MoveDraw(MoveBoss3AimedFan7, DrawBoss3AimedFan7),
    MoveDraw(MoveBoss3AimedFan8, DrawBoss3AimedFan8),
    MoveDraw(MoveBoss3AimedFan9, DrawBoss3AimedFan9),
    MoveDraw(MoveBoss3AimedFan10, DrawBoss3AimedFan10),
    MoveDraw(MoveBoss3AimedFan11, DrawBoss3AimedFan11),
    MoveDraw(MoveBoss3AimedFan12, DrawBoss3AimedFan12),
    MoveDraw(MoveBoss3AimedFan13, DrawBoss3AimedFan13),
    MoveDraw(MoveBoss3AimedFan14, DrawBoss3AimedFan14),
    MoveDraw(MoveBoss3AimedFan15, DrawBoss3AimedFan15),
    MoveDraw(MoveBoss3AimedFan16, DrawBoss3AimedFan16),
    MoveDraw(MoveBoss3AimedFan17, DrawBoss3AimedFan17),
    MoveDraw(MoveBoss3AimedFan18, DrawBoss3AimedFan18),
    MoveDraw(MoveBoss3AimedFan19, DrawBoss3AimedFan19),
    MoveDraw(MoveBoss3AimedFan20, DrawBoss3AimedFan20),
    MoveDraw(MoveBoss3AimedFan21, DrawBoss3AimedFan21),
    MoveDraw(MoveBoss3AimedStream1, DrawBoss3AimedStream1),
    MoveDraw(MoveBoss3AimedStream2, DrawBoss3AimedStream2),
    MoveDraw(MoveBoss3AimedStream3, DrawBoss3AimedStream3),
    MoveDraw(MoveBoss3AimedStream4, DrawBoss3AimedStream4),
    MoveDraw(MoveBoss3AimedStream5, DrawBoss3AimedStream5),
    MoveDraw(MoveBoss3AimedStream6, DrawBoss3AimedStream6),
    MoveDraw(MoveBoss3AimedStream7, DrawBoss3AimedStream7),
    MoveDraw(MoveBoss3AimedStream8, DrawBoss3AimedStream8),
    MoveDraw(MoveBoss3AimedStream9, DrawBoss3AimedStream9),
    MoveDraw(MoveBoss3AimedStream10, DrawBoss3AimedStream10),
    MoveDraw(MoveBoss3AimedStream11, DrawBoss3AimedStream11),
    MoveDraw(MoveBoss3AimedStream12, DrawBoss3AimedStream12),
    MoveDraw(MoveBoss3AimedStream13, DrawBoss3AimedStream13),
    MoveDraw(MoveBoss3AimedStream14, DrawBoss3AimedStream14),
    MoveDraw(MoveBoss3AimedStream15, DrawBoss3AimedStream15),
    MoveDraw(MoveBoss3AimedStream16, DrawBoss3AimedStream16),
    MoveDraw(MoveBoss3AimedStream17, DrawBoss3AimedStream17),
    MoveDraw(MoveBoss3AimedStream18, DrawBoss3AimedStream18),
    MoveDraw(MoveBoss3AimedStream19, DrawBoss3AimedStream19),
    MoveDraw(MoveBoss3AimedStream20, DrawBoss3AimedStream20),
    MoveDraw(MoveBoss3AimedStream21, DrawBoss3AimedStream21),
    MoveDraw(MoveBoss3AimedStream22, DrawBoss3AimedStream22),
    MoveDraw(MoveBoss3AimedStream23, DrawBoss3AimedStream23),
    MoveDraw(MoveBoss3AimedStream24, DrawBoss3AimedStream24),
    MoveDraw(MoveBoss3ArcVolley6, DrawBoss3ArcVolley6),
    MoveDraw(MoveBoss3ArcVolley7, DrawBoss3ArcVolley7),
    MoveDraw(MoveBoss3ArcVolley4, DrawBoss3ArcVolley4),
    MoveDraw(MoveBoss3ArcVolley5, DrawBoss3ArcVolley5),
    MoveDraw(MoveBoss3ArcVolley2, DrawBoss3ArcVolley2),
    MoveDraw(MoveBoss3ArcVolley3, DrawBoss3ArcVolley3),
    MoveDraw(MoveBoss3ArcVolley1, DrawBoss3ArcVolley1),
    MoveDraw(MoveBoss3BendStream1, DrawBoss3BendStream1),
    MoveDraw(MoveBoss3BendStream2, DrawBoss3BendStream2),
    MoveDraw(MoveBoss3AimedStream25, DrawBoss3AimedStream25),
    MoveDraw(MoveBoss3AimedStream26, DrawBoss3AimedStream26),
    MoveDraw(MoveBoss3AimedStream27, DrawBoss3AimedStream27),
    MoveDraw(MoveBoss3AimedStream28, DrawBoss3AimedStream28),
    MoveDraw(MoveBoss3AimedFan22, DrawBoss3AimedFan22),
    MoveDraw(MoveBoss3AimedFan23, DrawBoss3AimedFan23),
    MoveDraw(MoveBoss3AimedRing1, DrawBoss3AimedRing1),
    MoveDraw(MoveBoss3AimedRing2, DrawBoss3AimedRing2),
    MoveDraw(MoveBoss3TwinDrop1, DrawBoss3TwinDrop1),
    MoveDraw(MoveBoss3TwinDrop2, DrawBoss3TwinDrop2),
    MoveDraw(MoveBoss3TwinDrop3, DrawBoss3TwinDrop3),
    MoveDraw(MoveBoss3SmallSpread1, DrawBoss3SmallSpread1),
    MoveDraw(MoveBoss3SmallSpread2, DrawBoss3SmallSpread2),
    MoveDraw(MoveBoss3SmallSpread3, DrawBoss3SmallSpread3),
    MoveDraw(MoveBoss3SmallSpread4, DrawBoss3SmallSpread4),
    MoveDraw(MoveBoss3SmallSpread5, DrawBoss3SmallSpread5),
    MoveDraw(MoveBoss3SmallSpread6, DrawBoss3SmallSpread6),
    MoveDraw(MoveBoss3SmallSpread7, DrawBoss3SmallSpread7),
    MoveDraw(MoveBoss3SmallSpread8, DrawBoss3SmallSpread8),
    MoveDraw(MoveBoss3SmallSpread9, DrawBoss3SmallSpread9),
    MoveDraw(MoveBoss3CurveStream1, DrawBoss3CurveStream1),
    MoveDraw(MoveBoss3CurveStream2, DrawBoss3CurveStream2),
    MoveDraw(MoveBoss3CurveStream3, DrawBoss3CurveStream3),
    MoveDraw(MoveBoss3CurveStream4, DrawBoss3CurveStream4),
    MoveDraw(MoveBoss3CurveStream5, DrawBoss3CurveStream5),
    MoveDraw(MoveBoss3CurveStream6, DrawBoss3CurveStream6),
    {MoveBoss3ArcVolley6, kExtra},
    {MoveBoss3ArcVolley7, kExtra},
    {MoveBoss3ArcVolley4, kExtra},
    {MoveBoss3ArcVolley5, kExtra},
    {MoveBoss3ArcVolley2, kExtra},
    {MoveBoss3ArcVolley3, kExtra},
    {MoveBoss3ArcVolley1, kExtra},
    MoveDraw(MoveBoss3Whip1, DrawBoss3Whip1),
    MoveDraw(MoveBoss3Whip2, DrawBoss3Whip2),
    MoveDraw(MoveBoss3Whip3, DrawBoss3Whip3),
    MoveDraw(MoveBoss3Whip4, DrawBoss3Whip4),
};

// Every frame inside a band of the hit points (bounds in) re-arms the slots
// freed since, each call only while Difficulty is not 1. The eighth family is
// called twice; the second call finds its slots armed.
constexpr StageCall kSpreadBurst[] = {
    {FireBoss3SmallSpread1, kNotEasy}, {FireBoss3SmallSpread2, kNotEasy}, {FireBoss3SmallSpread3, kNotEasy},
    {FireBoss3SmallSpread4, kNotEasy}, {FireBoss3SmallSpread5, kNotEasy}, {FireBoss3SmallSpread6, kNotEasy},
    {FireBoss3SmallSpread7, kNotEasy}, {FireBoss3SmallSpread8, kNotEasy}, {FireBoss3SmallSpread8, kNotEasy},
    {FireBoss3SmallSpread9, kNotEasy},
};
// Bounds are hit points, both ends included, listed from highest to lowest. A boss at 475 is in
// the 460–490 band, while one at 500 or 100 is in none. All three bands share kSpreadBurst, so
// each band re-arms the same nine families.
constexpr AttackWindow kSpreadBands[] = {
    {740, 770, Calls(kSpreadBurst)},
    {460, 490, Calls(kSpreadBurst)},
    {60, 90, Calls(kSpreadBurst)},
};

}  // namespace

// The counter wraps at 4900, the same value the last attack window closes on, so the fan sequence
// ends exactly at the wrap and the next cycle reopens at the 30–60 small fans. The phase spans
// 1470 to 11100, and the forced-end window 11000–11100 closes on that same value. HitPointWindows
// sends kSpreadBands through the hit points, while Attacks(kAttacks) reads the counter.
extern constexpr StageBoss kStage3Boss = BossPhase(&kBoss3Info, MoveBoss3, DrawBoss3, RunBoss3Defeat)
                                             .In(1470, 11100)
                                             .AttacksBelow(780)
                                             .WrapsAt(4900)
                                             .Attacks(kAttacks)
                                             .ForcedEnd(11000, 11100)
                                             .HitPointWindows(Attacks(kSpreadBands));
// This table holds every group's move and draw, so a new group needs a MoveDraw entry here as well
// as a row in kResets. The arc volleys' kExtra entries give them a second move in the same frame:
// for example, volley 6 moves once in its MoveDraw entry and again further down.
const CallList kStage3BossShots = Calls(kBossShots);
