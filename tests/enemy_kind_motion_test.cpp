// The enemy kinds' Spawn, Move and Schedule: entry values in the generator's
// draw order and the fields left alone, flight, steering, leave bounds with
// their park points and lock sights, the state after a stage reset, and the
// diagonal squadrons' entry schedule.
#include <functional>

#include "engine/random.h"
#include "game/stage_reset.h"
#include "tests/enemy_kind_fixture.h"

namespace {

using kindtest::EnemyKindTest;
using kindtest::KindNamed;
using kindtest::Kinds;
using kindtest::PutShip;

using EnemyKindMotion = EnemyKindTest;

constexpr float kUnwritten = 12345;

struct Entry {
  float x, y, vx, vy;
};

// The marker arrays of every lockable kind, each marker set to (7, 8) locked.
void MarkAllSights() {
  for (LockMarkerRecord* sights :
       {RiserSmallLockMarkers, RiserLargeLockMarkers, CrosserLeftLockMarkers, CrosserRightLockMarkers,
        SweeperLeftLockMarkers, SweeperRightLockMarkers, CornerDiverLeftLockMarkers, CornerDiverRightLockMarkers}) {
    for (int k = 0; k < kEnemyLockMarkers; ++k) sights[k] = {7, 8, 1, 0};
  }
}

// Spawn draws from the generator slot by slot, in the order x, y, vx, vy; it
// arms the slot and clears dying and the explosion cell, and animFrame unless
// that is the entry timer; it never writes explosionPass, nor the speeds a
// kind does not use. The risers and divers also unlock their sight.
TEST_F(EnemyKindMotion, SpawnDrawsEachKindsEntryValuesInOrderAndLeavesTheRestAlone) {
  constexpr float U = kUnwritten;
  struct Case {
    const char* kind;
    int draws;  // per slot
    std::function<Entry(const int*)> entry;
    LockMarkerRecord* sights = nullptr;  // unlocked by Spawn; null: none
    int restY = 0;
  } cases[] = {
      {"JetDropper", 2,
       [](const int* r) {
         return Entry{30.0f + r[0] % 310, -80, U, 70.0f + r[1] % 60};
       }},
      {"SlowDropper", 2,
       [](const int* r) {
         return Entry{float(r[0] % 360), -80, U, 40.0f + r[1] % 80};
       }},
      {"JetCarrier", 2,
       [](const int* r) {
         return Entry{float(r[0] % 360), -80, U, 50.0f + r[1] % 60};
       }},
      {"JetBomber", 2,
       [](const int* r) {
         return Entry{r[0] % 400 - 20.0f, -100, U, 52.0f + r[1] % 68};
       }},
      {"TrackerA", 3,
       [](const int* r) {
         return Entry{float(r[0] % 360), -80, float(r[1] % 10), 120.0f + r[2] % 80};
       }},
      {"TrackerB", 3,
       [](const int* r) {
         return Entry{float(r[0] % 360), -80, float(r[1] % 10), 140.0f + r[2] % 80};
       }},
      {"LaneDiverLeft", 2,
       [](const int* r) {
         return Entry{40, -60, float(r[0] % 10), 60.0f + r[1] % 180};
       }},
      {"LaneDiverRight", 2,
       [](const int* r) {
         return Entry{340, -60, float(r[0] % 10), 60.0f + r[1] % 180};
       }},
      {"RiserSmall", 2,
       [](const int* r) {
         return Entry{float(r[0] % 360), 480, 0, -(120.0f + r[1] % 100)};
       },
       RiserSmallLockMarkers, 500},
      {"RiserLarge", 2,
       [](const int* r) {
         return Entry{float(r[0] % 340), 480, 0, -(120.0f + r[1] % 80)};
       },
       RiserLargeLockMarkers, 0},
      {"CrosserLeft", 3,
       [](const int* r) {
         return Entry{-90, float(r[0] % 100), 100.0f - r[1] % 50, 90.0f - r[2] % 50};
       }},
      {"CrosserRight", 3,
       [](const int* r) {
         return Entry{440, float(r[0] % 100), 100.0f - r[1] % 50, 90.0f - r[2] % 50};
       }},
      {"SweeperLeft", 2,
       [](const int* r) {
         return Entry{-90, float(r[0] % 200), 50.0f + r[1] % 50, U};
       }},
      {"SweeperRight", 2,
       [](const int* r) {
         return Entry{440, float(r[0] % 200), 50.0f + r[1] % 50, U};
       }},
      {"DiagonalSquadronLeft", 0,
       [](const int*) {
         return Entry{-90, 20, 200, 200};
       }},
      {"DiagonalSquadronRight", 0,
       [](const int*) {
         return Entry{440, 20, -200, 200};
       }},
      {"CornerDiverLeft", 2,
       [](const int* r) {
         return Entry{-90, -90, 60.0f + r[0] % 70, 70.0f + r[1] % 70};
       },
       CornerDiverLeftLockMarkers, 0},
      {"CornerDiverRight", 2,
       [](const int* r) {
         return Entry{440, -90, 60.0f + r[0] % 70, 70.0f + r[1] % 70};
       },
       CornerDiverRightLockMarkers, 0},
      {"SideDiverLeft", 2,
       [](const int* r) {
         return Entry{-90, 60, 70.0f + r[0] % 80, 80.0f + r[1] % 80};
       },
       CornerDiverLeftLockMarkers, 0},
      {"SideDiverRight", 2,
       [](const int* r) {
         return Entry{440, 60, 70.0f + r[0] % 80, 80.0f + r[1] % 80};
       },
       CornerDiverRightLockMarkers, 0},
      {"GunshipLeft", 1,
       [](const int* r) {
         return Entry{-200, -160, U, 80.0f + r[0] % 80};
       }},
      {"GunshipRight", 1,
       [](const int* r) {
         return Entry{440, -160, U, 80.0f + r[0] % 80};
       }},
  };
  ASSERT_EQ(std::size(cases), Kinds().size());
  int r[16];
  SeedRand(4321);
  for (int& value : r) value = Rand();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const kindtest::KindCase& kind = KindNamed(c.kind);
    const bool scheduled = kind.spawnSlot != nullptr;
    for (int k = 0; k < kind.slots(); ++k) {
      EnemyRecord& ship = kind.pool()[k];
      ship = {};
      ship.x = ship.y = ship.vx = ship.vy = kUnwritten;
      ship.dying = 1;
      ship.explosionFrame = 4;
      ship.explosionPass = 1;
      ship.animFrame = 13;
    }
    MarkAllSights();
    SeedRand(4321);
    if (scheduled) {
      for (int k = 0; k < kind.slots(); ++k) kind.spawnSlot(k);
    } else {
      kind.spawn();
    }
    EXPECT_EQ(Rand(), r[c.draws * kind.slots()]);  // no more draws than that
    for (int k = 0; k < kind.slots(); ++k) {
      SCOPED_TRACE(k);
      const EnemyRecord& ship = kind.pool()[k];
      const Entry want = c.entry(r + c.draws * k);
      EXPECT_EQ(ship.x, want.x);
      EXPECT_EQ(ship.y, want.y);
      EXPECT_EQ(ship.vx, want.vx);
      EXPECT_EQ(ship.vy, want.vy);
      EXPECT_EQ(ship.alive, 1);
      EXPECT_EQ(ship.dying, 0);
      EXPECT_EQ(ship.explosionFrame, 0);
      EXPECT_EQ(ship.explosionPass, 1);
      EXPECT_EQ(ship.animFrame, scheduled ? 13 : 0);
      if (c.sights) {
        EXPECT_EQ(c.sights[k].x, 290);
        EXPECT_EQ(c.sights[k].y, c.restY);
        EXPECT_EQ(c.sights[k].locked, 0);
      }
    }
    // The crossers and sweepers leave their sights alone; the side divers
    // touch only the corner divers' first two.
    EXPECT_EQ(CrosserLeftLockMarkers[0].locked + SweeperRightLockMarkers[2].locked, 2);
    if (c.sights == CornerDiverLeftLockMarkers || c.sights == CornerDiverRightLockMarkers) {
      EXPECT_EQ(c.sights[2].locked, kind.slots() == 2 ? 1 : 0);
    }
  }
}

