// The info row of Boss1: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss1_state.h"

namespace {

int* const kCounters[] = {
    &Boss1SpinStream1Counter,       &Boss1SpinStream2Counter,       &Boss1SpinStream3Counter,
    &Boss1SpinStream4Counter,       &Boss1SpinStream5Counter,       &Boss1SpinStream6Counter,
    &Boss1TripleSpinStream1Counter, &Boss1TripleSpinStream2Counter, &Boss1TripleSpinStream3Counter,
    &Boss1TripleSpinStream4Counter, &Boss1TripleSpinStream5Counter, &Boss1TripleSpinStream6Counter,
};
constexpr PointOffset kPointsAt[] = {{190, 150}, {190, 150}, {190, 150}};

}  // namespace

const BossInfo kBoss1Info = {
    "Boss1",
    &Boss1State,
    MarkBoss1Hit,
    kBoss1StartHitPoints,
    true,  // the boss reset clears its hit flag
    kBossBox.X({80, 300}, {80, 340}),
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(Boss1LeftLockPoints, Boss1RightLockPoints, -10, 400, 320, kPointsAt, kPointsAt, true),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(Boss1LeftLockPoints, Boss1LeftLasers, Boss1RightLasers, kSwingingLaser, 5, 100, kShip1, kShip1, kShip1),
    // Intro flyby and defeat explosions.
    &Boss1Flyby,
    Boss1SmallExplosions,
    Boss1BigExplosions,
    // The stream Schedules' counters.
    CountersOf(kCounters),
};
