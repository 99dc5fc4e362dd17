/*
 * Hits the enemy pools and the bosses through the kinds' tables and checks that each hit marks
 * only its own slot or boss. Repeated hits and slot numbers outside a pool must change nothing.
 * RestoreProgramStartState runs before each case so earlier marks don't carry over.
 */
#include "enemies/enemy_hits.h"

#include <gtest/gtest.h>

#include "enemies/enemy_pools.h"
#include "player/target_table.h"
#include "tests/headless_fixture.h"

namespace {

using EnemyHitsTest = HeadlessTest;

// Sums the dying flags over every slot of every kind, so a stray mark in any pool shows up.
int DyingSlots() {
  int dying = 0;
  for (const KindInfo* kind : kEnemyKinds)
    for (int slot = 0; slot < kind->slots; ++slot) dying += kind->pool[slot].dying;
  return dying;
}

TEST_F(EnemyHitsTest, EachHitMarksOnlyItsOwnSlot) {
  for (const KindInfo* kind : kEnemyKinds) {
    SCOPED_TRACE(kind->name);
    for (int slot = 0; slot < kind->slots; ++slot) {
      RestoreProgramStartState();
      // Kinds without a per-slot hit are hit through hit() and are expected to mark the slot being
      // checked.
      if (kind->hitSlot) kind->hitSlot(slot);
      else kind->hit();
      EXPECT_EQ(kind->pool[slot].dying, 1);
      EXPECT_EQ(kind->pool[slot].alive, 0);
      EXPECT_EQ(DyingSlots(), 1);
      // A second hit on a dying slot changes nothing.
      if (kind->hitSlot) kind->hitSlot(slot);
      EXPECT_EQ(DyingSlots(), 1);
    }
  }
}

TEST_F(EnemyHitsTest, ASlotOutsideThePoolIsIgnored) {
  // Only side diver slot 0 and squadron slot 3 land inside their pools; every gunship slot here is
  // rejected, giving 2 dying in all.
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

// A mark sets the flag but leaves hitPoints for the caller to reduce.
TEST_F(EnemyHitsTest, EachBossMarkSetsOnlyItsOwnFlag) {
  for (const BossInfo* boss : kBosses) {
    SCOPED_TRACE(boss->name);
    RestoreProgramStartState();
    float hitPoints = boss->state->hitPoints;
    boss->mark();
    EXPECT_EQ(boss->state->hitFlag, 1);
    EXPECT_EQ(boss->state->hitPoints, hitPoints);
    int flags = 0;
    for (const BossInfo* other : kBosses) flags += other->state->hitFlag;
    EXPECT_EQ(flags, 1);
  }
}

}  // namespace
