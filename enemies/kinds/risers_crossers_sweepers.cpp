// The risers, crossers and sweepers, the lockable ordinary kinds: their hit
// operations and info rows.
#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kinds/crosser_left_shots.h"
#include "enemies/kinds/crosser_right_shots.h"
#include "enemies/kinds/sweeper_left_shots.h"
#include "enemies/kinds/sweeper_right_shots.h"
#include "enemies/shots/shot_reset_rows.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/squadron_shot_pools.h"
#include "player/laser_state.h"
#include "player/missile_state.h"

namespace {
constexpr int L = -1, R = 1;  // the side a swinging laser leaves to
}  // namespace

// RiserSmall
void HitRiserSmall(int slot) { HitEnemySlot(RiserSmallPool, slot); }
const KindInfo kRiserSmallInfo =
    Kind("RiserSmall", RiserSmallPool, HitRiserSmall, kParkedBelow, kNoShots,
         {{-30, -30, -30}, {{-40, 60}, {-40, 60}, {0, 60}}, {-60, 60}, {250, 250, 250}, {}, 0})
        .Lockable(RiserSmallLockMarkers, {20, 60, 40, 60})
        .SwingingLasers(RiserSmallLockMarkers, RiserSmallLasers, L, L, R);

// RiserLarge
void HitRiserLarge(int slot) { HitEnemySlot(RiserLargePool, slot); }
const KindInfo kRiserLargeInfo =
    Kind("RiserLarge", RiserLargePool, HitRiserLarge, kParkedBelow, kNoShots,
         {{-30, -30, -30}, {{-40, 80}, {-40, 80}, {0, 80}}, {-60, 60}, {250, 250, 250}, {}, 0})
        .Lockable(RiserLargeLockMarkers, {40, 60, 60, 60})
        .SwingingLasers(RiserLargeLockMarkers, RiserLargeLasers, R, R, L);

// CrosserLeft
void HitCrosserLeft(int slot) { HitEnemySlot(CrosserLeftPool, slot); }
const ShotPoolRow kCrosserLeftShots[] = {
    ResetRow(kCrosserLeftAimedStream1),
    ResetRow(kCrosserLeftAimedStream2),
    ResetRow(kCrosserLeftAimedStream3),
    ResetRow(kCrosserLeftDropShot1),
    ResetRow(kCrosserLeftDropShot2),
    ResetRow(kCrosserLeftDropShot3),
    ResetRow(kCrosserLeftAimedFan1),
};
const KindInfo kCrosserLeftInfo =
    Kind("CrosserLeft", CrosserLeftPool, HitCrosserLeft, kParkedBelow, ShotsOf(kCrosserLeftShots),
         {{-60, -60, -60}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {150, 50, 50}, {}, 0})
        .Lockable(CrosserLeftLockMarkers, {20, 60, 20, 60})
        .Missiles(CrosserLeftMissiles, CrosserLeftSalvoCounters, 1, true);

// CrosserRight
void HitCrosserRight(int slot) { HitEnemySlot(CrosserRightPool, slot); }
const ShotPoolRow kCrosserRightShots[] = {
    ResetRow(kCrosserRightAimedStream1),
    ResetRow(kCrosserRightAimedStream2),
    ResetRow(kCrosserRightAimedStream3),
    ResetRow(kCrosserRightDropShot1),
    ResetRow(kCrosserRightDropShot2),
    ResetRow(kCrosserRightDropShot3),
    ResetRow(kCrosserRightAimedFan1),
};
const KindInfo kCrosserRightInfo =
    Kind("CrosserRight", CrosserRightPool, HitCrosserRight, kParkedBelow, ShotsOf(kCrosserRightShots),
         {{-60, -60, -60}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {150, 50, 50}, {}, 0})
        .Lockable(CrosserRightLockMarkers, {20, 60, 20, 60})
        .Missiles(CrosserRightMissiles, CrosserRightSalvoCounters, -1, false);

// SweeperLeft
void HitSweeperLeft(int slot) { HitEnemySlot(SweeperLeftPool, slot); }
const ShotPoolRow kSweeperLeftShots[] = {
    ResetRow(kSweeperLeftAimedShot1), ResetRow(kSweeperLeftAimedStream1), ResetRow(kSweeperLeftAimedStream2),
    ResetRow(kSweeperLeftDropShot1),  ResetRow(kSweeperLeftDropShot2),    ResetRow(kSweeperLeftDropShot3),
};
const KindInfo kSweeperLeftInfo =
    Kind("SweeperLeft", SweeperLeftPool, HitSweeperLeft, kParkedBelow, ShotsOf(kSweeperLeftShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {200, 50, 50}, {}, 0})
        .Lockable(SweeperLeftLockMarkers, {20, 60, 0, 60})
        .Missiles(SweeperLeftMissiles, SweeperLeftSalvoCounters, 1, false);

// SweeperRight
void HitSweeperRight(int slot) { HitEnemySlot(SweeperRightPool, slot); }
const ShotPoolRow kSweeperRightShots[] = {
    ResetRow(kSweeperRightAimedShot1), ResetRow(kSweeperRightAimedStream1), ResetRow(kSweeperRightAimedStream2),
    ResetRow(kSweeperRightDropShot1),  ResetRow(kSweeperRightDropShot2),    ResetRow(kSweeperRightDropShot3),
};
const KindInfo kSweeperRightInfo =
    Kind("SweeperRight", SweeperRightPool, HitSweeperRight, kParkedBelow, ShotsOf(kSweeperRightShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {200, 50, 50}, {}, 0})
        .Lockable(SweeperRightLockMarkers, {20, 60, 0, 60})
        .Missiles(SweeperRightMissiles, SweeperRightSalvoCounters, -1, false);
