// The info row of Boss4: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss4_state.h"

namespace {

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
    kBossBox.X({50, 270}, {50, 310}),
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(Boss4LeftLockPoints, Boss4RightLockPoints, -10, 340, 340, kPointsAt, kPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(Boss4LeftLockPoints, Boss4LeftLasers, Boss4RightLasers, kStraightLaser, 40, 150, kShip1, kShip1, kShip2),
    // Intro flyby and defeat explosions.
    &Boss4Flyby,
    Boss4SmallExplosions,
    Boss4BigExplosions,
    // The stream Schedules' counters.
    CountersOf(kCounters),
};
