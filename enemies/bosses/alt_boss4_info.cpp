// The info row of AltBoss4: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/alt_boss4_state.h"

namespace {

// Each table has nine offsets, the same count as kAltBoss4LockPoints. The two tables match except
// for the last entry, which sits at y -40 here and at 70 in the right table.
constexpr PointOffset kLeftPointsAt[] = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                         {120, 120}, {280, 120}, {80, 70},   {320, -40}};
constexpr PointOffset kRightPointsAt[] = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                          {120, 120}, {280, 120}, {80, 70},   {320, 70}};

}  // namespace

// Passes the two tables to LockPoints in left, right order, after the left and right lock-point
// arrays, and adds Pays and BombDrain to the hit box.
const BossInfo kAltBoss4Info =
    Boss("AltBoss4", AltBoss4State, MarkAltBoss4Hit, kAltBoss4StartHitPoints)
        .HitBox(kBossBox.X({50, 330}, {50, 370}).Pays(250, 50, 50).BombDrain(35))
        .Explosions(AltBoss4SmallExplosions, AltBoss4BigExplosions)
        .LockPoints(AltBoss4LeftLockPoints, AltBoss4RightLockPoints, kLeftPointsAt, kRightPointsAt)
        .TestedFromY(0)
        .LockReach(400, 340)
        .Lasers(AltBoss4LeftLockPoints, AltBoss4LeftLasers, AltBoss4RightLasers, kStraightLaser)
        .BoltsSeenBy(kShip1, kShip1)
        .LightningSeenBy(kShip2);
