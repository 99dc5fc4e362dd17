// The gunships, the divers and the diagonal squadrons that enter ship by ship:
// their hit operations and info rows. The side divers share the corner
// divers' lock sights, which the corner divers' rows hold.
#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/squadron_shot_pools.h"
#include "player/laser_state.h"

namespace {
constexpr int L = -1, R = 1;  // the side a swinging laser leaves to
}  // namespace

// GunshipLeft
void HitGunshipLeft(int slot) { HitEnemySlot(GunshipLeftPool, slot); }
const ShotPoolRow kGunshipLeftShots[] = {
    PoolRow(GunshipLeftAimedFan1Pool, kFrameRandom7),
    PoolRow(GunshipLeftAimedFan2Pool, kFrameRandom7),
    PoolRow(GunshipLeftAimedFan3Pool, kFrameRandom7),
    PoolRow(GunshipLeftDropShot1Pool),
    PoolRow(GunshipLeftDropShot2Pool),
    PoolRow(GunshipLeftDropShot3Pool),
    PoolRow(GunshipLeftDropShot4Pool),
    PoolRow(GunshipLeftDropShot5Pool),
};
const KindInfo kGunshipLeftInfo =
    Kind("GunshipLeft", GunshipLeftPool, HitGunshipLeft, kParkedBelow, ShotsOf(kGunshipLeftShots),
         {{-30, -30, 5}, {{0, 140}, {0, 140}, {0, 180}}, {-60, 50}, {100, 50, 50}, {}, 0});

// GunshipRight
void HitGunshipRight(int slot) { HitEnemySlot(GunshipRightPool, slot); }
const ShotPoolRow kGunshipRightShots[] = {
    PoolRow(GunshipRightAimedFan1Pool, kFrameRandom7),
    PoolRow(GunshipRightAimedFan2Pool, kFrameRandom7),
    PoolRow(GunshipRightAimedFan3Pool, kFrameRandom7),
    PoolRow(GunshipRightDropShot1Pool),
    PoolRow(GunshipRightDropShot2Pool),
    PoolRow(GunshipRightDropShot3Pool),
    PoolRow(GunshipRightDropShot4Pool),
    PoolRow(GunshipRightDropShot5Pool),
};
const KindInfo kGunshipRightInfo =
    Kind("GunshipRight", GunshipRightPool, HitGunshipRight, kParkedBelow, ShotsOf(kGunshipRightShots),
         {{-30, -30, 5}, {{0, 140}, {0, 140}, {0, 180}}, {-60, 50}, {100, 50, 50}, {}, 0});

// CornerDiverLeft
void HitCornerDiverLeft(int slot) { HitEnemySlot(CornerDiverLeftPool, slot); }
const ShotPoolRow kCornerDiverLeftShots[] = {
    PoolRow(CornerDiverLeftShotColumn1Pool), PoolRow(CornerDiverLeftDropShot1Pool),
    PoolRow(CornerDiverLeftDropShot2Pool),   PoolRow(CornerDiverLeftDropShot3Pool),
    PoolRow(CornerDiverLeftDropShot4Pool),   PoolRow(CornerDiverLeftDropShot5Pool),
};
const KindInfo kCornerDiverLeftInfo =
    Kind("CornerDiverLeft", CornerDiverLeftPool, HitCornerDiverLeft, kParkedBelow, ShotsOf(kCornerDiverLeftShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0})
        .Lockable(CornerDiverLeftLockMarkers, {30, 60, 30, 60})
        .SwingingLasers(CornerDiverLeftLockMarkers, CornerDiverLeftLasers, L, L, L);