TEST_F(EnemyKindMotion, SpawnArmsOnlyFreeSlotsAndASlotSpawnOnlyAFreeOne) {
  SeedRand(99);
  const int r0 = Rand(), r1 = Rand(), r2 = Rand(), r3 = Rand(), r4 = Rand();
  SeedRand(99);
  EnemyRecord& middle = PutShip(KindNamed("JetDropper"), 1, 111, 222);
  SpawnJetDropper();
  EXPECT_EQ(JetDropperPool[0].x, 30.0f + r0 % 310);
  EXPECT_EQ(JetDropperPool[0].vy, 70.0f + r1 % 60);
  EXPECT_EQ(middle.x, 111);
  EXPECT_EQ(JetDropperPool[2].x, 30.0f + r2 % 310);
  EXPECT_EQ(JetDropperPool[2].vy, 70.0f + r3 % 60);
  // A full pool draws nothing.
  SpawnJetDropper();
  EXPECT_EQ(Rand(), r4);

  EnemyRecord& flying = PutShip(KindNamed("DiagonalSquadronLeft"), 3, 100, 200);
  SpawnDiagonalSquadronLeftSlot(3);
  EXPECT_EQ(flying.x, 100);
  SpawnDiagonalSquadronLeftSlot(5);  // outside the pool: nothing
  SpawnDiagonalSquadronLeftSlot(-1);
  EXPECT_EQ(DiagonalSquadronLeftPool[4].alive, 0);
}

