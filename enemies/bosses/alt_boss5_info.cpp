// The info row of AltBoss5: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/alt_boss5_state.h"

namespace {

constexpr PointOffset kPointsAt[] = {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}};

}  // namespace

const BossInfo kAltBoss5Info = {
    "AltBoss5",
    &AltBoss5State,
    MarkAltBoss5Hit,
    kAltBoss5StartHitPoints,
    false,  // the boss reset keeps its hit flag
    kBossBox.X({50, 370}, {50, 410}),
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(AltBoss5LeftLockPoints, AltBoss5RightLockPoints, 0, 440, 340, kPointsAt, kPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(AltBoss5LeftLockPoints, AltBoss5LeftLasers, AltBoss5RightLasers, kStraightLaser, 40, 150, kNoShip, kNoShip,
           kBothShips),
    // Intro flyby and defeat explosions.
    nullptr,
    AltBoss5SmallExplosions,
    AltBoss5BigExplosions,
    // The stream Schedules' counters.
    kNoCounters,
};
