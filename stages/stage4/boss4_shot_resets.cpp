// The stage-4 boss's shot groups in the order the boss reset parks them.
#include "enemies/bosses/boss4_pools.h"
#include "enemies/shots/shot_reset_rows.h"
#include "stages/stage4/boss4_aimed.h"
#include "stages/stage4/boss4_arm_strikes.h"
#include "stages/stage4/boss4_drops.h"
#include "stages/stage4/boss4_spreads.h"

const ShotPoolRow kBoss4ShotResets[kBoss4ShotGroups] = {
    ResetRow(kBoss4ArmStrikeLeft),
    ResetRow(kBoss4ArmStrikeRight),
    PoolRow(Boss4CurveStream1Pool),
    PoolRow(Boss4CurveStream2Pool),
    PoolRow(Boss4CurveStream3Pool),
    PoolRow(Boss4CurveStream4Pool),
    PoolRow(Boss4CurveStream5Pool),
    PoolRow(Boss4CurveStream6Pool),
    PoolRow(Boss4Whip1Pool),
    PoolRow(Boss4Whip2Pool),
    ResetRow(kBoss4AimedFan1),
    ResetRow(kBoss4AimedFan2),
    ResetRow(kBoss4AimedFan3),
    ResetRow(kBoss4AimedFan4),
    ResetRow(kBoss4ArcVolley1),
    ResetRow(kBoss4ArcVolley2),
    ResetRow(kBoss4ArcVolley3),
    ResetRow(kBoss4ArcVolley4),
    ResetRow(kBoss4ArcVolley5),
    ResetRow(kBoss4ArcVolley6),
    ResetRow(kBoss4ArcVolley7),
    ResetRow(kBoss4SmallSpread1),
    ResetRow(kBoss4SmallSpread2),
    ResetRow(kBoss4SmallSpread3),
    ResetRow(kBoss4SmallSpread4),
    ResetRow(kBoss4SmallSpread5),
    ResetRow(kBoss4SmallSpread6),
    ResetRow(kBoss4SmallSpread7),
    ResetRow(kBoss4SmallSpread8),
    ResetRow(kBoss4SmallSpread9),
};
