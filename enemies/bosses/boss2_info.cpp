// The info row of Boss2: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss2_pools.h"
#include "enemies/bosses/boss2_state.h"
#include "player/laser_state.h"

namespace {

const ShotPoolRow kShots[] = {
    PoolRow(Boss2TwinDropInnerPool),
    PoolRow(Boss2TwinDropOuterPool),
    PoolRow(Boss2TrioDropLeftPool),
    PoolRow(Boss2TrioDropRightPool),
    PoolRow(Boss2AimedFan1Pool, kFrameRandom7),
    PoolRow(Boss2AimedFan2Pool, kFrameRandom7),
    PoolRow(Boss2AimedFan3Pool, kFrameRandom7),
    PoolRow(Boss2AimedFan4Pool, kFrameRandom7),
    PoolRow(Boss2AimedFan5Pool, kFrameRandom7),
    PoolRow(Boss2AimedFan6Pool, kFrameRandom7),
    PoolRow(Boss2AimedFan7Pool, kFrameRandom7),
    PoolRow(Boss2HeavyDrop1Pool),
    PoolRow(Boss2HeavyDrop2Pool),
    PoolRow(Boss2HeavyDrop3Pool),
    PoolRow(Boss2SlantDrop1Pool),
    PoolRow(Boss2SlantDrop2Pool),
    PoolRow(Boss2SlantDrop3Pool),
    PoolRow(Boss2SlantDrop4Pool),
    PoolRow(Boss2SlantDrop5Pool),
    PoolRow(Boss2SlantDrop6Pool),
    PoolRow(Boss2AimedStream1Pool),
    PoolRow(Boss2AimedStream2Pool),
    PoolRow(Boss2AimedStream3Pool),
    PoolRow(Boss2AimedStream4Pool),
    PoolRow(Boss2AimedStream5Pool),
    PoolRow(Boss2AimedStream6Pool),
    PoolRow(Boss2AimedStream7Pool),
    PoolRow(Boss2AimedStream8Pool),
    PoolRow(Boss2AimedStream9Pool),
    PoolRow(Boss2AimedStream10Pool),
    PoolRow(Boss2AimedStream11Pool),
    PoolRow(Boss2AimedStream12Pool),
    PoolRow(Boss2TwinDropMidPool),
    PoolRow(Boss2SplitDropPool),
    PoolRow(Boss2AimedRingLeftPool),
    PoolRow(Boss2AimedRingRightPool),
    PoolRow(Boss2ArcVolley1Pool),
    PoolRow(Boss2ArcVolley2Pool),
    PoolRow(Boss2ArcVolley3Pool),
    PoolRow(Boss2ArcVolley4Pool),
    PoolRow(Boss2ArcVolley5Pool),
    PoolRow(Boss2WideArcVolleyLeftPool),
    PoolRow(Boss2WideArcVolleyRightPool),
    PoolRow(Boss2SmallSpread1Pool),
    PoolRow(Boss2SmallSpread2Pool),
    PoolRow(Boss2SmallSpread3Pool),
    PoolRow(Boss2SmallSpread4Pool),
    PoolRow(Boss2SmallSpread5Pool),
    PoolRow(Boss2SmallSpread6Pool),
    PoolRow(Boss2SmallSpread7Pool),
    PoolRow(Boss2SmallSpread8Pool),
    PoolRow(Boss2SmallSpread9Pool),
};
constexpr PointOffset kPointsAt[] = {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}};

}  // namespace

const BossInfo kBoss2Info = {
    "Boss2",
    &Boss2State,
    MarkBoss2Hit,
    kBoss2StartHitPoints,
    false,  // the boss reset keeps its hit flag
    // Hit boxes and points per shot pass; a bomb projectile's drain per second.
    {{0, 0, 0}, {{50, 390}, {50, 390}, {50, 430}}, {10, 200}, {250, 60, 60}, {}, 35},
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(Boss2LeftLockPoints, Boss2RightLockPoints, 0, 460, 340, kPointsAt, kPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(Boss2LeftLockPoints, Boss2LeftLasers, Boss2RightLasers, kSwingingLaser, 40, 150, kNoShip, kNoShip, kShip1),
    // Intro flyby and defeat explosions.
    &Boss2Flyby,
    Boss2SmallExplosions,
    Boss2BigExplosions,
    // The stream Schedules' counters, then the shot pools in reset order.
    kNoCounters,
    ShotsOf(kShots),
};
