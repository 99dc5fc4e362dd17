// The info row of Boss5: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss5_state.h"

namespace {

// All 18 Boss5 counters, ten spin streams then eight curve streams, handed to Counters; each
// counter the header declares appears once.
int* const kCounters[] = {
    &Boss5SpinStream1Counter,  &Boss5SpinStream2Counter,  &Boss5SpinStream3Counter,  &Boss5SpinStream4Counter,
    &Boss5SpinStream5Counter,  &Boss5SpinStream6Counter,  &Boss5SpinStream7Counter,  &Boss5SpinStream8Counter,
    &Boss5SpinStream9Counter,  &Boss5SpinStream10Counter, &Boss5CurveStream1Counter, &Boss5CurveStream2Counter,
    &Boss5CurveStream3Counter, &Boss5CurveStream4Counter, &Boss5CurveStream5Counter, &Boss5CurveStream6Counter,
    &Boss5CurveStream7Counter, &Boss5CurveStream8Counter,
};
// Five offsets for both sides; the first has 200, midway in the first HitBox range 80..320, and
// the pairs mirror around it at 70 and 120 to either side.
constexpr PointOffset kPointsAt[] = {{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}};

}  // namespace

// LockReach differs by side here, 420 and 340, where Boss3 and Boss4 pass 340 for both; Boss5 has
// no Flyby.
const BossInfo kBoss5Info = Boss("Boss5", Boss5State, MarkBoss5Hit, kBoss5StartHitPoints)
                                .HitBox(kBossBox.X({80, 320}, {80, 360}))
                                .Explosions(Boss5SmallExplosions, Boss5BigExplosions)
                                .LockPoints(Boss5LeftLockPoints, Boss5RightLockPoints, kPointsAt, kPointsAt)
                                .TestedFromY(-10)
                                .LockReach(420, 340)
                                .Lasers(Boss5LeftLockPoints, Boss5LeftLasers, Boss5RightLasers, kStraightLaser)
                                .BoltsSeenBy(kShip1, kShip1)
                                .LightningSeenBy(kShip2)
                                .Counters(kCounters);
