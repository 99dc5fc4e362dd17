/*
 * Builds the constant table of everything the player's projectiles can hit. Each enemy kind or
 * boss gets a hit box, and each pool or boss gets one row pairing its box with the storage to test
 * and the function to call on a hit. Box offsets are added to the target's truncated position, so
 * one box serves every slot of a pool and several kinds can share one. Pooled, Single, Contact and
 * Boss fill a row's fields by position. They differ only in rule, slot count and which callback
 * field they set, leaving the others null.
 */
#include "player/target_table.h"

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/bosses/boss5_state.h"
#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"

namespace {

// Columns: y threshold B / A / special; x range B, A, special; y range;
// points B / A / special; which of them skip the play-mode test; a bomb
// projectile's drain of boss hit points per second.
constexpr TargetBox kJetDropperBox = {{-45, -45, -45}, {{-40, 50}, {-60, 70}, {-20, 70}}, {-60, 50}, {100, 50, 50}, {}, 0};
// Example for pass A against a small riser at (100, 50), whose y is at least -30: shot x 60 to 160
// and shot y -10 to 110 hit; the special pass's x range starts at 0, so from 100.
constexpr TargetBox kRiserSmallBox = {{-30, -30, -30}, {{-40, 60}, {-40, 60}, {0, 60}}, {-60, 60}, {250, 250, 250}, {}, 0};
// The same as the small riser except that it reaches 20 px further right.
constexpr TargetBox kRiserLargeBox = {{-30, -30, -30}, {{-40, 80}, {-40, 80}, {0, 80}}, {-60, 60}, {250, 250, 250}, {}, 0};
// Shared by the left and right lane divers, so a change here affects both.
constexpr TargetBox kLaneDiverBox = {{-50, -50, -50}, {{-40, 40}, {-60, 60}, {-20, 60}}, {-60, 50}, {100, 50, 50}, {}, 0};
// Shared by five kinds (both trackers, the slow dropper, the jet carrier and the jet bomber).
constexpr TargetBox kMidShipBox = {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0};
constexpr TargetBox kCrosserBox = {{-60, -60, -60}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {150, 50, 50}, {}, 0};
constexpr TargetBox kSweeperBox = {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {200, 50, 50}, {}, 0};
// Special shots hit a gunship only once its y reaches 5, while pool shots hit it from -30.
constexpr TargetBox kGunshipBox = {{-30, -30, 5}, {{0, 140}, {0, 140}, {0, 180}}, {-60, 50}, {100, 50, 50}, {}, 0};
// Pass B pays only 20 points but skips the play-mode test; shared by six diver pools, including
// both diagonal squadrons.
constexpr TargetBox kDiverBox = {{-30, -30, -30}, {{0, 30}, {0, 30}, {0, 70}}, {-60, 50}, {20, 50, 50}, {1, 0, 0}, 0};
constexpr TargetBox kSquadronBox = {{-30, -30, -30}, {{0, 40}, {0, 40}, {0, 80}}, {-60, 50}, {100, 50, 50}, {}, 0};
// Differs from kSquadronBox only in its y threshold of -32; the right climb squadron keeps
// kSquadronBox.
constexpr TargetBox kClimbSquadronLeftBox = {{-32, -32, -32}, {{0, 40}, {0, 40}, {0, 80}}, {-60, 50}, {100, 50, 50}, {}, 0};
constexpr TargetBox kLockSquadronBox = {{-30, -30, -30}, {{0, 60}, {0, 60}, {0, 100}}, {-60, 50}, {250, 250, 250}, {}, 0};
// Never spawned; its pool shots take the narrower neighbour's range.
constexpr TargetBox kCruiserSpareBox = {{-30, -30, -30}, {{60, 80}, {60, 80}, {40, 80}}, {-60, 50}, {100, 50, 50}, {}, 0};
// Like the gunship, both cruiser boxes gate the special pass at y 5.
constexpr TargetBox kCruiserABox = {{-30, -30, 5}, {{60, 120}, {60, 120}, {40, 180}}, {-60, 50}, {100, 50, 50}, {}, 0};
constexpr TargetBox kCruiserBBox = {{-30, -30, 5}, {{60, 80}, {60, 80}, {40, 140}}, {-60, 50}, {100, 50, 50}, {}, 0};
constexpr TargetBox kBigShipBox = {{-30, -30, -30}, {{60, 80}, {60, 80}, {40, 140}}, {-60, 50}, {300, 300, 300}, {}, 0};
// The heavy hover ship's row uses the contact rule, so these 500 points are paid only on the
// contact that completes its count.
constexpr TargetBox kHeavyHoverBox = {{-30, -30, -30}, {{60, 180}, {60, 180}, {40, 240}}, {-60, 200}, {500, 500, 500}, {}, 0};
// Boss boxes gate at y 0 and carry a drain, unlike every enemy box; this narrow one serves Boss1,
// AltBoss2 and Boss3.
constexpr TargetBox kBossNarrowBox = {{0, 0, 0}, {{80, 300}, {80, 300}, {80, 340}}, {10, 200}, {100, 50, 50}, {}, 40};
constexpr TargetBox kBoss5Box = {{0, 0, 0}, {{80, 320}, {80, 320}, {80, 360}}, {10, 200}, {100, 50, 50}, {}, 40};
constexpr TargetBox kBoss4Box = {{0, 0, 0}, {{50, 270}, {50, 270}, {50, 310}}, {10, 200}, {100, 50, 50}, {}, 40};
// This box and Boss2's drain 35 rather than 40 and pay 250 for pass B.
constexpr TargetBox kAltBoss4Box = {{0, 0, 0}, {{50, 330}, {50, 330}, {50, 370}}, {10, 200}, {250, 50, 50}, {}, 35};
constexpr TargetBox kBoss2Box = {{0, 0, 0}, {{50, 390}, {50, 390}, {50, 430}}, {10, 200}, {250, 60, 60}, {}, 35};
constexpr TargetBox kAltBoss5Box = {{0, 0, 0}, {{50, 370}, {50, 370}, {50, 410}}, {10, 200}, {100, 50, 50}, {}, 40};

// N comes from the pool array itself, so the row's slot count always equals the pool's size.
template <int N>
constexpr TargetRow Pooled(EnemyRecord (&pool)[N], void (*hit)(int), const TargetBox& box) {
  return {kOrdinaryTarget, pool, N, hit, nullptr, nullptr, &box};
}
// Takes a one-slot pool and a hit function with no slot argument, stored in a different callback
// field from Pooled's.
constexpr TargetRow Single(EnemyRecord (&pool)[1], void (*hit)(), const TargetBox& box) {
  return {kOrdinaryTarget, pool, 1, nullptr, nullptr, hit, &box};
}
// As Single, but with the contact rule, which counts hits in the slot's hitCount before the hit
// function may run.
constexpr TargetRow Contact(EnemyRecord (&pool)[1], void (*hit)(), const TargetBox& box) {
  return {kContactTarget, pool, 1, nullptr, nullptr, hit, &box};
}
// No pool: the boss state goes in by address and the mark function takes the field that Single
// uses for its hit function.
constexpr TargetRow Boss(BossState& boss, void (*mark)(), const TargetBox& box) {
  return {kBossTarget, nullptr, 1, nullptr, &boss, mark, &box};
}

}  // namespace

