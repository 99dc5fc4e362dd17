// The info row of AltBoss2: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/alt_boss2_state.h"

namespace {

constexpr PointOffset kPointsAt[] = {{190, 160}, {120, 120}, {260, 120}};

}  // namespace

const BossInfo kAltBoss2Info = {
    "AltBoss2",
    &AltBoss2State,
    MarkAltBoss2Hit,
    kAltBoss2StartHitPoints,
    false,  // the boss reset keeps its hit flag
    kBossBox.X({80, 300}, {80, 340}),
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(AltBoss2LeftLockPoints, AltBoss2RightLockPoints, -10, 400, 340, kPointsAt, kPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(AltBoss2LeftLockPoints, AltBoss2LeftLasers, AltBoss2RightLasers, kSwingingLaser, 40, 150, kShip1, kShip1,
           kShip1),
    // Intro flyby and defeat explosions.
    nullptr,
    AltBoss2SmallExplosions,
    AltBoss2BigExplosions,
    // The stream Schedules' counters.
    kNoCounters,
};
