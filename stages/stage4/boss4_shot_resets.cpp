// The stage-4 boss's shot groups in the order the boss reset parks them.
#include "enemies/bosses/boss4_state.h"
#include "enemies/shots/shot_reset_rows.h"
#include "stages/boss_reset.h"
#include "stages/stage4/boss4_aimed.h"
#include "stages/stage4/boss4_arm_strikes.h"
#include "stages/stage4/boss4_curve_streams.h"
#include "stages/stage4/boss4_drops.h"
#include "stages/stage4/boss4_spreads.h"
#include "stages/stage4/boss4_whips.h"

namespace {

// Thirty rows: two arm strikes, six curve streams, two whips, four aimed fans, seven arc volleys
// and nine small spreads. A boss-4 shot group left out of this table is not among the groups the
// boss reset parks.
const ShotPoolRow kResets[] = {
    ResetRow(kBoss4ArmStrikeLeft), ResetRow(kBoss4ArmStrikeRight), ResetRow(kBoss4CurveStream1),
    ResetRow(kBoss4CurveStream2),  ResetRow(kBoss4CurveStream3),   ResetRow(kBoss4CurveStream4),
    ResetRow(kBoss4CurveStream5),  ResetRow(kBoss4CurveStream6),   ResetRow(kBoss4Whip1),
    ResetRow(kBoss4Whip2),         ResetRow(kBoss4AimedFan1),      ResetRow(kBoss4AimedFan2),
    ResetRow(kBoss4AimedFan3),     ResetRow(kBoss4AimedFan4),      ResetRow(kBoss4ArcVolley1),
    ResetRow(kBoss4ArcVolley2),    ResetRow(kBoss4ArcVolley3),     ResetRow(kBoss4ArcVolley4),
    ResetRow(kBoss4ArcVolley5),    ResetRow(kBoss4ArcVolley6),     ResetRow(kBoss4ArcVolley7),
    ResetRow(kBoss4SmallSpread1),  ResetRow(kBoss4SmallSpread2),   ResetRow(kBoss4SmallSpread3),
    ResetRow(kBoss4SmallSpread4),  ResetRow(kBoss4SmallSpread5),   ResetRow(kBoss4SmallSpread6),
    ResetRow(kBoss4SmallSpread7),  ResetRow(kBoss4SmallSpread8),   ResetRow(kBoss4SmallSpread9),
};

}  // namespace

// ShotsOf takes the array itself, so adding or removing a row here needs no separate count kept in
// step.
const ShotPoolList kBoss4Shots = ShotsOf(kResets);
