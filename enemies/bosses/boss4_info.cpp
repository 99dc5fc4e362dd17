// The info row of Boss4: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss4_pools.h"
#include "enemies/bosses/boss4_state.h"
#include "player/laser_state.h"

namespace {

const ShotPoolRow kShots[] = {
    PoolRow(Boss4ArmStrikeLeftState),
    PoolRow(Boss4ArmStrikeRightState),
    PoolRow(Boss4CurveStream1Pool),
    PoolRow(Boss4CurveStream2Pool),
    PoolRow(Boss4CurveStream3Pool),
    PoolRow(Boss4CurveStream4Pool),
    PoolRow(Boss4CurveStream5Pool),
    PoolRow(Boss4CurveStream6Pool),
    PoolRow(Boss4Whip1Pool),
    PoolRow(Boss4Whip2Pool),
    PoolRow(Boss4AimedFan1Pool, kFrameRandom7),
    PoolRow(Boss4AimedFan2Pool, kFrameRandom7),
    PoolRow(Boss4AimedFan3Pool, kFrameRandom7, kHeadingFine),
    PoolRow(Boss4AimedFan4Pool, kFrameRandom7, kHeadingFine),
    PoolRow(Boss4ArcVolley1Pool),
    PoolRow(Boss4ArcVolley2Pool),
    PoolRow(Boss4ArcVolley3Pool),
    PoolRow(Boss4ArcVolley4Pool),
    PoolRow(Boss4ArcVolley5Pool),
    PoolRow(Boss4ArcVolley6Pool),
    PoolRow(Boss4ArcVolley7Pool),
    PoolRow(Boss4SmallSpread1Pool),
    PoolRow(Boss4SmallSpread2Pool),
    PoolRow(Boss4SmallSpread3Pool),
    PoolRow(Boss4SmallSpread4Pool),
    PoolRow(Boss4SmallSpread5Pool),
    PoolRow(Boss4SmallSpread6Pool),
    PoolRow(Boss4SmallSpread7Pool),
    PoolRow(Boss4SmallSpread8Pool),
    PoolRow(Boss4SmallSpread9Pool),
};
int* const kCounters[] = {
    &Boss4CurveStream1Counter, &Boss4CurveStream2Counter, &Boss4CurveStream3Counter,
    &Boss4CurveStream4Counter, &Boss4CurveStream5Counter, &Boss4CurveStream6Counter,
};
constexpr PointOffset kPointsAt[] = {{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}};

}  // namespace

const BossInfo kBoss4Info = {
    "Boss4",
    &Boss4State,
    MarkBoss4Hit,
    kBoss4StartHitPoints,
    false,  // the boss reset keeps its hit flag
    // Hit boxes and points per shot pass; a bomb projectile's drain per second.
    {{0, 0, 0}, {{50, 270}, {50, 270}, {50, 310}}, {10, 200}, {100, 50, 50}, {}, 40},
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(Boss4LeftLockPoints, Boss4RightLockPoints, -10, 340, 340, kPointsAt, kPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(Boss4LeftLockPoints, Boss4LeftLasers, Boss4RightLasers, kStraightLaser, 40, 150, kShip1, kShip1, kShip2),
    // Intro flyby and defeat explosions.
    &Boss4Flyby,
    Boss4SmallExplosions,
    Boss4BigExplosions,
    // The stream Schedules' counters, then the shot pools in reset order.
    CountersOf(kCounters),
    ShotsOf(kShots),
};
