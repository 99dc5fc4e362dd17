// The info row of AltBoss4: what the weapons, the lock-on and the boss reset need of it.
#include "enemies/boss_info.h"
#include "enemies/bosses/alt_boss4_state.h"

namespace {

constexpr PointOffset kLeftPointsAt[] = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                         {120, 120}, {280, 120}, {80, 70},   {320, -40}};
constexpr PointOffset kRightPointsAt[] = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                          {120, 120}, {280, 120}, {80, 70},   {320, 70}};

}  // namespace

const BossInfo kAltBoss4Info = {
    "AltBoss4",
    &AltBoss4State,
    MarkAltBoss4Hit,
    kAltBoss4StartHitPoints,
    false,  // the boss reset keeps its hit flag
    kBossBox.X({50, 330}, {50, 370}).Pays(250, 50, 50).BombDrain(35),
    // Lock points: the lowest y tested, the reach of the box, where each point goes.
    LockPoints(AltBoss4LeftLockPoints, AltBoss4RightLockPoints, 0, 400, 340, kLeftPointsAt, kRightPointsAt),
    // Lasers: form, launch offset, drain per hit, who sees the bolts and the lightning.
    Lasers(AltBoss4LeftLockPoints, AltBoss4LeftLasers, AltBoss4RightLasers, kStraightLaser, 40, 150, kShip1, kShip1,
           kShip2),
    // Intro flyby and defeat explosions.
    nullptr,
    AltBoss4SmallExplosions,
    AltBoss4BigExplosions,
    // The stream Schedules' counters.
    kNoCounters,
};
