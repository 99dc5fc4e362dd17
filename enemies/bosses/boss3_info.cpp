// The info row of Boss3: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss3_pools.h"
#include "enemies/bosses/boss3_state.h"
#include "player/laser_state.h"

namespace {

const ShotPoolRow kShots[] = {
    PoolRow(Boss3AimedFan1Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan2Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan3Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan4Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan5Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan6Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan7Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan8Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan9Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan10Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan11Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan12Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan13Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan14Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan15Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan16Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan17Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan18Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan19Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan20Pool, kFrameRandom7),
    PoolRow(Boss3AimedFan21Pool, kFrameRandom7),
    PoolRow(Boss3CurveStream1Pool),
    PoolRow(Boss3CurveStream2Pool),
    PoolRow(Boss3CurveStream3Pool),
    PoolRow(Boss3CurveStream4Pool),
    PoolRow(Boss3CurveStream5Pool),
    PoolRow(Boss3CurveStream6Pool),
    PoolRow(Boss3Whip1Pool),
    PoolRow(Boss3Whip2Pool),
    PoolRow(Boss3Whip3Pool),
    PoolRow(Boss3Whip4Pool),
    PoolRow(Boss3AimedFan22Pool, kFrameRandom7, kHeadingFine),
    PoolRow(Boss3AimedFan23Pool, kFrameRandom7, kHeadingFine),
    PoolRow(Boss3AimedStream1Pool),
    PoolRow(Boss3AimedStream2Pool),
    PoolRow(Boss3AimedStream3Pool),
    PoolRow(Boss3AimedStream4Pool),
    PoolRow(Boss3AimedStream5Pool),
    PoolRow(Boss3AimedStream6Pool),
    PoolRow(Boss3AimedStream7Pool),
    PoolRow(Boss3AimedStream8Pool),
    PoolRow(Boss3AimedStream9Pool),
    PoolRow(Boss3AimedStream10Pool),
    PoolRow(Boss3AimedStream11Pool),
    PoolRow(Boss3AimedStream12Pool),
    PoolRow(Boss3AimedStream13Pool),
    PoolRow(Boss3AimedStream14Pool),
    PoolRow(Boss3AimedStream15Pool),
    PoolRow(Boss3AimedStream16Pool),
    PoolRow(Boss3AimedStream17Pool),
    PoolRow(Boss3AimedStream18Pool),
    PoolRow(Boss3AimedStream19Pool),
    PoolRow(Boss3AimedStream20Pool),
    PoolRow(Boss3AimedStream21Pool),
    PoolRow(Boss3AimedStream22Pool),
    PoolRow(Boss3AimedStream23Pool),
    PoolRow(Boss3AimedStream24Pool),
    PoolRow(Boss3AimedStream25Pool),
    PoolRow(Boss3AimedStream26Pool),
    PoolRow(Boss3AimedStream27Pool),
    PoolRow(Boss3AimedStream28Pool),
    PoolRow(Boss3BendStream1Pool),
    PoolRow(Boss3BendStream2Pool),
    PoolRow(Boss3TwinDrop1Pool),
    PoolRow(Boss3TwinDrop2Pool),
    PoolRow(Boss3TwinDrop3Pool),
    PoolRow(Boss3AimedRing1Pool),
    PoolRow(Boss3AimedRing2Pool),
    PoolRow(Boss3ArcVolley1Pool),
    PoolRow(Boss3ArcVolley2Pool),
    PoolRow(Boss3ArcVolley3Pool),
    PoolRow(Boss3ArcVolley4Pool),
    PoolRow(Boss3ArcVolley5Pool),
    PoolRow(Boss3ArcVolley6Pool),
    PoolRow(Boss3ArcVolley7Pool),
    PoolRow(Boss3SmallSpread1Pool),
    PoolRow(Boss3SmallSpread2Pool),
    PoolRow(Boss3SmallSpread3Pool),
    PoolRow(Boss3SmallSpread4Pool),
    PoolRow(Boss3SmallSpread5Pool),
    PoolRow(Boss3SmallSpread6Pool),
    PoolRow(Boss3SmallSpread7Pool),
    PoolRow(Boss3SmallSpread8Pool),
    PoolRow(Boss3SmallSpread9Pool),
};
int* const kCounters[] = {
    &Boss3CurveStream1Counter, &Boss3CurveStream2Counter, &Boss3CurveStream3Counter,
    &Boss3CurveStream4Counter, &Boss3CurveStream5Counter, &Boss3CurveStream6Counter,
};
constexpr PointOffset kPointsAt[] = {{190, 180}, {20, 140}, {360, 140}};

}  // namespace

const BossInfo kBoss3Info = {
    "Boss3",
    &Boss3State,
    MarkBoss3Hit,
    kBoss3StartHitPoints,
    false,  // the boss reset keeps its hit flag
    // Hit boxes and points per shot pass; a bomb projectile's drain per second.
    {{0, 0, 0}, {{80, 300}, {80, 300}, {80, 340}}, {10, 200}, {100, 50, 50}, {}, 40},
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(Boss3LeftLockPoints, Boss3RightLockPoints, -10, 340, 340, kPointsAt, kPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(Boss3LeftLockPoints, Boss3LeftLasers, Boss3RightLasers, kSwingingLaser, 40, 150, kShip2, kShip2, kShip1),
    // Intro flyby and defeat explosions.
    nullptr,
    Boss3SmallExplosions,
    Boss3BigExplosions,
    // The stream Schedules' counters, then the shot pools in reset order.
    CountersOf(kCounters),
    ShotsOf(kShots),
};
