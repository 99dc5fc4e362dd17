// The info row of Boss4: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss4_state.h"

namespace {

// All six Boss4 curve-stream counters in stream order, handed to Counters.
int* const kCounters[] = {
    &Boss4CurveStream1Counter, &Boss4CurveStream2Counter, &Boss4CurveStream3Counter,
    &Boss4CurveStream4Counter, &Boss4CurveStream5Counter, &Boss4CurveStream6Counter,
};
// Five offsets used for both sides; the first has 160, midway in the first HitBox range 50..270,
// and the pairs after it mirror around 160 at 50 and 120 to either side.
constexpr PointOffset kPointsAt[] = {{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}};

}  // namespace

// Unlike kBoss3Info this row adds Flyby, uses kStraightLaser and swaps kShip1 and kShip2 between
// bolts and lightning.
const BossInfo kBoss4Info = Boss("Boss4", Boss4State, MarkBoss4Hit, kBoss4StartHitPoints)
                                .HitBox(kBossBox.X({50, 270}, {50, 310}))
                                .Explosions(Boss4SmallExplosions, Boss4BigExplosions)
                                .LockPoints(Boss4LeftLockPoints, Boss4RightLockPoints, kPointsAt, kPointsAt)
                                .TestedFromY(-10)
                                .LockReach(340, 340)
                                .Lasers(Boss4LeftLockPoints, Boss4LeftLasers, Boss4RightLasers, kStraightLaser)
                                .BoltsSeenBy(kShip1, kShip1)
                                .LightningSeenBy(kShip2)
                                .Flyby(Boss4Flyby)
                                .Counters(kCounters);
