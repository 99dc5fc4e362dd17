// The info row of Boss3: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss3_state.h"

namespace {

// Every curve-stream counter of Boss3, in stream order, handed to Counters so the boss reset can
// reach them.
int* const kCounters[] = {
    &Boss3CurveStream1Counter, &Boss3CurveStream2Counter, &Boss3CurveStream3Counter,
    &Boss3CurveStream4Counter, &Boss3CurveStream5Counter, &Boss3CurveStream6Counter,
};
// Offsets for the three lock points, used for both sides; the first has 190, the middle of the
// first range 80..300 given to HitBox, and the other two lie 170 to either side of it.
constexpr PointOffset kPointsAt[] = {{190, 180}, {20, 140}, {360, 140}};

}  // namespace

const BossInfo kBoss3Info = Boss("Boss3", Boss3State, MarkBoss3Hit, kBoss3StartHitPoints)
                                .HitBox(kBossBox.X({80, 300}, {80, 340}))
                                .Explosions(Boss3SmallExplosions, Boss3BigExplosions)
                                .LockPoints(Boss3LeftLockPoints, Boss3RightLockPoints, kPointsAt, kPointsAt)
                                .TestedFromY(-10)
                                .LockReach(340, 340)
                                .Lasers(Boss3LeftLockPoints, Boss3LeftLasers, Boss3RightLasers, kSwingingLaser)
                                .BoltsSeenBy(kShip2, kShip2)
                                .LightningSeenBy(kShip1)
                                .Counters(kCounters);
