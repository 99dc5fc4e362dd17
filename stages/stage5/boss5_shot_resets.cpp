// The stage-5 boss's shot groups in the order the boss reset parks them.
#include "enemies/bosses/boss5_state.h"
#include "enemies/shots/shot_reset_rows.h"
#include "stages/boss_reset.h"
#include "stages/stage5/boss5_aimed.h"
#include "stages/stage5/boss5_blocks.h"
#include "stages/stage5/boss5_curve_streams.h"
#include "stages/stage5/boss5_drops.h"
#include "stages/stage5/boss5_spin_streams.h"
#include "stages/stage5/boss5_spreads.h"

namespace {

// One row per shot group, 41 in all: 8 curve streams, 10 spin streams, 4 blocks, 2 twin drops, 5
// aimed rings, 5 arc volleys and 7 small spreads. ResetRow takes each group constant directly, so
// a new group reaches the reset only once its row is added to this array.
const ShotPoolRow kResets[] = {
    ResetRow(kBoss5CurveStream1),   ResetRow(kBoss5CurveStream2),   ResetRow(kBoss5CurveStream3),
    ResetRow(kBoss5CurveStream4),   ResetRow(kBoss5CurveStream5),   ResetRow(kBoss5CurveStream6),
    ResetRow(kBoss5CurveStream7),   ResetRow(kBoss5CurveStream8),   ResetRow(kBoss5SpinStream1),
    ResetRow(kBoss5SpinStream2),    ResetRow(kBoss5SpinStream3),    ResetRow(kBoss5SpinStream4),
    ResetRow(kBoss5SpinStream5),    ResetRow(kBoss5SpinStream6),    ResetRow(kBoss5SpinStream7),
    ResetRow(kBoss5SpinStream8),    ResetRow(kBoss5SpinStream9),    ResetRow(kBoss5SpinStream10),
    ResetRow(kBoss5HeavyDropLeft),  ResetRow(kBoss5HeavyDropRight), ResetRow(kBoss5SlantDropLeft),
    ResetRow(kBoss5SlantDropRight), ResetRow(kBoss5TwinDropInner),  ResetRow(kBoss5TwinDropOuter),
    ResetRow(kBoss5AimedRing1),     ResetRow(kBoss5AimedRing2),     ResetRow(kBoss5AimedRing3),
    ResetRow(kBoss5AimedRing4),     ResetRow(kBoss5AimedRing5),     ResetRow(kBoss5ArcVolley1),
    ResetRow(kBoss5ArcVolley2),     ResetRow(kBoss5ArcVolley3),     ResetRow(kBoss5ArcVolley4),
    ResetRow(kBoss5ArcVolley5),     ResetRow(kBoss5SmallSpread2),   ResetRow(kBoss5SmallSpread3A),
    ResetRow(kBoss5SmallSpread3B),  ResetRow(kBoss5SmallSpread3C),  ResetRow(kBoss5SmallSpread3D),
    ResetRow(kBoss5SmallSpread3E),  ResetRow(kBoss5SmallSpread4),
};

}  // namespace

// kResets stays private in the anonymous namespace; this list is the only name defined for outside
// use, so groups are added or reordered by editing the array.
const ShotPoolList kBoss5Shots = ShotsOf(kResets);
