// The info row of AltBoss5: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/alt_boss5_state.h"

namespace {

constexpr PointOffset kPointsAt[] = {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}};

}  // namespace

const BossInfo kAltBoss5Info =
    Boss("AltBoss5", AltBoss5State, MarkAltBoss5Hit, kAltBoss5StartHitPoints)
        .HitBox(kBossBox.X({50, 370}, {50, 410}))
        .Explosions(AltBoss5SmallExplosions, AltBoss5BigExplosions)
        .LockPoints(AltBoss5LeftLockPoints, AltBoss5RightLockPoints, kPointsAt, kPointsAt)
        .TestedFromY(0)
        .LockReach(440, 340)
        .Lasers(AltBoss5LeftLockPoints, AltBoss5LeftLasers, AltBoss5RightLasers, kStraightLaser)
        .BoltsSeenBy(kNoShip, kNoShip)
        .LightningSeenBy(kBothShips);
