// The info rows and the lists that walk them.
#include <dlfcn.h>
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

// Each kind is named as its info row is (k<Kind>Info), and so as its pool,
// records and operations are: the name rules (NameLayers) and the weapons'
// check below look for kinds by these names.
TEST(InfoRows, EachKindIsNamedAsItsInfoRow) {
  for (const KindInfo* kind : kEnemyKinds) {
    Dl_info symbol{};
    ASSERT_NE(dladdr(kind, &symbol), 0) << kind->name;
    EXPECT_STREQ(symbol.dli_sname, (std::string("k") + kind->name + "Info").c_str());
  }
}

// Whether the program has `void name(args)`; `args` as mangled ("v": none).
bool Defines(const std::string& name, const char* args) {
  const std::string mangled = "_Z" + std::to_string(name.size()) + name + args;
  return dlsym(RTLD_DEFAULT, mangled.c_str()) != nullptr;
}

// The weapons walk a kind's laser and missile storage by its own size: a
// binding at a kind whose row gives it none would fly nothing. Every kind
// whose lasers or missiles the stages bind (stages/kind_weapons/, by the
// names the bindings take) has the storage, and every kind with the storage
// has its moves bound.
TEST(InfoRows, TheWeaponsBoundAtEachKindHaveTheirStorage) {
  struct Binding {
    const char* name;  // <name><Kind>
    const char* args;
    bool lasers;  // or missiles
  } bindings[] = {
      {"MoveHomingLaserAt", "v", true}, {"ArmHomingLaserAt", "v", true},    {"DrawHomingLaserAt", "v", true},
      {"MoveMissilesAt", "v", false},   {"FireMissileSalvoAt", "v", false}, {"DrawMissilesAt", "v", false},
      {"ArmMissileAt", "ii", false},
  };
  for (const KindInfo* kind : kEnemyKinds) {
    const bool lasers = kind->lasers.count > 0, missiles = kind->missiles.targets > 0;
    for (const Binding& b : bindings) {
      const std::string binding = b.name + std::string(kind->name);
      if (!Defines(binding, b.args)) continue;
      EXPECT_TRUE(b.lasers ? lasers : missiles)
          << "the row of " << kind->name << " has no " << (b.lasers ? "lasers" : "missiles") << " for " << binding
          << (b.lasers ? ": .SwingingLasers(...) or .StraightLasers(...) after .Lockable(...)"
                       : ": .Missiles(...) after .Lockable(...)");
    }
    EXPECT_TRUE(!lasers || Defines("MoveHomingLaserAt" + std::string(kind->name), "v"))
        << kind->name << " has lasers and no MoveHomingLaserAt" << kind->name;
    EXPECT_TRUE(!missiles || Defines("MoveMissilesAt" + std::string(kind->name), "v"))
        << kind->name << " has missiles and no MoveMissilesAt" << kind->name;
  }
}

}  // namespace