// SideDiverLeft
void HitSideDiverLeft(int slot) { HitEnemySlot(SideDiverLeftPool, slot); }
const ShotPoolRow kSideDiverLeftShots[] = {
    PoolRow(SideDiverLeftShotColumn1Pool), PoolRow(SideDiverLeftDropShot1Pool), PoolRow(SideDiverLeftDropShot2Pool),
    PoolRow(SideDiverLeftDropShot3Pool),   PoolRow(SideDiverLeftDropShot4Pool), PoolRow(SideDiverLeftDropShot5Pool),
};
const KindInfo kSideDiverLeftInfo =
    Kind("SideDiverLeft", SideDiverLeftPool, HitSideDiverLeft, kParkedBelow, ShotsOf(kSideDiverLeftShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0});

// DiagonalSquadronLeft
void HitDiagonalSquadronLeft(int slot) { HitEnemySlot(DiagonalSquadronLeftPool, slot); }
const ShotPoolRow kDiagonalSquadronLeftShots[] = {
    PoolRow(DiagonalSquadronLeftDropShot1Pool), PoolRow(DiagonalSquadronLeftDropShot2Pool),
    PoolRow(DiagonalSquadronLeftDropShot3Pool), PoolRow(DiagonalSquadronLeftDropShot4Pool),
    PoolRow(DiagonalSquadronLeftDropShot5Pool),
};
const KindInfo kDiagonalSquadronLeftInfo =
    Kind("DiagonalSquadronLeft", DiagonalSquadronLeftPool, HitDiagonalSquadronLeft, kParkedBelow,
         ShotsOf(kDiagonalSquadronLeftShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0});

// CornerDiverRight
void HitCornerDiverRight(int slot) { HitEnemySlot(CornerDiverRightPool, slot); }
const ShotPoolRow kCornerDiverRightShots[] = {
    PoolRow(CornerDiverRightShotColumn1Pool), PoolRow(CornerDiverRightDropShot1Pool),
    PoolRow(CornerDiverRightDropShot2Pool),   PoolRow(CornerDiverRightDropShot3Pool),
    PoolRow(CornerDiverRightDropShot4Pool),   PoolRow(CornerDiverRightDropShot5Pool),
};
const KindInfo kCornerDiverRightInfo =
    Kind("CornerDiverRight", CornerDiverRightPool, HitCornerDiverRight, kParkedBelow, ShotsOf(kCornerDiverRightShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0})
        .Lockable(CornerDiverRightLockMarkers, {30, 60, 30, 60})
        .SwingingLasers(CornerDiverRightLockMarkers, CornerDiverRightLasers, R, R, R);

// SideDiverRight
void HitSideDiverRight(int slot) { HitEnemySlot(SideDiverRightPool, slot); }
const ShotPoolRow kSideDiverRightShots[] = {
    PoolRow(SideDiverRightShotColumn1Pool), PoolRow(SideDiverRightDropShot1Pool), PoolRow(SideDiverRightDropShot2Pool),
    PoolRow(SideDiverRightDropShot3Pool),   PoolRow(SideDiverRightDropShot4Pool), PoolRow(SideDiverRightDropShot5Pool),
};
const KindInfo kSideDiverRightInfo =
    Kind("SideDiverRight", SideDiverRightPool, HitSideDiverRight, kParkedBelow, ShotsOf(kSideDiverRightShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0});

// DiagonalSquadronRight
void HitDiagonalSquadronRight(int slot) { HitEnemySlot(DiagonalSquadronRightPool, slot); }
const ShotPoolRow kDiagonalSquadronRightShots[] = {
    PoolRow(DiagonalSquadronRightDropShot1Pool), PoolRow(DiagonalSquadronRightDropShot2Pool),
    PoolRow(DiagonalSquadronRightDropShot3Pool), PoolRow(DiagonalSquadronRightDropShot4Pool),
    PoolRow(DiagonalSquadronRightDropShot5Pool),
};
const KindInfo kDiagonalSquadronRightInfo =
    Kind("DiagonalSquadronRight", DiagonalSquadronRightPool, HitDiagonalSquadronRight, kParkedBelow,
         ShotsOf(kDiagonalSquadronRightShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0});