// A quarter second a frame, every kind's slot 0 alive at (200, 300) with vx 10
// and vy 20; slot 1 free at the same place is neither moved nor taken off.
TEST_F(EnemyKindMotion, EachKindFliesByItsOwnRule) {
  struct Case {
    const char* kind;
    float x, y, vx;
  } cases[] = {
      {"JetDropper", 200, 305, 10},
      {"SlowDropper", 200, 305, 10},
      {"JetCarrier", 200, 305, 10},
      {"JetBomber", 200, 305, 10},
      {"TrackerA", 202.5f, 305, -50},  // past PlayerX 190: steers left
      {"TrackerB", 202.5f, 305, -55},
      {"LaneDiverLeft", 202.5f, 305, 10},
      {"LaneDiverRight", 197.5f, 305, 10},
      {"RiserSmall", 197.5f, 305, 10},  // x - vx·dt (vx is 0 in play)
      {"RiserLarge", 197.5f, 305, 10},
      {"CrosserLeft", 202.5f, 305, 10},
      {"CrosserRight", 197.5f, 305, 10},
      {"SweeperLeft", 202.5f, 300, 10},
      {"SweeperRight", 197.5f, 300, 10},
      {"DiagonalSquadronLeft", 202.5f, 305, 10},  // vx carries its sign
      {"DiagonalSquadronRight", 202.5f, 305, 10},
      {"CornerDiverLeft", 202.5f, 305, 10},
      {"CornerDiverRight", 197.5f, 305, 10},
      {"SideDiverLeft", 202.5f, 305, 10},
      {"SideDiverRight", 197.5f, 305, 10},
      {"GunshipLeft", 205, 305, 10},  // 45 degrees at vy
      {"GunshipRight", 195, 305, 10},
  };
  ASSERT_EQ(std::size(cases), Kinds().size());
  FrameSeconds = 0.25f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const kindtest::KindCase& kind = KindNamed(c.kind);
    EnemyRecord& ship = PutShip(kind, 0, 200, 300);
    ship.vx = 10;
    ship.vy = 20;
    EnemyRecord& free = kind.pool()[1 % kind.slots()];
    if (kind.slots() > 1) {
      free.x = 200;
      free.y = 300;
      free.vx = 10;
      free.vy = 20;
    }
    kind.move();
    EXPECT_EQ(ship.x, c.x);
    EXPECT_EQ(ship.y, c.y);
    EXPECT_EQ(ship.vx, c.vx);
    EXPECT_EQ(ship.alive, 1);
    if (kind.slots() > 1) {
      EXPECT_EQ(free.x, 200);
      EXPECT_EQ(free.y, 300);
    }
  }
}

// The trackers steer by the left edges: toward PlayerX at 50 (TrackerB 55)
// once moved, keeping vx when the edges are equal.
TEST_F(EnemyKindMotion, TrackersSteerTowardThePlayerAndKeepTheirSpeedWhenLevel) {
  struct Case {
    float x, vx;
    float wantX, wantVxA, wantVxB;
  } cases[] = {
      {100, 4, 101, 50, 55},     {300, 4, 301, -50, -55},       {186, 16, 190, 16, 16},
      {194, -16, 190, -16, -16}, {189.75f, 0, 189.75f, 50, 55}, {190, 0, 190, 0, 0},
  };
  FrameSeconds = 0.25f;
  PlayerX = 190;
  for (const char* name : {"TrackerA", "TrackerB"}) {
    const kindtest::KindCase& kind = KindNamed(name);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(c.x));
      EnemyRecord& ship = PutShip(kind, 2, c.x, 100);
      ship.vx = c.vx;
      ship.vy = 0;
      kind.move();
      EXPECT_EQ(ship.x, c.wantX);
      EXPECT_EQ(ship.vx, std::string(name) == "TrackerA" ? c.wantVxA : c.wantVxB);
    }
  }
}

