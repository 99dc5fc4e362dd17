// The player's shots' target table, row by row in its test order: every
// row's slots, the height from which a slot is tested, its boxes per shot
// pool and what a hit pays, probed through ProcessPlayerShots. The values are
// typed here as the game describes them, not read from the info rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/bosses/boss5_state.h"
#include "enemies/enemy_pools.h"
#include "player/shot_collision.h"
#include "player/shots.h"
#include "tests/player_fixture.h"

namespace {

struct Range {
  int lo, hi;
};

// One line of the table: rows that share it differ only in their pool.
struct Box {
  float visibleFrom, visibleFromSpecial;
  Range b, a, special, y;  // x ranges per pool, then the y range of all three
  int pointsB, pointsA, pointsSpecial;
};

// The horizontal ranges of pools B and A are left open for the spare cruiser.
constexpr Range kOpen = {1, 0};

struct TargetCase {
  const char* name;
  EnemyRecord* pool;  // null for a boss
  int poolSize;
  int slots;  // as the table gives them; 1 for a boss
  BossState* boss;
  Box box;
};

template <std::size_t N>
TargetCase Kind(const char* name, EnemyRecord (&pool)[N], int slots, const Box& box) {
  return {name, pool, static_cast<int>(N), slots, nullptr, box};
}
TargetCase Boss(const char* name, BossState& state, const Box& box) { return {name, nullptr, 1, 1, &state, box}; }

const Box kJetDropperBox = {-45, -45, {-40, 50}, {-60, 70}, {-20, 70}, {-60, 50}, 100, 50, 50};
const Box kRiserSmallBox = {-30, -30, {-40, 60}, {-40, 60}, {0, 60}, {-60, 60}, 250, 250, 250};
const Box kRiserLargeBox = {-30, -30, {-40, 80}, {-40, 80}, {0, 80}, {-60, 60}, 250, 250, 250};
const Box kLaneDiverBox = {-50, -50, {-40, 40}, {-60, 60}, {-20, 60}, {-60, 50}, 100, 50, 50};
const Box kFallingBox = {-30, -30, {-40, 60}, {-60, 80}, {-20, 80}, {-60, 50}, 100, 50, 50};
const Box kCrosserBox = {-60, -60, {-40, 60}, {-60, 80}, {-20, 80}, {-60, 50}, 150, 50, 50};
const Box kSweeperBox = {-30, -30, {-40, 60}, {-60, 80}, {-20, 80}, {-60, 50}, 200, 50, 50};
const Box kGunshipBox = {-30, 5, {0, 140}, {0, 140}, {0, 180}, {-60, 50}, 100, 50, 50};
const Box kDiverBox = {-30, -30, {0, 30}, {0, 30}, {0, 70}, {-60, 50}, 20, 50, 50};
const Box kSquadronBox = {-30, -30, {0, 40}, {0, 40}, {0, 80}, {-60, 50}, 100, 50, 50};
const Box kClimbLeftBox = {-32, -32, {0, 40}, {0, 40}, {0, 80}, {-60, 50}, 100, 50, 50};
const Box kLockSquadronBox = {-30, -30, {0, 60}, {0, 60}, {0, 100}, {-60, 50}, 250, 250, 250};
const Box kCruiserSpareBox = {-30, -30, kOpen, kOpen, {40, 80}, {-60, 50}, 100, 50, 50};
const Box kCruiserABox = {-30, 5, {60, 120}, {60, 120}, {40, 180}, {-60, 50}, 100, 50, 50};
const Box kCruiserBBox = {-30, 5, {60, 80}, {60, 80}, {40, 140}, {-60, 50}, 100, 50, 50};
const Box kSingleShipBox = {-30, -30, {60, 80}, {60, 80}, {40, 140}, {-60, 50}, 300, 300, 300};
const Box kHeavyHoverBox = {-30, -30, {60, 180}, {60, 180}, {40, 240}, {-60, 200}, 500, 500, 500};
const Box kBoss1Box = {0, 0, {80, 300}, {80, 300}, {80, 340}, {10, 200}, 100, 50, 50};
const Box kBoss5Box = {0, 0, {80, 320}, {80, 320}, {80, 360}, {10, 200}, 100, 50, 50};
const Box kBoss4Box = {0, 0, {50, 270}, {50, 270}, {50, 310}, {10, 200}, 100, 50, 50};
const Box kAltBoss4Box = {0, 0, {50, 330}, {50, 330}, {50, 370}, {10, 200}, 250, 50, 50};
const Box kBoss2Box = {0, 0, {50, 390}, {50, 390}, {50, 430}, {10, 200}, 250, 60, 60};
const Box kAltBoss5Box = {0, 0, {50, 370}, {50, 370}, {50, 410}, {10, 200}, 100, 50, 50};

// The 52 rows in test order: 44 kinds, then 8 bosses; 144 slots in all.
const std::vector<TargetCase>& TargetTable() {
  static const std::vector<TargetCase> rows = {
      Kind("JetDropper", JetDropperPool, 3, kJetDropperBox),
      Kind("RiserSmall", RiserSmallPool, 3, kRiserSmallBox),
      Kind("RiserLarge", RiserLargePool, 3, kRiserLargeBox),
      Kind("LaneDiverLeft", LaneDiverLeftPool, 4, kLaneDiverBox),
      Kind("LaneDiverRight", LaneDiverRightPool, 4, kLaneDiverBox),
      Kind("TrackerA", TrackerAPool, 3, kFallingBox),
      Kind("TrackerB", TrackerBPool, 3, kFallingBox),
      Kind("SlowDropper", SlowDropperPool, 3, kFallingBox),
      Kind("JetCarrier", JetCarrierPool, 3, kFallingBox),
      Kind("CrosserLeft", CrosserLeftPool, 3, kCrosserBox),
      Kind("CrosserRight", CrosserRightPool, 3, kCrosserBox),
      Kind("JetBomber", JetBomberPool, 3, kFallingBox),
      Kind("SweeperLeft", SweeperLeftPool, 3, kSweeperBox),
      Kind("SweeperRight", SweeperRightPool, 3, kSweeperBox),
      Kind("GunshipLeft", GunshipLeftPool, 1, kGunshipBox),
      Kind("GunshipRight", GunshipRightPool, 1, kGunshipBox),
      Kind("CornerDiverLeft", CornerDiverLeftPool, 3, kDiverBox),
      Kind("SideDiverLeft", SideDiverLeftPool, 2, kDiverBox),
      Kind("DiagonalSquadronLeft", DiagonalSquadronLeftPool, 5, kDiverBox),
      Kind("CornerDiverRight", CornerDiverRightPool, 3, kDiverBox),
      Kind("SideDiverRight", SideDiverRightPool, 2, kDiverBox),
      Kind("DiagonalSquadronRight", DiagonalSquadronRightPool, 5, kDiverBox),
      Kind("SquadronTopLeft", SquadronTopLeftPool, 5, kSquadronBox),
      Kind("SquadronTopRight", SquadronTopRightPool, 5, kSquadronBox),
      Kind("SquadronBottomLeft", SquadronBottomLeftPool, 5, kSquadronBox),
      Kind("SquadronBottomRight", SquadronBottomRightPool, 5, kSquadronBox),
      Kind("DipSquadronLeft", DipSquadronLeftPool, 5, kSquadronBox),
      Kind("DipSquadronRight", DipSquadronRightPool, 5, kSquadronBox),
      Kind("ClimbSquadronLeft", ClimbSquadronLeftPool, 5, kClimbLeftBox),
      Kind("ClimbSquadronRight", ClimbSquadronRightPool, 5, kSquadronBox),
      Kind("LockSquadronTopLeft", LockSquadronTopLeftPool, 5, kLockSquadronBox),
      Kind("LockSquadronTopRight", LockSquadronTopRightPool, 5, kLockSquadronBox),
      Kind("LockSquadronBottomLeft", LockSquadronBottomLeftPool, 5, kLockSquadronBox),
      Kind("LockSquadronBottomRight", LockSquadronBottomRightPool, 5, kLockSquadronBox),
      Kind("CruiserSpare", CruiserSparePool, 1, kCruiserSpareBox),
      Kind("CruiserA", CruiserAPool, 1, kCruiserABox),
      Kind("CruiserB", CruiserBPool, 1, kCruiserBBox),
      Kind("HoverShipLeft", HoverShipLeftPool, 1, kSingleShipBox),
      Kind("HoverShipRight", HoverShipRightPool, 1, kSingleShipBox),
      Kind("WhipShipLeft", WhipShipLeftPool, 1, kSingleShipBox),
      Kind("WhipShipRight", WhipShipRightPool, 1, kSingleShipBox),
      Kind("DiveShipLeft", DiveShipLeftPool, 1, kSingleShipBox),
      Kind("DiveShipRight", DiveShipRightPool, 1, kSingleShipBox),
      Kind("HeavyHoverShip", HeavyHoverShipPool, 1, kHeavyHoverBox),
      Boss("Boss1", Boss1State, kBoss1Box),
      Boss("AltBoss2", AltBoss2State, kBoss1Box),
      Boss("Boss5", Boss5State, kBoss5Box),
      Boss("Boss3", Boss3State, kBoss1Box),
      Boss("Boss4", Boss4State, kBoss4Box),
      Boss("AltBoss4", AltBoss4State, kAltBoss4Box),
      Boss("Boss2", Boss2State, kBoss2Box),
      Boss("AltBoss5", AltBoss5State, kAltBoss5Box),
  };
  return rows;
}

constexpr ShotPass kPasses[] = {kPassB, kPassA, kPassSpecial};

Range XRange(const Box& box, ShotPass pass) { return pass == kPassB ? box.b : pass == kPassA ? box.a : box.special; }
int Points(const Box& box, ShotPass pass) {
  return pass == kPassB ? box.pointsB : pass == kPassA ? box.pointsA : box.pointsSpecial;
}
float VisibleFrom(const Box& box, ShotPass pass) {
  return pass == kPassSpecial ? box.visibleFromSpecial : box.visibleFrom;
}

class TargetTableTest : public PlayerTest {
 protected:
  // A shot of `pass` that stands still this frame at (sx, sy).
  static void PlaceShot(ShotPass pass, int sx, int sy) {
    std::memset(ShotPoolA, 0, sizeof(ShotPoolA));
    std::memset(ShotPoolB, 0, sizeof(ShotPoolB));
    std::memset(SpecialShotPool, 0, sizeof(SpecialShotPool));
    if (pass == kPassSpecial) {
      SpecialShotPool[1] = {sx, sy, 0, 20, 3.1f, 1};  // path time 3.43 lies between two steps
    } else {
      PlayerShotRecord* pool = pass == kPassA ? ShotPoolA : ShotPoolB;
      pool[1] = {sx, sy, 0, 0, 1};
    }
  }
  // The row's last slot, so that the row's slot count must reach it; a heavy
  // hover ship one contact short of its end.
  static void PlaceTarget(const TargetCase& row, float x, float y) {
    ParkAllTargets();
    if (row.boss) {
      row.boss->x = x;
      row.boss->y = y;
      row.boss->hitFlag = 0;
      row.boss->hitPoints = 1000;
    } else {
      EnemyRecord& ship = row.pool[row.slots - 1];
      ship.x = x;
      ship.y = y;
      ship.dying = 0;
      if (row.pool == HeavyHoverShipPool) ship.hitCount = 24;
    }
  }
  static bool WasHit(const TargetCase& row) {
    return row.boss ? row.boss->hitFlag == 1 : row.pool[row.slots - 1].dying == 1;
  }
  // One pass with only this shot and this target: hit or not, and what it paid.
  static bool Shoot(const TargetCase& row, ShotPass pass, float x, float y, int sx, int sy, int* paid) {
    PlaceTarget(row, x, y);
    PlaceShot(pass, sx, sy);
    Score = 0;
    ProcessPlayerShots();
    *paid = Score;
    return WasHit(row);
  }
};

// The rows the shots walk, in the order they walk them.
TEST_F(TargetTableTest, TheRowsComeInTheTablesOrderWithTheirSlots) {
  std::vector<std::string> walked;
  for (const KindInfo* kind : kEnemyKinds) walked.push_back(kind->name);
  for (const BossInfo* boss : kBosses) walked.push_back(boss->name);
  std::vector<std::string> typed;
  int slots = 0;
  for (const TargetCase& row : TargetTable()) {
    typed.push_back(row.name);
    EXPECT_EQ(row.poolSize, row.slots) << row.name;
    slots += row.slots;
  }
  EXPECT_EQ(walked, typed);
  EXPECT_EQ(typed.size(), 52u);
  EXPECT_EQ(slots, 144);
}

// Both corners of each box hit and pay the row's points; one pixel beyond
// any edge misses and pays nothing.
TEST_F(TargetTableTest, EveryRowsBoxesHaveInclusiveEdgesAndPayTheRowsPoints) {
  const int ex = 150, ey = 220;
  for (const TargetCase& row : TargetTable()) {
    for (ShotPass pass : kPasses) {
      const Range x = XRange(row.box, pass), y = row.box.y;
      if (x.lo > x.hi) continue;  // left open
      SCOPED_TRACE(::testing::Message() << row.name << " pass " << pass);
      const struct {
        int sx, sy;
        bool hits;
      } probes[] = {
          {ex + x.lo, ey + y.lo, true},      {ex + x.hi, ey + y.hi, true},      {ex + x.lo - 1, ey + y.lo, false},
          {ex + x.hi + 1, ey + y.hi, false}, {ex + x.lo, ey + y.lo - 1, false}, {ex + x.hi, ey + y.hi + 1, false},
      };
      for (const auto& p : probes) {
        int paid = 0;
        EXPECT_EQ(Shoot(row, pass, ex, ey, p.sx, p.sy, &paid), p.hits) << "at " << p.sx << "," << p.sy;
        EXPECT_EQ(paid, p.hits ? Points(row.box, pass) : 0) << "at " << p.sx << "," << p.sy;
      }
    }
  }
}

// A slot is tested from the row's height on; half a pixel higher truncates to
// the same corner but is not tested.
TEST_F(TargetTableTest, EveryRowTestsItsSlotsFromItsOwnHeight) {
  for (const TargetCase& row : TargetTable()) {
    for (ShotPass pass : kPasses) {
      const Range x = XRange(row.box, pass);
      if (x.lo > x.hi) continue;
      SCOPED_TRACE(::testing::Message() << row.name << " pass " << pass);
      const float from = VisibleFrom(row.box, pass);
      const int sx = 150 + x.lo, sy = static_cast<int>(from) + row.box.y.lo;
      int paid = 0;
      EXPECT_TRUE(Shoot(row, pass, 150, from, sx, sy, &paid));
      EXPECT_FALSE(Shoot(row, pass, 150, from - 0.5f, sx, sy, &paid));
    }
  }
}

}  // namespace
