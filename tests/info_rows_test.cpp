// The info rows and the lists that walk them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enemies/boss_info.h"
#include "enemies/kind_info.h"

namespace {

TEST(InfoRows, EveryKindAndBossIsListedOnce) {
  std::set<std::string> kinds, bosses;
  for (const KindInfo* kind : kEnemyKinds) kinds.insert(kind->name);
  for (const BossInfo* boss : kBosses) bosses.insert(boss->name);
  EXPECT_EQ(kinds.size(), static_cast<size_t>(kEnemyKindCount));
  EXPECT_EQ(bosses.size(), static_cast<size_t>(kBossCount));
}

TEST(InfoRows, EachKindRowIsWhole) {
  // A list one row short of its count ends in a null.
  for (const KindInfo* kind : kEnemyKinds) ASSERT_NE(kind, nullptr);
  for (const BossInfo* boss : kBosses) ASSERT_NE(boss, nullptr);
  for (const KindInfo* kind : kEnemyKinds) {
    SCOPED_TRACE(kind->name);
    EXPECT_NE(kind->pool, nullptr);
    EXPECT_TRUE((kind->hitSlot != nullptr) != (kind->hit != nullptr));
    EXPECT_TRUE(kind->parkedY == kParkedBelow || kind->parkedY == kParkedAbove);
    // Marker k belongs to slot k; the homing weapons fly at the sights.
    if (kind->lockOn == LockOn::kByTheArea) {
      EXPECT_EQ(kind->markerCount, kind->slots);
    }
    if (kind->lasers.records || kind->missiles.salvos) {
      EXPECT_EQ(kind->lockOn, LockOn::kByTheArea);
    }
    if (kind->missiles.salvos) {
      EXPECT_GE(kind->slots, kMissileTargets);
    }
    for (int r = 0; r < kind->shots.count; ++r) EXPECT_GT(kind->shots.rows[r].count, 0);
  }
}

}  // namespace