// Strict bounds; the park point and the sight test of each leave rule.
TEST_F(EnemyKindMotion, ShipsLeaveBeyondTheirBoundsAndTheirSightsAreTestedByTheirOwnRule) {
  struct Case {
    const char* kind;
    float x, y;
    LockMarkerRecord* sights;  // slot 0's marker is sights[0]
    LockMarkerRecord sightBefore;
    bool stays;
    float parkX;
    LockMarkerRecord sightAfter;
  } cases[] = {
      {"JetDropper", 100, 600, nullptr, {}, true, 0, {}},
      {"JetDropper", 100, 600.5f, nullptr, {}, false, -500, {}},
      {"JetCarrier", -500, -500, nullptr, {}, true, 0, {}},  // the reset's spot: no side bound
      {"JetBomber", -80, 100, nullptr, {}, true, 0, {}},
      {"JetBomber", -80.5f, 100, nullptr, {}, false, -500, {}},
      {"GunshipLeft", 700, 100, nullptr, {}, true, 0, {}},  // no side bound at all
      {"GunshipRight", -350, 600.5f, nullptr, {}, false, -500, {}},
      {"DiagonalSquadronLeft", -90, 20, nullptr, {}, true, 0, {}},
      {"DiagonalSquadronRight", 440.5f, 20, nullptr, {}, false, -500, {}},
      {"DiagonalSquadronLeft", 100, -90.5f, nullptr, {}, false, -500, {}},
      {"RiserSmall", -80, -100, RiserSmallLockMarkers, {-500, 500, 1, 0}, true, 0, {-500, 500, 1, 0}},
      {"RiserSmall", -80.5f, 100, RiserSmallLockMarkers, {-500, 500, 1, 0}, false, 180, {190, 500, 0, 0}},
      {"RiserSmall", 100, 600.5f, RiserSmallLockMarkers, {-30, -70, 1, 0}, false, 180, {-30, -70, 1, 0}},
      {"RiserSmall", 440.5f, 100, RiserSmallLockMarkers, {440, 601, 1, 0}, false, 180, {190, 500, 0, 0}},
      {"RiserLarge", -100, -120, RiserLargeLockMarkers, {}, true, 0, {}},
      {"RiserLarge", 100, -120.5f, RiserLargeLockMarkers, {-31, 0, 1, 0}, false, 170, {190, 0, 0, 0}},
      {"CrosserLeft", -90, 100, CrosserLeftLockMarkers, {-500, 500, 1, 0}, true, 0, {-500, 500, 1, 0}},
      // Below: taken off without the sight test.
      {"CrosserLeft", 100, 600.5f, CrosserLeftLockMarkers, {-500, 500, 1, 0}, false, 180, {-500, 500, 1, 0}},
      // Sideways: x only, from -70.
      {"CrosserRight", 440.5f, 100, CrosserRightLockMarkers, {-70, 900, 1, 0}, false, 180, {-70, 900, 1, 0}},
      {"CrosserRight", -90.5f, 100, CrosserRightLockMarkers, {-71, 0, 1, 0}, false, 180, {190, 0, 0, 0}},
      {"SweeperLeft", 440.5f, 100, SweeperLeftLockMarkers, {441, 3, 1, 0}, false, 180, {190, 0, 0, 0}},
      {"SweeperRight", 100, 600.5f, SweeperRightLockMarkers, {441, 3, 1, 0}, false, 180, {441, 3, 1, 0}},
      {"CornerDiverLeft", -90, -90, CornerDiverLeftLockMarkers, {}, true, 0, {}},
      {"CornerDiverLeft", -90, -90.5f, CornerDiverLeftLockMarkers, {-500, 500, 1, 0}, false, 175, {190, 0, 0, 0}},
      {"SideDiverRight", 440.5f, 100, CornerDiverRightLockMarkers, {-500, 500, 1, 0}, false, 175, {190, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    const kindtest::KindCase& kind = KindNamed(c.kind);
    EnemyRecord& ship = PutShip(kind, 0, c.x, c.y);
    if (c.sights) c.sights[0] = c.sightBefore;
    kind.move();
    EXPECT_EQ(ship.alive, c.stays ? 1 : 0);
    EXPECT_EQ(ship.x, c.stays ? c.x : c.parkX);
    EXPECT_EQ(ship.y, c.stays ? c.y : 2550);
    if (c.sights) {
      EXPECT_EQ(c.sights[0].x, c.sightAfter.x);
      EXPECT_EQ(c.sights[0].y, c.sightAfter.y);
      EXPECT_EQ(c.sights[0].locked, c.sightAfter.locked);
    }
  }
}

// After the stage reset every slot is parked (x -500, y 2550, or y -500 for
// the jet carrier and bomber) and every sight at (-500, 500); the first Move
// takes the free slots off by each kind's own rule.
TEST_F(EnemyKindMotion, AfterAStageResetTheFirstMoveParksEachKindAndItsSightsByItsRule) {
  struct Case {
    const char* kind;
    float x, y;                          // every slot after the Move
    LockMarkerRecord* sights = nullptr;  // the kind's markers, slot k's at k
    int sightX = 0, sightY = 0;
  } cases[] = {
      {"JetDropper", -500, 2550},
      {"SlowDropper", -500, 2550},
      {"JetCarrier", -500, -500},
      {"JetBomber", -500, 2550},
      {"TrackerA", -500, 2550},
      {"TrackerB", -500, 2550},
      {"LaneDiverLeft", -500, 2550},
      {"LaneDiverRight", -500, 2550},
      {"RiserSmall", 180, 2550, RiserSmallLockMarkers, 190, 500},
      {"RiserLarge", 170, 2550, RiserLargeLockMarkers, 190, 0},
      {"CrosserLeft", 180, 2550, CrosserLeftLockMarkers, -500, 500},
      {"CrosserRight", 180, 2550, CrosserRightLockMarkers, -500, 500},
      {"SweeperLeft", 180, 2550, SweeperLeftLockMarkers, -500, 500},
      {"SweeperRight", 180, 2550, SweeperRightLockMarkers, -500, 500},
      {"DiagonalSquadronLeft", -500, 2550},
      {"DiagonalSquadronRight", -500, 2550},
      {"CornerDiverLeft", 175, 2550, CornerDiverLeftLockMarkers, 190, 0},
      {"CornerDiverRight", 175, 2550, CornerDiverRightLockMarkers, 190, 0},
      {"SideDiverLeft", 175, 2550, CornerDiverLeftLockMarkers, 190, 0},
      {"SideDiverRight", 175, 2550, CornerDiverRightLockMarkers, 190, 0},
      {"GunshipLeft", -500, 2550},
      {"GunshipRight", -500, 2550},
  };
  ASSERT_EQ(std::size(cases), Kinds().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const kindtest::KindCase& kind = KindNamed(c.kind);
    ResetStageObjects();
    kind.move();
    for (int k = 0; k < kind.slots(); ++k) {
      EXPECT_EQ(kind.pool()[k].alive, 0);
      EXPECT_EQ(kind.pool()[k].x, c.x);
      EXPECT_EQ(kind.pool()[k].y, c.y);
    }
    if (!c.sights) continue;
    for (int k = 0; k < kEnemyLockMarkers; ++k) {
      SCOPED_TRACE(k);
      // A side diver reaches only markers 0 and 1.
      const bool reached = k < kind.slots();
      EXPECT_EQ(c.sights[k].x, reached ? c.sightX : -500);
      EXPECT_EQ(c.sights[k].y, reached ? c.sightY : 500);
      EXPECT_EQ(c.sights[k].locked, 0);
    }
  }
}

// Slot k enters on call 100(k + 1) after the reset and every 501 calls after
// that (the timers wrap only past 500, so key 500 fires); a slot still alive at
// its key waits a whole cycle.
TEST_F(EnemyKindMotion, TheDiagonalSquadronsEnterOneShipEveryHundredCallsInACycleOf501) {
  for (const char* name : {"DiagonalSquadronLeft", "DiagonalSquadronRight"}) {
    SCOPED_TRACE(name);
    const kindtest::KindCase& kind = KindNamed(name);
    ResetStageObjects();
    std::vector<int> entries[5];
    for (int call = 1; call <= 1250; ++call) {
      kind.schedule();
      for (int k = 0; k < 5; ++k) {
        EnemyRecord& ship = kind.pool()[k];
        if (ship.alive == 0) continue;
        if (ship.y == 20) entries[k].push_back(call);  // just entered
        ship.y = 21;
        // Every ship leaves at once, but slot 1 stays past its second key.
        if (k != 1 || call > 701) ship.alive = 0;
      }
    }
    const std::vector<int> want[5] = {{100, 601, 1102}, {200, 1202}, {300, 801}, {400, 901}, {500, 1001}};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(entries[k], want[k]) << "slot " << k;
    EXPECT_EQ(kind.pool()[0].animFrame, 1250 % 501);
  }
}

}  // namespace
