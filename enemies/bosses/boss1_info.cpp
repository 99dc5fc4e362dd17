// The info row of Boss1: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss1_state.h"

namespace {

// Lists all twelve of Boss1's stream counters, six spin streams and then six triple-spin streams.
// They are passed to Counters by address, so the row reaches the variables themselves rather than
// copies of them.
int* const kCounters[] = {
    &Boss1SpinStream1Counter,       &Boss1SpinStream2Counter,       &Boss1SpinStream3Counter,
    &Boss1SpinStream4Counter,       &Boss1SpinStream5Counter,       &Boss1SpinStream6Counter,
    &Boss1TripleSpinStream1Counter, &Boss1TripleSpinStream2Counter, &Boss1TripleSpinStream3Counter,
    &Boss1TripleSpinStream4Counter, &Boss1TripleSpinStream5Counter, &Boss1TripleSpinStream6Counter,
};
// Three equal offsets at 190, 150, one for each entry of kBoss1LockPoints.
constexpr PointOffset kPointsAt[] = {{190, 150}, {190, 150}, {190, 150}};

}  // namespace

// Among the rows for Boss1, Boss2, AltBoss2, AltBoss4 and AltBoss5, only this row calls
// ResetClearsHitFlag, PlacesOnlyTheLockedPoint, LaunchedOut, DrainPerHit and Counters. It is also
// one of two rows with a Flyby.
const BossInfo kBoss1Info = Boss("Boss1", Boss1State, MarkBoss1Hit, kBoss1StartHitPoints)
                                .HitBox(kBossBox.X({80, 300}, {80, 340}))
                                .Explosions(Boss1SmallExplosions, Boss1BigExplosions)
                                .ResetClearsHitFlag()
                                .LockPoints(Boss1LeftLockPoints, Boss1RightLockPoints, kPointsAt, kPointsAt)
                                .TestedFromY(-10)
                                .LockReach(400, 320)
                                .PlacesOnlyTheLockedPoint()
                                .Lasers(Boss1LeftLockPoints, Boss1LeftLasers, Boss1RightLasers, kSwingingLaser)
                                .LaunchedOut(5)
                                .DrainPerHit(100)
                                .BoltsSeenBy(kShip1, kShip1)
                                .LightningSeenBy(kShip1)
                                .Flyby(Boss1Flyby)
                                .Counters(kCounters);
