// The gunships, the divers and the diagonal squadrons that enter ship by ship:
// their hit operations and info rows. The side divers share the corner
// divers' lock sights, which the corner divers' rows hold.
#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kinds/corner_diver_left_shots.h"
#include "enemies/kinds/corner_diver_right_shots.h"
#include "enemies/kinds/diagonal_squadron_left_shots.h"
#include "enemies/kinds/diagonal_squadron_right_shots.h"
#include "enemies/kinds/gunship_left_shots.h"
#include "enemies/kinds/gunship_right_shots.h"
#include "enemies/kinds/side_diver_left_shots.h"
#include "enemies/kinds/side_diver_right_shots.h"
#include "enemies/shots/shot_reset_rows.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/squadron_shot_pools.h"
#include "player/laser_state.h"

namespace {
constexpr int L = -1, R = 1;  // the side a swinging laser leaves to
}  // namespace

// GunshipLeft
void HitGunshipLeft(int slot) { HitEnemySlot(GunshipLeftPool, slot); }
const ShotPoolRow kGunshipLeftShots[] = {
    ResetRow(kGunshipLeftAimedFan1),
    ResetRow(kGunshipLeftAimedFan2),
    ResetRow(kGunshipLeftAimedFan3),
    ResetRow(kGunshipLeftDropShot1),
    ResetRow(kGunshipLeftDropShot2),
    ResetRow(kGunshipLeftDropShot3),
    ResetRow(kGunshipLeftDropShot4),
    ResetRow(kGunshipLeftDropShot5),
};
const KindInfo kGunshipLeftInfo =
    Kind("GunshipLeft", GunshipLeftPool, HitGunshipLeft, kParkedBelow, ShotsOf(kGunshipLeftShots),
         {{-30, -30, 5}, {{0, 140}, {0, 140}, {0, 180}}, {-60, 50}, {100, 50, 50}, {}, 0});

// GunshipRight
void HitGunshipRight(int slot) { HitEnemySlot(GunshipRightPool, slot); }
const ShotPoolRow kGunshipRightShots[] = {
    ResetRow(kGunshipRightAimedFan1),
    ResetRow(kGunshipRightAimedFan2),
    ResetRow(kGunshipRightAimedFan3),
    ResetRow(kGunshipRightDropShot1),
    ResetRow(kGunshipRightDropShot2),
    ResetRow(kGunshipRightDropShot3),
    ResetRow(kGunshipRightDropShot4),
    ResetRow(kGunshipRightDropShot5),
};
const KindInfo kGunshipRightInfo =
    Kind("GunshipRight", GunshipRightPool, HitGunshipRight, kParkedBelow, ShotsOf(kGunshipRightShots),
         {{-30, -30, 5}, {{0, 140}, {0, 140}, {0, 180}}, {-60, 50}, {100, 50, 50}, {}, 0});

// CornerDiverLeft
void HitCornerDiverLeft(int slot) { HitEnemySlot(CornerDiverLeftPool, slot); }
const ShotPoolRow kCornerDiverLeftShots[] = {
    ResetRow(kCornerDiverLeftShotColumn1), ResetRow(kCornerDiverLeftDropShot1),
    ResetRow(kCornerDiverLeftDropShot2),   ResetRow(kCornerDiverLeftDropShot3),
    ResetRow(kCornerDiverLeftDropShot4),   ResetRow(kCornerDiverLeftDropShot5),
};
const KindInfo kCornerDiverLeftInfo =
    Kind("CornerDiverLeft", CornerDiverLeftPool, HitCornerDiverLeft, kParkedBelow, ShotsOf(kCornerDiverLeftShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0})
        .Lockable(CornerDiverLeftLockMarkers, {30, 60, 30, 60})
        .SwingingLasers(CornerDiverLeftLockMarkers, CornerDiverLeftLasers, L, L, L);

