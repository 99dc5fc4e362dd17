// The info row of Boss2: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/boss2_state.h"

namespace {

constexpr PointOffset kPointsAt[] = {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}};

}  // namespace

const BossInfo kBoss2Info = {
    "Boss2",
    &Boss2State,
    MarkBoss2Hit,
    kBoss2StartHitPoints,
    false,  // the boss reset keeps its hit flag
    kBossBox.X({50, 390}, {50, 430}).Pays(250, 60, 60).BombDrain(35),
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(Boss2LeftLockPoints, Boss2RightLockPoints, 0, 460, 340, kPointsAt, kPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(Boss2LeftLockPoints, Boss2LeftLasers, Boss2RightLasers, kSwingingLaser, 40, 150, kNoShip, kNoShip, kShip1),
    // Intro flyby and defeat explosions.
    &Boss2Flyby,
    Boss2SmallExplosions,
    Boss2BigExplosions,
    // The stream Schedules' counters.
    kNoCounters,
};
