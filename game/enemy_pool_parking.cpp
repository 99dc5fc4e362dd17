/*
 * Parks every enemy pool at the start of a stage by walking a table of rows, one per pool. Each
 * row holds the pool's first record, its count and its parked y. ParkEnemyPools clears every
 * record and then sets it to kParkedX and the row's y.
 */
#include "game/enemy_pool_parking.h"

#include <cstddef>

#include "enemies/enemy_pools.h"
#include "game/shot_parking.h"

namespace {

struct EnemyPoolRow {
  EnemyRecord* first;
  int count;
  float parkedY;
};

// The parked y for the rows that name it: carriers, bombers and the squadrons.
constexpr float kHighY = -500.0f;

// N is deduced from the pool array, so count always equals the pool's size. A row that gives no y
// uses kParkedY.
template <std::size_t N>
constexpr EnemyPoolRow Row(EnemyRecord (&pool)[N], float parkedY = kParkedY) {
  return {&pool[0], static_cast<int>(N), parkedY};
}

const EnemyPoolRow kEnemyPools[] = {
    Row(JetDropperPool),           Row(RiserSmallPool),
    Row(RiserLargePool),           Row(LaneDiverLeftPool),
    Row(LaneDiverRightPool),       Row(TrackerAPool),
    Row(TrackerBPool),             Row(SlowDropperPool),
    Row(JetCarrierPool, kHighY),   Row(CrosserLeftPool),
    Row(CrosserRightPool),         Row(JetBomberPool, kHighY),
    Row(SweeperLeftPool),          Row(SweeperRightPool),
    Row(GunshipLeftPool),          Row(GunshipRightPool),
    Row(CornerDiverLeftPool),      Row(SideDiverLeftPool),
    Row(DiagonalSquadronLeftPool), Row(CornerDiverRightPool),
    Row(SideDiverRightPool),       Row(DiagonalSquadronRightPool),
    Row(SquadronTopLeftPool, kHighY),        Row(SquadronTopRightPool, kHighY),
    Row(SquadronBottomLeftPool, kHighY),     Row(SquadronBottomRightPool, kHighY),
    Row(DipSquadronLeftPool, kHighY),        Row(DipSquadronRightPool, kHighY),
    Row(ClimbSquadronLeftPool, kHighY),      Row(ClimbSquadronRightPool, kHighY),
    Row(LockSquadronTopLeftPool, kHighY),    Row(LockSquadronTopRightPool, kHighY),
    Row(LockSquadronBottomLeftPool, kHighY), Row(LockSquadronBottomRightPool, kHighY),
    Row(CruiserSparePool),         Row(CruiserAPool),
    Row(CruiserBPool),             Row(HoverShipLeftPool),
    Row(HoverShipRightPool),       Row(WhipShipLeftPool),
    Row(WhipShipRightPool),        Row(DiveShipLeftPool),
    Row(DiveShipRightPool),        Row(HeavyHoverShipPool),
};

}  // namespace

void ParkEnemyPools() {
  for (const EnemyPoolRow& row : kEnemyPools) {
    for (int i = 0; i < row.count; ++i) {
      // The whole record is value-initialized first, so no field keeps a value from the previous
      // stage before x and y are set.
      row.first[i] = {};
      row.first[i].x = kParkedX;
      row.first[i].y = row.parkedY;
    }
  }
}
