// The stage-3 boss's shot groups in the order the boss reset parks them.
#include "enemies/bosses/boss3_state.h"
#include "enemies/shots/shot_reset_rows.h"
#include "stages/boss_reset.h"
#include "stages/stage3/boss3_curve_streams.h"
#include "stages/stage3/boss3_drops.h"
#include "stages/stage3/boss3_fans.h"
#include "stages/stage3/boss3_spreads.h"
#include "stages/stage3/boss3_streams.h"
#include "stages/stage3/boss3_whips.h"

namespace {

// Eighty-four rows, one per shot group: fans 1–21, curve streams 1–6, whips 1–4, fans 22 and 23,
// aimed streams 1–28, bend streams 1 and 2, twin drops 1–3, rings 1 and 2, arc volleys 1–7 and
// small spreads 1–9. Reordering rows changes the order the reset parks groups in. The
// move-and-draw table in stage3_boss_phase.cpp lists the same groups in a different order, so the
// two lists are not tied to each other.
const ShotPoolRow kResets[] = {
    ResetRow(kBoss3AimedFan1),     ResetRow(kBoss3AimedFan2),     ResetRow(kBoss3AimedFan3),
    ResetRow(kBoss3AimedFan4),     ResetRow(kBoss3AimedFan5),     ResetRow(kBoss3AimedFan6),
    ResetRow(kBoss3AimedFan7),     ResetRow(kBoss3AimedFan8),     ResetRow(kBoss3AimedFan9),
    ResetRow(kBoss3AimedFan10),    ResetRow(kBoss3AimedFan11),    ResetRow(kBoss3AimedFan12),
    ResetRow(kBoss3AimedFan13),    ResetRow(kBoss3AimedFan14),    ResetRow(kBoss3AimedFan15),
    ResetRow(kBoss3AimedFan16),    ResetRow(kBoss3AimedFan17),    ResetRow(kBoss3AimedFan18),
    ResetRow(kBoss3AimedFan19),    ResetRow(kBoss3AimedFan20),    ResetRow(kBoss3AimedFan21),
    ResetRow(kBoss3CurveStream1),  ResetRow(kBoss3CurveStream2),  ResetRow(kBoss3CurveStream3),
    ResetRow(kBoss3CurveStream4),  ResetRow(kBoss3CurveStream5),  ResetRow(kBoss3CurveStream6),
    ResetRow(kBoss3Whip1),         ResetRow(kBoss3Whip2),         ResetRow(kBoss3Whip3),
    ResetRow(kBoss3Whip4),         ResetRow(kBoss3AimedFan22),    ResetRow(kBoss3AimedFan23),
    ResetRow(kBoss3AimedStream1),  ResetRow(kBoss3AimedStream2),  ResetRow(kBoss3AimedStream3),
    ResetRow(kBoss3AimedStream4),  ResetRow(kBoss3AimedStream5),  ResetRow(kBoss3AimedStream6),
    ResetRow(kBoss3AimedStream7),  ResetRow(kBoss3AimedStream8),  ResetRow(kBoss3AimedStream9),
    ResetRow(kBoss3AimedStream10), ResetRow(kBoss3AimedStream11), ResetRow(kBoss3AimedStream12),
    ResetRow(kBoss3AimedStream13), ResetRow(kBoss3AimedStream14), ResetRow(kBoss3AimedStream15),
    ResetRow(kBoss3AimedStream16), ResetRow(kBoss3AimedStream17), ResetRow(kBoss3AimedStream18),
    ResetRow(kBoss3AimedStream19), ResetRow(kBoss3AimedStream20), ResetRow(kBoss3AimedStream21),
    ResetRow(kBoss3AimedStream22), ResetRow(kBoss3AimedStream23), ResetRow(kBoss3AimedStream24),
    ResetRow(kBoss3AimedStream25), ResetRow(kBoss3AimedStream26), ResetRow(kBoss3AimedStream27),
    ResetRow(kBoss3AimedStream28), ResetRow(kBoss3BendStream1),   ResetRow(kBoss3BendStream2),
    ResetRow(kBoss3TwinDrop1),     ResetRow(kBoss3TwinDrop2),     ResetRow(kBoss3TwinDrop3),
    ResetRow(kBoss3AimedRing1),    ResetRow(kBoss3AimedRing2),    ResetRow(kBoss3ArcVolley1),
    ResetRow(kBoss3ArcVolley2),    ResetRow(kBoss3ArcVolley3),    ResetRow(kBoss3ArcVolley4),
    ResetRow(kBoss3ArcVolley5),    ResetRow(kBoss3ArcVolley6),    ResetRow(kBoss3ArcVolley7),
    ResetRow(kBoss3SmallSpread1),  ResetRow(kBoss3SmallSpread2),  ResetRow(kBoss3SmallSpread3),
    ResetRow(kBoss3SmallSpread4),  ResetRow(kBoss3SmallSpread5),  ResetRow(kBoss3SmallSpread6),
    ResetRow(kBoss3SmallSpread7),  ResetRow(kBoss3SmallSpread8),  ResetRow(kBoss3SmallSpread9),
};

}  // namespace

// ShotsOf builds the list the reset reads from the array above. The array stays in an unnamed
// namespace, so other files reach these rows only through kBoss3Shots.
const ShotPoolList kBoss3Shots = ShotsOf(kResets);
