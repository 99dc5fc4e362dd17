// The stage-1 boss's shot groups in the order the boss reset parks them.
#include "enemies/bosses/boss1_state.h"
#include "enemies/shots/shot_reset_rows.h"
#include "stages/boss_reset.h"
#include "stages/stage1/boss1_aimed.h"
#include "stages/stage1/boss1_drops.h"
#include "stages/stage1/boss1_spin_streams.h"
#include "stages/stage1/boss1_spreads.h"

namespace {

// 41 rows covering drops, aimed streams and fans, the gun volley, spin and triple spin streams,
// and small spreads. A group added to the stage needs its own row here if the reset is to park it,
// and moving a row changes the parking order.
const ShotPoolRow kResets[] = {
    ResetRow(kBoss1TwinDropNarrow),    ResetRow(kBoss1SplitDrop),         ResetRow(kBoss1TwinDropInner),
    ResetRow(kBoss1TwinDropOuter),     ResetRow(kBoss1HeavyDropLeft),     ResetRow(kBoss1HeavyDropRight),
    ResetRow(kBoss1AimedStream1),      ResetRow(kBoss1AimedStream2),      ResetRow(kBoss1AimedStream3),
    ResetRow(kBoss1AimedStream4),      ResetRow(kBoss1AimedStream5),      ResetRow(kBoss1AimedStream6),
    ResetRow(kBoss1AimedStream7),      ResetRow(kBoss1AimedStream8),      ResetRow(kBoss1AimedStream9),
    ResetRow(kBoss1AimedStream10),     ResetRow(kBoss1GunVolley),         ResetRow(kBoss1SpinStream1),
    ResetRow(kBoss1SpinStream2),       ResetRow(kBoss1SpinStream3),       ResetRow(kBoss1SpinStream4),
    ResetRow(kBoss1SpinStream5),       ResetRow(kBoss1SpinStream6),       ResetRow(kBoss1TripleSpinStream1),
    ResetRow(kBoss1TripleSpinStream2), ResetRow(kBoss1TripleSpinStream3), ResetRow(kBoss1TripleSpinStream4),
    ResetRow(kBoss1TripleSpinStream5), ResetRow(kBoss1TripleSpinStream6), ResetRow(kBoss1AimedFan1),
    ResetRow(kBoss1AimedFan2),         ResetRow(kBoss1AimedFan3),         ResetRow(kBoss1AimedFan4),
    ResetRow(kBoss1TrioDropLeft),      ResetRow(kBoss1TrioDropRight),     ResetRow(kBoss1ArcVolley),
    ResetRow(kBoss1ArcVolleyLeft),     ResetRow(kBoss1ArcVolleyRight),    ResetRow(kBoss1SmallSpread2),
    ResetRow(kBoss1SmallSpread3),      ResetRow(kBoss1SmallSpread4),
};

}  // namespace

// The only exposed handle. ShotsOf receives the array itself rather than a count, so adding or
// removing a row needs no other change here.
const ShotPoolList kBoss1Shots = ShotsOf(kResets);