// Enemy rows come first, then the boss rows in kBossResets' order, which a static_assert ties to
// kBosses.
const TargetRow kTargetRows[kTargetRowCount] = {
    Pooled(JetDropperPool, HitJetDropper, kJetDropperBox),
    Pooled(RiserSmallPool, HitRiserSmall, kRiserSmallBox),
    Pooled(RiserLargePool, HitRiserLarge, kRiserLargeBox),
    Pooled(LaneDiverLeftPool, HitLaneDiverLeft, kLaneDiverBox),
    Pooled(LaneDiverRightPool, HitLaneDiverRight, kLaneDiverBox),
    Pooled(TrackerAPool, HitTrackerA, kMidShipBox),
    Pooled(TrackerBPool, HitTrackerB, kMidShipBox),
    Pooled(SlowDropperPool, HitSlowDropper, kMidShipBox),
    Pooled(JetCarrierPool, HitJetCarrier, kMidShipBox),
    Pooled(CrosserLeftPool, HitCrosserLeft, kCrosserBox),
    Pooled(CrosserRightPool, HitCrosserRight, kCrosserBox),
    Pooled(JetBomberPool, HitJetBomber, kMidShipBox),
    Pooled(SweeperLeftPool, HitSweeperLeft, kSweeperBox),
    Pooled(SweeperRightPool, HitSweeperRight, kSweeperBox),
    Pooled(GunshipLeftPool, HitGunshipLeft, kGunshipBox),
    Pooled(GunshipRightPool, HitGunshipRight, kGunshipBox),
    Pooled(CornerDiverLeftPool, HitCornerDiverLeft, kDiverBox),
    Pooled(SideDiverLeftPool, HitSideDiverLeft, kDiverBox),
    Pooled(DiagonalSquadronLeftPool, HitDiagonalSquadronLeft, kDiverBox),
    Pooled(CornerDiverRightPool, HitCornerDiverRight, kDiverBox),
    Pooled(SideDiverRightPool, HitSideDiverRight, kDiverBox),
    Pooled(DiagonalSquadronRightPool, HitDiagonalSquadronRight, kDiverBox),
    Pooled(SquadronTopLeftPool, HitSquadronTopLeft, kSquadronBox),
    Pooled(SquadronTopRightPool, HitSquadronTopRight, kSquadronBox),
    Pooled(SquadronBottomLeftPool, HitSquadronBottomLeft, kSquadronBox),
    Pooled(SquadronBottomRightPool, HitSquadronBottomRight, kSquadronBox),
    Pooled(DipSquadronLeftPool, HitDipSquadronLeft, kSquadronBox),
    Pooled(DipSquadronRightPool, HitDipSquadronRight, kSquadronBox),
    Pooled(ClimbSquadronLeftPool, HitClimbSquadronLeft, kClimbSquadronLeftBox),
    Pooled(ClimbSquadronRightPool, HitClimbSquadronRight, kSquadronBox),
    Pooled(LockSquadronTopLeftPool, HitLockSquadronTopLeft, kLockSquadronBox),
    Pooled(LockSquadronTopRightPool, HitLockSquadronTopRight, kLockSquadronBox),
    Pooled(LockSquadronBottomLeftPool, HitLockSquadronBottomLeft, kLockSquadronBox),
    Pooled(LockSquadronBottomRightPool, HitLockSquadronBottomRight, kLockSquadronBox),
    Single(CruiserSparePool, HitCruiserSpare, kCruiserSpareBox),
    Single(CruiserAPool, HitCruiserA, kCruiserABox),
    Single(CruiserBPool, HitCruiserB, kCruiserBBox),
    Single(HoverShipLeftPool, HitHoverShipLeft, kBigShipBox),
    Single(HoverShipRightPool, HitHoverShipRight, kBigShipBox),
    Single(WhipShipLeftPool, HitWhipShipLeft, kBigShipBox),
    Single(WhipShipRightPool, HitWhipShipRight, kBigShipBox),
    Single(DiveShipLeftPool, HitDiveShipLeft, kBigShipBox),
    Single(DiveShipRightPool, HitDiveShipRight, kBigShipBox),
    Contact(HeavyHoverShipPool, HitHeavyHoverShip, kHeavyHoverBox),
    Boss(Boss1State, MarkBoss1Hit, kBossNarrowBox),
    Boss(AltBoss2State, MarkAltBoss2Hit, kBossNarrowBox),
    Boss(Boss5State, MarkBoss5Hit, kBoss5Box),
    Boss(Boss3State, MarkBoss3Hit, kBossNarrowBox),
    Boss(Boss4State, MarkBoss4Hit, kBoss4Box),
    Boss(AltBoss4State, MarkAltBoss4Hit, kAltBoss4Box),
    Boss(Boss2State, MarkBoss2Hit, kBoss2Box),
    Boss(AltBoss5State, MarkAltBoss5Hit, kAltBoss5Box),
};
