// The info row of Boss5: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss5_state.h"

namespace {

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
    kBossBox.X({80, 320}, {80, 360}),
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(Boss5LeftLockPoints, Boss5RightLockPoints, -10, 420, 340, kPointsAt, kPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(Boss5LeftLockPoints, Boss5LeftLasers, Boss5RightLasers, kStraightLaser, 40, 150, kShip1, kShip1, kShip2),
    // Intro flyby and defeat explosions.
    nullptr,
    Boss5SmallExplosions,
    Boss5BigExplosions,
    // The stream Schedules' counters.
    CountersOf(kCounters),
};
