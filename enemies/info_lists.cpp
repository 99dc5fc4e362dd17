/*
 * Lists every enemy kind's info row and every boss's row as constexpr pointer arrays, then checks
 * at compile time that each entry is set.
 */
#include "enemies/boss_info.h"
#include "enemies/kind_info.h"

// The rows are in the same order as the pool arrays. The stage reset draws its shot pools' random
// frames in this order, so moving a row changes which frames each pool gets.
constexpr const KindInfo* kEnemyKinds[kEnemyKindCount] = {
    &kJetDropperInfo,
    &kRiserSmallInfo,
    &kRiserLargeInfo,
    &kLaneDiverLeftInfo,
    &kLaneDiverRightInfo,
    &kTrackerAInfo,
    &kTrackerBInfo,
    &kSlowDropperInfo,
    &kJetCarrierInfo,
    &kCrosserLeftInfo,
    &kCrosserRightInfo,
    &kJetBomberInfo,
    &kSweeperLeftInfo,
    &kSweeperRightInfo,
    &kGunshipLeftInfo,
    &kGunshipRightInfo,
    &kCornerDiverLeftInfo,
    &kSideDiverLeftInfo,
    &kDiagonalSquadronLeftInfo,
    &kCornerDiverRightInfo,
    &kSideDiverRightInfo,
    &kDiagonalSquadronRightInfo,
    &kSquadronTopLeftInfo,
    &kSquadronTopRightInfo,
    &kSquadronBottomLeftInfo,
    &kSquadronBottomRightInfo,
    &kDipSquadronLeftInfo,
    &kDipSquadronRightInfo,
    &kClimbSquadronLeftInfo,
    &kClimbSquadronRightInfo,
    &kLockSquadronTopLeftInfo,
    &kLockSquadronTopRightInfo,
    &kLockSquadronBottomLeftInfo,
    &kLockSquadronBottomRightInfo,
    &kCruiserSpareInfo,
    &kCruiserAInfo,
    &kCruiserBInfo,
    &kHoverShipLeftInfo,
    &kHoverShipRightInfo,
    &kWhipShipLeftInfo,
    &kWhipShipRightInfo,
    &kDiveShipLeftInfo,
    &kDiveShipRightInfo,
    &kHeavyHoverShipInfo,
};

// Walked in the order written, which does not follow the numbering in the names.
constexpr const BossInfo* kBosses[kBossCount] = {&kBoss1Info, &kAltBoss2Info, &kBoss5Info, &kBoss3Info,
                                                 &kBoss4Info, &kAltBoss4Info, &kBoss2Info, &kAltBoss5Info};

namespace {

// Each list fills its declared count: a row left out would leave a null at the end.
template <class Row, int N>
constexpr bool EveryRowSet(const Row* const (&rows)[N]) {
  // A null anywhere fails the check, not only a trailing one, and the loop runs entirely at
  // compile time.
  for (const Row* row : rows)
    if (!row) return false;
  return true;
}
static_assert(EveryRowSet(kEnemyKinds), "kEnemyKindCount rows, one per kind");
static_assert(EveryRowSet(kBosses), "kBossCount rows, one per boss");

}  // namespace
