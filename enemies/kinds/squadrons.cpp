// The five-ship squadrons and the lockable squadrons: their hit operations and
// info rows.
#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/squadron_shot_pools.h"
#include "player/laser_state.h"

// SquadronTopLeft
void HitSquadronTopLeft(int slot) { HitEnemySlot(SquadronTopLeftPool, slot); }
const ShotPoolRow kSquadronTopLeftShots[] = {
    PoolRow(SquadronTopLeftAimedStream1Pool),
    PoolRow(SquadronTopLeftAimedStream2Pool),
};
const KindInfo kSquadronTopLeftInfo =
    Kind("SquadronTopLeft", SquadronTopLeftPool, HitSquadronTopLeft, kParkedAbove, ShotsOf(kSquadronTopLeftShots),
         {{-30, -30, -30}, {{0, 40}, {0, 40}, {0, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// SquadronTopRight
void HitSquadronTopRight(int slot) { HitEnemySlot(SquadronTopRightPool, slot); }
const ShotPoolRow kSquadronTopRightShots[] = {
    PoolRow(SquadronTopRightAimedStream1Pool),
    PoolRow(SquadronTopRightAimedStream2Pool),
};
const KindInfo kSquadronTopRightInfo =
    Kind("SquadronTopRight", SquadronTopRightPool, HitSquadronTopRight, kParkedAbove, ShotsOf(kSquadronTopRightShots),
         {{-30, -30, -30}, {{0, 40}, {0, 40}, {0, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// SquadronBottomLeft
void HitSquadronBottomLeft(int slot) { HitEnemySlot(SquadronBottomLeftPool, slot); }
const ShotPoolRow kSquadronBottomLeftShots[] = {
    PoolRow(SquadronBottomLeftAimedStream1Pool),
    PoolRow(SquadronBottomLeftAimedStream2Pool),
};
const KindInfo kSquadronBottomLeftInfo = Kind(
    "SquadronBottomLeft", SquadronBottomLeftPool, HitSquadronBottomLeft, kParkedAbove,
    ShotsOf(kSquadronBottomLeftShots), {{-30, -30, -30}, {{0, 40}, {0, 40}, {0, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// SquadronBottomRight
void HitSquadronBottomRight(int slot) { HitEnemySlot(SquadronBottomRightPool, slot); }
const ShotPoolRow kSquadronBottomRightShots[] = {
    PoolRow(SquadronBottomRightAimedStream1Pool),
    PoolRow(SquadronBottomRightAimedStream2Pool),
};
const KindInfo kSquadronBottomRightInfo =
    Kind("SquadronBottomRight", SquadronBottomRightPool, HitSquadronBottomRight, kParkedAbove,
         ShotsOf(kSquadronBottomRightShots),
         {{-30, -30, -30}, {{0, 40}, {0, 40}, {0, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// DipSquadronLeft
void HitDipSquadronLeft(int slot) { HitEnemySlot(DipSquadronLeftPool, slot); }
const ShotPoolRow kDipSquadronLeftShots[] = {PoolRow(DipSquadronLeftAimedShot1Pool)};
const KindInfo kDipSquadronLeftInfo =
    Kind("DipSquadronLeft", DipSquadronLeftPool, HitDipSquadronLeft, kParkedAbove, ShotsOf(kDipSquadronLeftShots),
         {{-30, -30, -30}, {{0, 40}, {0, 40}, {0, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// DipSquadronRight
void HitDipSquadronRight(int slot) { HitEnemySlot(DipSquadronRightPool, slot); }
const ShotPoolRow kDipSquadronRightShots[] = {PoolRow(DipSquadronRightAimedShot1Pool)};
const KindInfo kDipSquadronRightInfo =
    Kind("DipSquadronRight", DipSquadronRightPool, HitDipSquadronRight, kParkedAbove, ShotsOf(kDipSquadronRightShots),
         {{-30, -30, -30}, {{0, 40}, {0, 40}, {0, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// ClimbSquadronLeft
void HitClimbSquadronLeft(int slot) { HitEnemySlot(ClimbSquadronLeftPool, slot); }
const ShotPoolRow kClimbSquadronLeftShots[] = {PoolRow(ClimbSquadronLeftAimedShot1Pool)};
const KindInfo kClimbSquadronLeftInfo = Kind(
    "ClimbSquadronLeft", ClimbSquadronLeftPool, HitClimbSquadronLeft, kParkedAbove, ShotsOf(kClimbSquadronLeftShots),
    {{-32, -32, -32}, {{0, 40}, {0, 40}, {0, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// ClimbSquadronRight
void HitClimbSquadronRight(int slot) { HitEnemySlot(ClimbSquadronRightPool, slot); }
const ShotPoolRow kClimbSquadronRightShots[] = {PoolRow(ClimbSquadronRightAimedShot1Pool)};
const KindInfo kClimbSquadronRightInfo = Kind(
    "ClimbSquadronRight", ClimbSquadronRightPool, HitClimbSquadronRight, kParkedAbove,
    ShotsOf(kClimbSquadronRightShots), {{-30, -30, -30}, {{0, 40}, {0, 40}, {0, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// LockSquadronTopLeft
void HitLockSquadronTopLeft(int slot) { HitEnemySlot(LockSquadronTopLeftPool, slot); }
const ShotPoolRow kLockSquadronTopLeftShots[] = {
    PoolRow(LockSquadronTopLeftAimedStream1Pool),
    PoolRow(LockSquadronTopLeftAimedStream2Pool),
};
const KindInfo kLockSquadronTopLeftInfo =
    Kind("LockSquadronTopLeft", LockSquadronTopLeftPool, HitLockSquadronTopLeft, kParkedAbove,
         ShotsOf(kLockSquadronTopLeftShots),
         {{-30, -30, -30}, {{0, 60}, {0, 60}, {0, 100}}, {-60, 50}, {250, 250, 250}, {}, 0})
        .Lockable(LockSquadronTopLeftLockMarkers, {40, 80, 40, 80})
        .StraightLasers(LockSquadronTopLeftLockMarkers, LockSquadronTopLeftLasers, 0, 10);

// LockSquadronTopRight
void HitLockSquadronTopRight(int slot) { HitEnemySlot(LockSquadronTopRightPool, slot); }
const ShotPoolRow kLockSquadronTopRightShots[] = {
    PoolRow(LockSquadronTopRightAimedStream1Pool),
    PoolRow(LockSquadronTopRightAimedStream2Pool),
};
const KindInfo kLockSquadronTopRightInfo =
    Kind("LockSquadronTopRight", LockSquadronTopRightPool, HitLockSquadronTopRight, kParkedAbove,
         ShotsOf(kLockSquadronTopRightShots),
         {{-30, -30, -30}, {{0, 60}, {0, 60}, {0, 100}}, {-60, 50}, {250, 250, 250}, {}, 0})
        .Lockable(LockSquadronTopRightLockMarkers, {40, 80, 40, 80})
        .StraightLasers(LockSquadronTopRightLockMarkers, LockSquadronTopRightLasers, 1, 9);

// LockSquadronBottomLeft
void HitLockSquadronBottomLeft(int slot) { HitEnemySlot(LockSquadronBottomLeftPool, slot); }
const KindInfo kLockSquadronBottomLeftInfo =
    Kind("LockSquadronBottomLeft", LockSquadronBottomLeftPool, HitLockSquadronBottomLeft, kParkedAbove, kNoShots,
         {{-30, -30, -30}, {{0, 60}, {0, 60}, {0, 100}}, {-60, 50}, {250, 250, 250}, {}, 0})
        .Lockable(LockSquadronBottomLeftLockMarkers, {40, 80, 40, 80})
        .StraightLasers(LockSquadronBottomLeftLockMarkers, LockSquadronBottomLeftLasers, 2, 9);

// LockSquadronBottomRight
void HitLockSquadronBottomRight(int slot) { HitEnemySlot(LockSquadronBottomRightPool, slot); }
const KindInfo kLockSquadronBottomRightInfo =
    Kind("LockSquadronBottomRight", LockSquadronBottomRightPool, HitLockSquadronBottomRight, kParkedAbove, kNoShots,
         {{-30, -30, -30}, {{0, 60}, {0, 60}, {0, 100}}, {-60, 50}, {250, 250, 250}, {}, 0})
        .Lockable(LockSquadronBottomRightLockMarkers, {40, 80, 40, 80})
        .StraightLasers(LockSquadronBottomRightLockMarkers, LockSquadronBottomRightLasers, 3, 8);
