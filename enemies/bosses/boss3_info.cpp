// The info row of Boss3: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss3_state.h"

namespace {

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
    kBossBox.X({80, 300}, {80, 340}),
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(Boss3LeftLockPoints, Boss3RightLockPoints, -10, 340, 340, kPointsAt, kPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(Boss3LeftLockPoints, Boss3LeftLasers, Boss3RightLasers, kSwingingLaser, 40, 150, kShip2, kShip2, kShip1),
    // Intro flyby and defeat explosions.
    nullptr,
    Boss3SmallExplosions,
    Boss3BigExplosions,
    // The stream Schedules' counters.
    CountersOf(kCounters),
};
