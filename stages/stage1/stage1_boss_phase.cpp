#include "stages/stage1/stage1_boss_phase.h"

#include "stages/script_conditions.h"
#include "stages/stage1/boss1_aimed.h"
#include "stages/stage1/boss1_body.h"
#include "stages/stage1/boss1_drops.h"
#include "stages/stage1/boss1_spin_streams.h"
#include "stages/stage1/boss1_spreads.h"

namespace {

// What the attack windows call; a list that several windows share is written once.
constexpr StageCall kFan1[] = {{ScheduleBoss1AimedFan1, kAlways}};
constexpr StageCall kFan2[] = {{ScheduleBoss1AimedFan2, kAlways}};
constexpr StageCall kFan3[] = {{ScheduleBoss1AimedFan3, kAlways}};
constexpr StageCall kFan4[] = {{ScheduleBoss1AimedFan4, kAlways}};
// Aimed columns: the inner guns' pair, both outer guns' three ways, and the
// pair that only the harder play modes fire.
constexpr StageCall kInnerColumns[] = {{FireBoss1AimedStream9, kAlways}, {FireBoss1AimedStream10, kAlways}};
constexpr StageCall kThreeWayColumns[] = {
    {FireBoss1AimedStream3, kAlways}, {FireBoss1AimedStream4, kAlways}, {FireBoss1AimedStream5, kAlways},
    {FireBoss1AimedStream6, kAlways}, {FireBoss1AimedStream7, kAlways}, {FireBoss1AimedStream8, kAlways},
};
constexpr StageCall kHardColumns[] = {
    {FireBoss1AimedStream1, kHardOrExtra},
    {FireBoss1AimedStream2, kHardOrExtra},
};
// Spin streams: one turn of each side gun, the centre gun's two, then each
// side gun's other turn.
constexpr StageCall kSideSpins[] = {{ScheduleBoss1SpinStream3, kAlways}, {ScheduleBoss1SpinStream5, kAlways}};
constexpr StageCall kCentreSpins[] = {{ScheduleBoss1SpinStream1, kAlways}, {ScheduleBoss1SpinStream2, kAlways}};
constexpr StageCall kSideSpinsReversed[] = {{ScheduleBoss1SpinStream4, kAlways}, {ScheduleBoss1SpinStream6, kAlways}};
constexpr StageCall kHeavyDrops[] = {
    {ScheduleBoss1HeavyDropLeft, kLevel2Or3},
    {ScheduleBoss1HeavyDropRight, kLevel2Or3},
};
constexpr StageCall kNarrowPairs[] = {{ScheduleBoss1TwinDropNarrow, kAlways}, {ScheduleBoss1SplitDrop, kAlways}};
constexpr StageCall kWidePairs[] = {{ScheduleBoss1TwinDropInner, kAlways}, {ScheduleBoss1TwinDropOuter, kAlways}};
constexpr StageCall kTriosAndPairs[] = {
    {ScheduleBoss1TrioDropLeft, kAlways},
    {ScheduleBoss1TrioDropRight, kAlways},
    {ScheduleBoss1TwinDropNarrow, kAlways},
    {ScheduleBoss1SplitDrop, kAlways},
};
constexpr StageCall kArcVolley[] = {{ScheduleBoss1ArcVolley, kAlways}};

// Closed windows of the attack counter, tested in this order on its new value.
// The counter is at least 1 when tested, so "up to" windows start at 0.
constexpr AttackWindow kAttacks[] = {
    {0, 200, Calls(kFan1)},
    {600, 900, Calls(kFan1)},
    {1400, 1900, Calls(kFan1)},
    {2300, 2800, Calls(kInnerColumns)},
    {3300, 3600, Calls(kInnerColumns)},
    {3600, 4250, Calls(kThreeWayColumns)},
    {0, 3000, Calls(kSideSpins)},
    {1400, 4300, Calls(kCentreSpins)},
    {2000, 4300, Calls(kSideSpinsReversed)},
    {20, 280, Calls(kHeavyDrops)},
    {100, 170, Calls(kInnerColumns)},
    {170, 200, Calls(kThreeWayColumns)},
    {100, 200, Calls(kHardColumns)},
    {200, 300, Calls(kFan2)},
    {250, 460, Calls(kFan3)},
    {400, 580, Calls(kFan4)},
    {400, 500, Calls(kHardColumns)},
    {500, 600, Calls(kNarrowPairs)},
    {600, 800, Calls(kWidePairs)},
    {600, 720, Calls(kInnerColumns)},
    {720, 760, Calls(kThreeWayColumns)},
    {800, 900, Calls(kTriosAndPairs)},
    {900, 1100, Calls(kArcVolley)},
    {1100, 1400, Calls(kThreeWayColumns)},
};

// After the ship, each pattern's Move and then its Draw. The gun volley, the
// small spreads and the triple streams are never armed in this stage.
constexpr StageCall kShots[] = {
    MoveDraw(MoveBoss1HeavyDropLeft, DrawBoss1HeavyDropLeft),
    MoveDraw(MoveBoss1HeavyDropRight, DrawBoss1HeavyDropRight),
    MoveDraw(MoveBoss1AimedStream3, DrawBoss1AimedStream3),
    MoveDraw(MoveBoss1AimedStream4, DrawBoss1AimedStream4),
    MoveDraw(MoveBoss1AimedStream5, DrawBoss1AimedStream5),
    MoveDraw(MoveBoss1AimedStream6, DrawBoss1AimedStream6),
    MoveDraw(MoveBoss1AimedStream7, DrawBoss1AimedStream7),
    MoveDraw(MoveBoss1AimedStream8, DrawBoss1AimedStream8),
    MoveDraw(MoveBoss1GunVolley, DrawBoss1GunVolley),
    MoveDraw(MoveBoss1AimedStream9, DrawBoss1AimedStream9),
    MoveDraw(MoveBoss1AimedStream10, DrawBoss1AimedStream10),
    MoveDraw(MoveBoss1AimedStream1, DrawBoss1AimedStream1),
    MoveDraw(MoveBoss1AimedStream2, DrawBoss1AimedStream2),
    MoveDraw(MoveBoss1AimedFan2, DrawBoss1AimedFan2),
    MoveDraw(MoveBoss1AimedFan1, DrawBoss1AimedFan1),
    MoveDraw(MoveBoss1AimedFan3, DrawBoss1AimedFan3),
    MoveDraw(MoveBoss1TwinDropInner, DrawBoss1TwinDropInner),
    MoveDraw(MoveBoss1TwinDropOuter, DrawBoss1TwinDropOuter),
    MoveDraw(MoveBoss1TwinDropNarrow, DrawBoss1TwinDropNarrow),
    MoveDraw(MoveBoss1SplitDrop, DrawBoss1SplitDrop),
    MoveDraw(MoveBoss1TrioDropLeft, DrawBoss1TrioDropLeft),
    MoveDraw(MoveBoss1TrioDropRight, DrawBoss1TrioDropRight),
    MoveDraw(MoveBoss1ArcVolley, DrawBoss1ArcVolley),
    MoveDraw(MoveBoss1SmallSpread2, DrawBoss1SmallSpread2),
    MoveDraw(MoveBoss1SmallSpread3, DrawBoss1SmallSpread3),
    MoveDraw(MoveBoss1SmallSpread4, DrawBoss1SmallSpread4),
    MoveDraw(MoveBoss1AimedFan4, DrawBoss1AimedFan4),
    MoveDraw(MoveBoss1SpinStream1, DrawBoss1SpinStream1),
    MoveDraw(MoveBoss1SpinStream2, DrawBoss1SpinStream2),
    MoveDraw(MoveBoss1SpinStream3, DrawBoss1SpinStream3),
    MoveDraw(MoveBoss1SpinStream5, DrawBoss1SpinStream5),
    MoveDraw(MoveBoss1SpinStream4, DrawBoss1SpinStream4),
    MoveDraw(MoveBoss1SpinStream6, DrawBoss1SpinStream6),
    MoveDraw(MoveBoss1TripleSpinStream1, DrawBoss1TripleSpinStream1),
    MoveDraw(MoveBoss1TripleSpinStream2, DrawBoss1TripleSpinStream2),
    MoveDraw(MoveBoss1TripleSpinStream3, DrawBoss1TripleSpinStream3),
    MoveDraw(MoveBoss1TripleSpinStream4, DrawBoss1TripleSpinStream4),
    MoveDraw(MoveBoss1TripleSpinStream5, DrawBoss1TripleSpinStream5),
    MoveDraw(MoveBoss1TripleSpinStream6, DrawBoss1TripleSpinStream6),
    // The trio drops' extra moves.
    {MoveBoss1TrioDropLeft, kExtra},
    {MoveBoss1TrioDropRight, kExtra},
};

}  // namespace

// Boss1 in its window; from T 10000 its hit points go to 0 and the defeat runs
// from here too, twice a frame with the body's own.
extern constexpr StageBoss kStage1Boss = BossPhase(&kBoss1Info, MoveBoss1, DrawBoss1, RunBoss1Defeat)
                                             .In(1100, 10100)
                                             .AttacksBelow(1010)
                                             .WrapsAt(4300)
                                             .Attacks(kAttacks)
                                             .ForcedEnd(10000, 10100);
const CallList kStage1BossShots = Calls(kShots);
