// The info row of AltBoss2: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/alt_boss2_state.h"

namespace {

constexpr PointOffset kPointsAt[] = {{190, 160}, {120, 120}, {260, 120}};

}  // namespace

const BossInfo kAltBoss2Info =
    Boss("AltBoss2", AltBoss2State, MarkAltBoss2Hit, kAltBoss2StartHitPoints)
        .HitBox(kBossBox.X({80, 300}, {80, 340}))
        .Explosions(AltBoss2SmallExplosions, AltBoss2BigExplosions)
        .LockPoints(AltBoss2LeftLockPoints, AltBoss2RightLockPoints, kPointsAt, kPointsAt)
        .TestedFromY(-10)
        .LockReach(400, 340)
        .Lasers(AltBoss2LeftLockPoints, AltBoss2LeftLasers, AltBoss2RightLasers, kSwingingLaser)
        .BoltsSeenBy(kShip1, kShip1)
        .LightningSeenBy(kShip1);
