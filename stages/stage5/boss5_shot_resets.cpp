// The stage-5 boss's shot groups in the order the boss reset parks them.
// The curving and rotating streams and the heavy blocks park by their pools.
#include "enemies/bosses/boss5_pools.h"
#include "enemies/shots/shot_reset_rows.h"
#include "stages/stage5/boss5_aimed.h"
#include "stages/stage5/boss5_drops.h"
#include "stages/stage5/boss5_spreads.h"

const ShotPoolRow kBoss5ShotResets[kBoss5ShotGroups] = {
    PoolRow(Boss5CurveStream1Pool),
    PoolRow(Boss5CurveStream2Pool),
    PoolRow(Boss5CurveStream3Pool),
    PoolRow(Boss5CurveStream4Pool),
    PoolRow(Boss5CurveStream5Pool),
    PoolRow(Boss5CurveStream6Pool),
    PoolRow(Boss5CurveStream7Pool),
    PoolRow(Boss5CurveStream8Pool),
    PoolRow(Boss5SpinStream1Pool, kFrameRandom7),
    PoolRow(Boss5SpinStream2Pool, kFrameRandom7),
    PoolRow(Boss5SpinStream3Pool, kFrameRandom7),
    PoolRow(Boss5SpinStream4Pool, kFrameRandom7),
    PoolRow(Boss5SpinStream5Pool, kFrameRandom7),
    PoolRow(Boss5SpinStream6Pool, kFrameRandom7),
    PoolRow(Boss5SpinStream7Pool, kFrameRandom7),
    PoolRow(Boss5SpinStream8Pool, kFrameRandom7),
    PoolRow(Boss5SpinStream9Pool, kFrameRandom7),
    PoolRow(Boss5SpinStream10Pool, kFrameRandom7),
    PoolRow(Boss5HeavyDropLeftPool),
    PoolRow(Boss5HeavyDropRightPool),
    PoolRow(Boss5SlantDropLeftPool),
    PoolRow(Boss5SlantDropRightPool),
    ResetRow(kBoss5TwinDropInner),
    ResetRow(kBoss5TwinDropOuter),
    ResetRow(kBoss5AimedRing1),
    ResetRow(kBoss5AimedRing2),
    ResetRow(kBoss5AimedRing3),
    ResetRow(kBoss5AimedRing4),
    ResetRow(kBoss5AimedRing5),
    ResetRow(kBoss5ArcVolley1),
    ResetRow(kBoss5ArcVolley2),
    ResetRow(kBoss5ArcVolley3),
    ResetRow(kBoss5ArcVolley4),
    ResetRow(kBoss5ArcVolley5),
    ResetRow(kBoss5SmallSpread2),
    ResetRow(kBoss5SmallSpread3A),
    ResetRow(kBoss5SmallSpread3B),
    ResetRow(kBoss5SmallSpread3C),
    ResetRow(kBoss5SmallSpread3D),
    ResetRow(kBoss5SmallSpread3E),
    ResetRow(kBoss5SmallSpread4),
};