// SideDiverLeft
void HitSideDiverLeft(int slot) { HitEnemySlot(SideDiverLeftPool, slot); }
const ShotPoolRow kSideDiverLeftShots[] = {
    ResetRow(kSideDiverLeftShotColumn1), ResetRow(kSideDiverLeftDropShot1), ResetRow(kSideDiverLeftDropShot2),
    ResetRow(kSideDiverLeftDropShot3),   ResetRow(kSideDiverLeftDropShot4), ResetRow(kSideDiverLeftDropShot5),
};
const KindInfo kSideDiverLeftInfo =
    Kind("SideDiverLeft", SideDiverLeftPool, HitSideDiverLeft, kParkedBelow, ShotsOf(kSideDiverLeftShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0});

// DiagonalSquadronLeft
void HitDiagonalSquadronLeft(int slot) { HitEnemySlot(DiagonalSquadronLeftPool, slot); }
const ShotPoolRow kDiagonalSquadronLeftShots[] = {
    ResetRow(kDiagonalSquadronLeftDropShot1), ResetRow(kDiagonalSquadronLeftDropShot2),
    ResetRow(kDiagonalSquadronLeftDropShot3), ResetRow(kDiagonalSquadronLeftDropShot4),
    ResetRow(kDiagonalSquadronLeftDropShot5),
};
const KindInfo kDiagonalSquadronLeftInfo =
    Kind("DiagonalSquadronLeft", DiagonalSquadronLeftPool, HitDiagonalSquadronLeft, kParkedBelow,
         ShotsOf(kDiagonalSquadronLeftShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0});

// CornerDiverRight
void HitCornerDiverRight(int slot) { HitEnemySlot(CornerDiverRightPool, slot); }
const ShotPoolRow kCornerDiverRightShots[] = {
    ResetRow(kCornerDiverRightShotColumn1), ResetRow(kCornerDiverRightDropShot1),
    ResetRow(kCornerDiverRightDropShot2),   ResetRow(kCornerDiverRightDropShot3),
    ResetRow(kCornerDiverRightDropShot4),   ResetRow(kCornerDiverRightDropShot5),
};
const KindInfo kCornerDiverRightInfo =
    Kind("CornerDiverRight", CornerDiverRightPool, HitCornerDiverRight, kParkedBelow, ShotsOf(kCornerDiverRightShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0})
        .Lockable(CornerDiverRightLockMarkers, {30, 60, 30, 60})
        .SwingingLasers(CornerDiverRightLockMarkers, CornerDiverRightLasers, R, R, R);

// SideDiverRight
void HitSideDiverRight(int slot) { HitEnemySlot(SideDiverRightPool, slot); }
const ShotPoolRow kSideDiverRightShots[] = {
    ResetRow(kSideDiverRightShotColumn1), ResetRow(kSideDiverRightDropShot1), ResetRow(kSideDiverRightDropShot2),
    ResetRow(kSideDiverRightDropShot3),   ResetRow(kSideDiverRightDropShot4), ResetRow(kSideDiverRightDropShot5),
};
const KindInfo kSideDiverRightInfo =
    Kind("SideDiverRight", SideDiverRightPool, HitSideDiverRight, kParkedBelow, ShotsOf(kSideDiverRightShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0});

// DiagonalSquadronRight
void HitDiagonalSquadronRight(int slot) { HitEnemySlot(DiagonalSquadronRightPool, slot); }
const ShotPoolRow kDiagonalSquadronRightShots[] = {
    ResetRow(kDiagonalSquadronRightDropShot1), ResetRow(kDiagonalSquadronRightDropShot2),
    ResetRow(kDiagonalSquadronRightDropShot3), ResetRow(kDiagonalSquadronRightDropShot4),
    ResetRow(kDiagonalSquadronRightDropShot5),
};
const KindInfo kDiagonalSquadronRightInfo =
    Kind("DiagonalSquadronRight", DiagonalSquadronRightPool, HitDiagonalSquadronRight, kParkedBelow,
         ShotsOf(kDiagonalSquadronRightShots),
         {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0});
