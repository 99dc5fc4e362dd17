// The info row of Boss2: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss2_state.h"

namespace {

// The five offsets are symmetric about x 220: 150 and 290 pair off 70 either side of it, and 80
// and 360 pair off 140 either side.
constexpr PointOffset kPointsAt[] = {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}};

}  // namespace

// Passes the same table for both sides, adds Pays and BombDrain to the hit box as AltBoss4's row
// does, and hands Boss2Flyby to Flyby. Its lock reach of 460, 340 has the largest first value of
// these rows.
const BossInfo kBoss2Info = Boss("Boss2", Boss2State, MarkBoss2Hit, kBoss2StartHitPoints)
                                .HitBox(kBossBox.X({50, 390}, {50, 430}).Pays(250, 60, 60).BombDrain(35))
                                .Explosions(Boss2SmallExplosions, Boss2BigExplosions)
                                .LockPoints(Boss2LeftLockPoints, Boss2RightLockPoints, kPointsAt, kPointsAt)
                                .TestedFromY(0)
                                .LockReach(460, 340)
                                .Lasers(Boss2LeftLockPoints, Boss2LeftLasers, Boss2RightLasers, kSwingingLaser)
                                .BoltsSeenBy(kNoShip, kNoShip)
                                .LightningSeenBy(kShip1)
                                .Flyby(Boss2Flyby);
