/*
 * Tests ProcessPlayerShots, the pass that moves the player's pool A, pool B and special shots,
 * tests each shot against the enemy kinds and bosses of the target table, adds points and checks
 * the power-up pickup. A Target pairs either a KindInfo from kEnemyKinds or a BossInfo from
 * kBosses. The fixture's Shoot parks every target, clears the pools, places one target and one
 * shot, runs a single pass and reads the hit from the target's dying or hitFlag field. Tests also
 * set globals such as Score, Difficulty and FrameSeconds directly before a pass.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/enemy_pools.h"
#include "player/power_up.h"
#include "player/shot_collision.h"
#include "player/shots.h"
#include "player/target_table.h"
#include "tests/player_fixture.h"

namespace {

// One target of the table: an enemy kind or a boss, in the table's order.
struct Target {
  // Exactly one of kind and boss is non-null; box() and name() read from whichever one is set.
  const KindInfo* kind;
  const BossInfo* boss;
  const TargetBox& box() const { return kind ? kind->box : boss->box; }
  const char* name() const { return kind ? kind->name : boss->name; }
};

// Kinds come first, then bosses, in the same order as the table.
std::vector<Target> TargetsInOrder() {
  std::vector<Target> targets;
  for (const KindInfo* kind : kEnemyKinds) targets.push_back({kind, nullptr});
  for (const BossInfo* boss : kBosses) targets.push_back({nullptr, boss});
  return targets;
}

class ShotCollisionTest : public PlayerTest {
 protected:
  // A shot of `pass` that stands still this frame at (sx, sy).
  static void PlaceShot(ShotPass pass, int sx, int sy) {
    // Both kinds of shot go into slot 1 of their pool. For a pool shot the fourth field is zero,
    // and a later test shows that field is how far the shot moves up each pass, so it stays at
    // (sx, sy).
    if (pass == kPassSpecial) {
      SpecialShotPool[1] = {sx, sy, 0, 20, 3.1f, 1};  // path time 3.43 lies between two steps
    } else {
      PlayerShotRecord* pool = pass == kPassA ? ShotPoolA : ShotPoolB;
      pool[1] = {sx, sy, 0, 0, 1};
    }
  }
  static void ClearShots() {
    std::memset(ShotPoolA, 0, sizeof(ShotPoolA));
    std::memset(ShotPoolB, 0, sizeof(ShotPoolB));
    std::memset(SpecialShotPool, 0, sizeof(SpecialShotPool));
  }
  // The last slot of the row, where the row's slot count must reach.
  static void PlaceTarget(const Target& row, float x, float y) {
    // Parking every target first means only this row can take the hit.
    ParkAllTargets();
    if (row.boss) {
      row.boss->state->x = x;
      row.boss->state->y = y;
      row.boss->state->hitFlag = 0;
    } else {
      EnemyRecord& ship = row.kind->pool[row.kind->slots - 1];
      ship.x = x;
      ship.y = y;
      ship.dying = 0;
    }
  }
  static bool WasHit(const Target& row) {
    return row.boss ? row.boss->state->hitFlag == 1 : row.kind->pool[row.kind->slots - 1].dying == 1;
  }
  static void PrimeContacts(const Target& row) {
    // For kinds under the contact rule, slot 0's hitCount is set one short of
    // kHeavyHoverKillContacts.
    if (row.kind && row.kind->rule == kContactTarget) row.kind->pool[0].hitCount = kHeavyHoverKillContacts - 1;
  }
  // One pass with only this shot and this target; true on a hit.
  bool Shoot(const Target& row, ShotPass pass, float x, float y, int sx, int sy) {
    // The order matters: clearing and parking undo anything left by an earlier case before the
    // row, its contact count and the shot are set up.
    ClearShots();
    PlaceTarget(row, x, y);
    PrimeContacts(row);
    PlaceShot(pass, sx, sy);
    ProcessPlayerShots();
    return WasHit(row);
  }
};

// Every row's boxes, heights and points: target_table_test.cpp.

TEST_F(ShotCollisionTest, TargetCornersTruncateTowardZero) {
  // The target's x of -12.7 truncates to -12, so the box's left edge of -40 lands at -52. A shot
  // at -52 hits, while one at -53 misses; flooring to -13 would have hit at -53 too.
  const Target row = {&kJetDropperInfo, nullptr};  // B x -40 ... 50
  EXPECT_TRUE(Shoot(row, kPassB, -12.7f, 100, -12 - 40, 100));
  EXPECT_FALSE(Shoot(row, kPassB, -12.7f, 100, -13 - 40, 100));
}

TEST_F(ShotCollisionTest, DiverRowsPayPoolBTwentyInEveryPlayMode) {
  // Only rows whose box pays pool B without the play-mode gate are tested, and the table is
  // expected to hold six of them.
  int ungatedRows = 0;
  for (const Target& row : TargetsInOrder()) {
    if (!row.box().ungatedPoints[kPassB]) continue;
    ++ungatedRows;
    Difficulty = 0;
    // Adding 20 to 999999990 stops at 999999999, and HiScore follows Score up to that cap.
    Score = 999999990;
    HiScore = 5;
    EXPECT_TRUE(Shoot(row, kPassB, 200, 200, 200, 200));
    EXPECT_EQ(Score, 999999999);
    EXPECT_EQ(HiScore, 999999999);
    Score = 100;
    EXPECT_TRUE(Shoot(row, kPassB, 200, 200, 200, 200));
    EXPECT_EQ(Score, 120);
    // Pool A's points go through the play-mode gate.
    EXPECT_TRUE(Shoot(row, kPassA, 200, 200, 200, 200));
    EXPECT_EQ(Score, 120);
  }
  EXPECT_EQ(ungatedRows, 6);
}

TEST_F(ShotCollisionTest, APoolShotIsUsedUpOnABossAndDrainsIt) {
  struct Case {
    BossState* boss;
    int points;
  } cases[] = {{&Boss1State, 50}, {&Boss2State, 60}};
  for (const Case& c : cases) {
    ParkAllTargets();
    ClearShots();
    c.boss->x = 100;
    c.boss->y = 50;
    c.boss->hitPoints = 1000;
    Score = 0;
    ShotPoolA[0] = {200, 110, 0, 10, 1};
    ProcessPlayerShots();
    EXPECT_EQ(ShotPoolA[0].active, 0);
    EXPECT_EQ(c.boss->hitFlag, 1);
    EXPECT_EQ(Score, c.points);
    EXPECT_FLOAT_EQ(c.boss->hitPoints, 1000 - 100 * FrameSeconds);
  }
}

TEST_F(ShotCollisionTest, ASpecialShotDrainsABossOnEveryFrameItStaysInside) {
  Boss2State.x = 0;
  Boss2State.y = 0;
  Boss2State.hitPoints = 1000;
  // A special shot in record 160 stays active while inside Boss2. It pays 60 on each frame and
  // drains 3 per second each frame, so three frames leave 1000 - 3 * 3 * FrameSeconds.
  SpecialShotPool[160] = {200, 150, 0, 20, 3.1f, 1};
  for (int frame = 1; frame <= 3; ++frame) {
    SpecialShotPool[160].pathTime = 3.1f;  // keep it standing
    ProcessPlayerShots();
    EXPECT_EQ(SpecialShotPool[160].active, 1);
    EXPECT_EQ(Score, 60 * frame);
  }
  EXPECT_FLOAT_EQ(Boss2State.hitPoints, 1000 - 3 * 3 * FrameSeconds);
}

TEST_F(ShotCollisionTest, AShotUsedUpOnOneBossStillHitsTheBossesAfterIt) {
  Boss1State.x = 100;
  Boss1State.y = 50;
  Boss3State.x = 100;
  Boss3State.y = 50;
  // One pool B shot inside both Boss1 and Boss3 hits both of them in the same pass, for 200 points
  // in all.
  ShotPoolB[0] = {200, 110, 0, 0, 1};
  ProcessPlayerShots();
  EXPECT_EQ(Boss1State.hitFlag, 1);
  EXPECT_EQ(Boss3State.hitFlag, 1);
  EXPECT_EQ(Score, 200);
}

TEST_F(ShotCollisionTest, TheHeavyHoverShipDiesAtItsTwentyFifthContact) {
  HeavyHoverShipPool[0].x = 100;
  HeavyHoverShipPool[0].y = 100;
  // dying is cleared before each pass. The 25th contact kills and pays 500, and the 26th contact
  // kills and pays again, because the contact count keeps rising.
  for (int contact = 1; contact <= 26; ++contact) {
    ShotPoolA[0] = {200, 200, 0, 0, 1};
    Score = 0;
    HeavyHoverShipPool[0].dying = 0;
    ProcessPlayerShots();
    EXPECT_EQ(HeavyHoverShipPool[0].hitCount, contact);
    EXPECT_EQ(HeavyHoverShipPool[0].dying, contact >= 25 ? 1 : 0) << contact;
    EXPECT_EQ(Score, contact >= 25 ? 500 : 0) << contact;
  }
}

TEST_F(ShotCollisionTest, AShotFlyingThroughADyingEnemyScoresOnEveryFrame) {
  JetDropperPool[2].x = 200;
  JetDropperPool[2].y = 100;
  JetDropperPool[2].dying = 1;
  // The shot starts at y 200 and moves 10 up each pass. The first four passes end at 190 to 160,
  // outside the box. The next four end at 150 to 120, inside it, and each pays 100 even though the
  // enemy is already dying, giving 400.
  ShotPoolB[1] = {200, 200, 0, 10, 1};
  int scores[4];
  for (int& s : scores) {
    ProcessPlayerShots();
    s = Score;
  }
  // y 190, 180, 170 ... the box reaches y 150.
  EXPECT_EQ(scores[0], 0);
  EXPECT_EQ(scores[1], 0);
  EXPECT_EQ(scores[2], 0);
  EXPECT_EQ(scores[3], 0);
  for (int i = 0; i < 4; ++i) ProcessPlayerShots();  // y 150 down to 120
  EXPECT_EQ(Score, 400);
  EXPECT_EQ(ShotPoolB[1].active, 1);
}

TEST_F(ShotCollisionTest, PoolShotsMoveByFanAndLeaveAboveTheField) {
  // All three shots have the same third field, 2, but move differently by slot: slot 5 keeps x,
  // slot 31 moves left by 2 and slot 57 moves right by 2. Each rises by its fourth field, 10.
  ShotPoolA[5] = {100, 300, 2, 10, 1};
  ShotPoolA[31] = {100, 300, 2, 10, 1};
  ShotPoolA[57] = {100, 300, 2, 10, 1};
  ProcessPlayerShots();
  EXPECT_EQ(ShotPoolA[5].x, 100);
  EXPECT_EQ(ShotPoolA[31].x, 98);
  EXPECT_EQ(ShotPoolA[57].x, 102);
  EXPECT_EQ(ShotPoolA[57].y, 290);

  // From -55 to -65: retired, and still tested where it ended.
  JetDropperPool[0].x = 100;
  JetDropperPool[0].y = -10;  // box y -70 ... 40
  ShotPoolA[5] = {100, -55, 0, 10, 1};
  ProcessPlayerShots();
  EXPECT_EQ(ShotPoolA[5].active, 0);
  EXPECT_EQ(ShotPoolA[5].y, -65);
  EXPECT_EQ(JetDropperPool[0].dying, 1);
}

TEST_F(ShotCollisionTest, SpecialShotsFollowTheirCurve) {
  FrameSeconds = 0.017f;  // path time +0.34
  struct Case {
    int record;
    float startTime;
    int dx, dy;
    bool stillActive;
  } cases[] = {
      {1, 3.06f, 0, 0, true},                                // 3.40: between two steps
      {1, 2.66f, -6, 0, true},                               // 3.00: the first step
      {51, 2.66f, 6, 0, true},                               // mirrored
      {1, 150, 5, -6, true},                                 // the large shots' last step
      {101, 150, 3, -6, true},                               // the small shots' last step
      {151, 240, -3, -6, true},   {1, 199.9f, 0, 0, false},  // past the end of its curve: freed
      {101, 249.9f, 0, 0, false},
  };
  // Each case starts its record at (100, 300) in a cleared pool. Records 1, 51, 101 and 151 lie in
  // different parts of the special pool, and record 51's step mirrors record 1's.
  for (const Case& c : cases) {
    ClearShots();
    SpecialShotPool[c.record] = {100, 300, 0, 20, c.startTime, 1};
    ProcessPlayerShots();
    const SpecialShotRecord& s = SpecialShotPool[c.record];
    EXPECT_EQ(s.x, 100 + c.dx) << c.record << " " << c.startTime;
    EXPECT_EQ(s.y, 300 + c.dy) << c.record << " " << c.startTime;
    EXPECT_EQ(s.active, c.stillActive ? 1 : 0) << c.record << " " << c.startTime;
    if (!c.stillActive) {
      EXPECT_EQ(s.pathTime, 0);
    }
  }
  ClearShots();
  // A special shot starting at y -57 leaves above the field. It is freed and its path time is
  // reset to 0.
  SpecialShotPool[3] = {100, -57, 0, 20, 100, 1};
  ProcessPlayerShots();
  EXPECT_EQ(SpecialShotPool[3].active, 0);
  EXPECT_EQ(SpecialShotPool[3].pathTime, 0);
}

TEST_F(ShotCollisionTest, ThePowerUpIsPickedUpWithin60PixelsBelow50) {
  struct Case {
    float itemY;
    int dx, dy;
    bool picked;
  } cases[] = {
      {200, 60, 60, true}, {200, -60, -60, true}, {200, 61, 0, false},
      {200, 0, 61, false}, {50.9f, 0, 0, true},   {50, 0, 0, false},
  };
  for (const Case& c : cases) {
    // The player's y is built from the item's truncated y plus dy plus 0.9, so truncation gives
    // exact offsets. Offsets of 60 either way pick the item up and 61 does not. An item at y 50.9
    // is picked up but one at 50 is not. Each pickup scores 500 and leaves the item active.
    PowerUp = {100.8f, c.itemY, 100, 1, 0};
    PlayerX = 100.0f + c.dx;
    PlayerY = static_cast<float>(static_cast<int>(c.itemY) + c.dy) + 0.9f;
    Score = 0;
    ProcessPlayerShots();
    EXPECT_EQ(PowerUp.collected, c.picked ? 1 : 0) << c.itemY << " " << c.dx << "," << c.dy;
    EXPECT_EQ(Score, c.picked ? 500 : 0);
    EXPECT_EQ(PowerUp.active, 1);
  }
}

TEST_F(ShotCollisionTest, AnEmptyPassChangesNothing) {
  PlayerX = 0;
  PlayerY = 0;
  PowerUp = {0, 100, 0, 0, 0};  // inactive, right on the ship
  Score = 77;
  ProcessPlayerShots();
  EXPECT_EQ(Score, 77);
  EXPECT_EQ(PowerUp.collected, 0);
  // No enemy of any kind may be marked dying after a pass with no shots.
  for (const KindInfo* kind : kEnemyKinds)
    for (int slot = 0; slot < kind->slots; ++slot) EXPECT_EQ(kind->pool[slot].dying, 0);
}

TEST_F(ShotCollisionTest, AGuardedTargetIsSkipped) {
  JetDropperPool[0].x = 100;
  JetDropperPool[0].y = 100;
  // With hitGuard set, neither the enemy nor the boss takes the hit, and the pool B shot stays in
  // flight.
  JetDropperPool[0].hitGuard = 1;
  Boss1State.x = 0;
  Boss1State.y = 0;
  Boss1State.hitGuard = 1;
  ShotPoolB[0] = {100, 110, 0, 0, 1};
  ProcessPlayerShots();
  EXPECT_EQ(JetDropperPool[0].dying, 0);
  EXPECT_EQ(Boss1State.hitFlag, 0);
  EXPECT_EQ(ShotPoolB[0].active, 1);
}

}  // namespace
