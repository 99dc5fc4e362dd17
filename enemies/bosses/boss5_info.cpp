// The info row of Boss5: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss5_pools.h"
#include "enemies/bosses/boss5_state.h"
#include "player/laser_state.h"

namespace {

const ShotPoolRow kShots[] = {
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
    PoolRow(Boss5TwinDropInnerPool),
    PoolRow(Boss5TwinDropOuterPool),
    PoolRow(Boss5AimedRing1Pool),
    PoolRow(Boss5AimedRing2Pool),
    PoolRow(Boss5AimedRing3Pool),
    PoolRow(Boss5AimedRing4Pool),
    PoolRow(Boss5AimedRing5Pool),
    PoolRow(Boss5ArcVolley1Pool),
    PoolRow(Boss5ArcVolley2Pool),
    PoolRow(Boss5ArcVolley3Pool),
    PoolRow(Boss5ArcVolley4Pool),
    PoolRow(Boss5ArcVolley5Pool),
    PoolRow(Boss5SmallSpread2Pool),
    PoolRow(Boss5SmallSpread3APool),
    PoolRow(Boss5SmallSpread3BPool),
    PoolRow(Boss5SmallSpread3CPool),
    PoolRow(Boss5SmallSpread3DPool),
    PoolRow(Boss5SmallSpread3EPool),
    PoolRow(Boss5SmallSpread4Pool),
};
int* const kCounters[] = {
    &Boss5SpinStream1Counter,  &Boss5SpinStream2Counter,  &Boss5SpinStream3Counter,  &Boss5SpinStream4Counter,
    &Boss5SpinStream5Counter,  &Boss5SpinStream6Counter,  &Boss5SpinStream7Counter,  &Boss5SpinStream8Counter,
    &Boss5SpinStream9Counter,  &Boss5SpinStream10Counter, &Boss5CurveStream1Counter, &Boss5CurveStream2Counter,
    &Boss5CurveStream3Counter, &Boss5CurveStream4Counter, &Boss5CurveStream5Counter, &Boss5CurveStream6Counter,
    &Boss5CurveStream7Counter, &Boss5CurveStream8Counter,
};
constexpr PointOffset kPointsAt[] = {{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}};

}  // namespace

const BossInfo kBoss5Info = {
    "Boss5",
    &Boss5State,
    MarkBoss5Hit,
    kBoss5StartHitPoints,
    false,  // the boss reset keeps its hit flag
    // Hit boxes and points per shot pass; a bomb projectile's drain per second.
    {{0, 0, 0}, {{80, 320}, {80, 320}, {80, 360}}, {10, 200}, {100, 50, 50}, {}, 40},
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(Boss5LeftLockPoints, Boss5RightLockPoints, -10, 420, 340, kPointsAt, kPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(Boss5LeftLockPoints, Boss5LeftLasers, Boss5RightLasers, kStraightLaser, 40, 150, kShip1, kShip1, kShip2),
    // Intro flyby and defeat explosions.
    nullptr,
    Boss5SmallExplosions,
    Boss5BigExplosions,
    // The stream Schedules' counters, then the shot pools in reset order.
    CountersOf(kCounters),
    ShotsOf(kShots),
};
