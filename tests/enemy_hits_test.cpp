#include <gtest/gtest.h>

#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "player/target_table.h"
#include "tests/headless_fixture.h"

namespace {

using EnemyHitsTest = HeadlessTest;

int DyingSlots() {
  int dying = 0;
  for (const TargetRow& row : kTargetRows)
    for (int slot = 0; row.pool && slot < row.slots; ++slot) dying += row.pool[slot].dying;
  return dying;
}

TEST_F(EnemyHitsTest, EachHitMarksOnlyItsOwnSlot) {
  for (const TargetRow& row : kTargetRows) {
    if (!row.pool) continue;
    for (int slot = 0; slot < row.slots; ++slot) {
      RestoreProgramStartState();
      if (row.hitSlot)
        row.hitSlot(slot);
      else
        row.hit();
      EXPECT_EQ(row.pool[slot].dying, 1);
      EXPECT_EQ(row.pool[slot].alive, 0);
      EXPECT_EQ(DyingSlots(), 1);
      // A second hit on a dying slot changes nothing.
      if (row.hitSlot) row.hitSlot(slot);
      EXPECT_EQ(DyingSlots(), 1);
    }
  }
}

TEST_F(EnemyHitsTest, ASlotOutsideThePoolIsIgnored) {
  for (int slot : {-1, 1, 3, 5, 1000}) {
    HitGunshipLeft(slot);
    HitSideDiverRight(slot + 1);
    HitDiagonalSquadronLeft(slot + 4);
  }
  EXPECT_EQ(GunshipLeftPool[0].dying, 0);
  EXPECT_EQ(SideDiverRightPool[0].dying + SideDiverRightPool[1].dying, 1);  // slot 0 only
  EXPECT_EQ(DiagonalSquadronLeftPool[3].dying, 1);
  EXPECT_EQ(DyingSlots(), 2);
}

TEST_F(EnemyHitsTest, EachBossMarkSetsOnlyItsOwnFlag) {
  for (const TargetRow& row : kTargetRows) {
    if (!row.boss) continue;
    RestoreProgramStartState();
    float hitPoints = row.boss->hitPoints;
    row.hit();
    EXPECT_EQ(row.boss->hitFlag, 1);
    EXPECT_EQ(row.boss->hitPoints, hitPoints);
    int flags = 0;
    for (const TargetRow& other : kTargetRows)
      if (other.boss) flags += other.boss->hitFlag;
    EXPECT_EQ(flags, 1);
  }
}

}  // namespace
