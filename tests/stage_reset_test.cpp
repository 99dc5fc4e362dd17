/*
 * Checks what ResetStageObjects and ResetBosses leave in the enemy, boss, star, missile and bomb
 * pools and in the stage globals, running headless. ResetWithSeed sets the headless calendar time
 * before the stage reset, and the frame tables compare parked frames with NthDraw on the same
 * seed, so the tests rely on the reset seeding the generator from that time. The draw counts in
 * the tables depend on the order of the reset's pool lists, which makes a reordered list show up
 * as wrong frames. Snapshot and FillWithShotsInFlight walk the same ShotPoolRow tables the reset
 * uses, so whole pools can be filled and compared byte by byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <type_traits>
#include <vector>

#include "enemies/boss_info.h"
#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/bosses/boss5_state.h"
#include "enemies/enemy_pools.h"
#include "enemies/homing_records.h"
#include "enemies/kind_info.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/squadron_shot_pools.h"
#include "engine/random.h"
#include "game/backdrop.h"
#include "game/big_props.h"
#include "game/flow_state.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "game/stage_reset.h"
#include "game/time_limit.h"
#include "platform/headless.h"
#include "player/bomb_pools.h"
#include "player/bomb_state.h"
#include "player/lock_on_state.h"
#include "player/power_up_state.h"
#include "player/ship_state.h"
#include "stages/boss_reset.h"
#include "tests/headless_fixture.h"

namespace {

// Minus three degrees in radians (pi / 60), the heading most aimed, curl, missile and bomb records
// park with; kFine is the heading only the pools checked at the end get.
constexpr float kThreeDegrees = -0.0523599f;
constexpr float kFine = -0.0162496f;

// One parked slot's frame: the how-manieth draw since the seed it takes
// (counted by hand through the reset's pool lists: the slots before it that
// draw a frame), and the draw's modulus; draw 0 for a slot that gets frame 0.
struct FrameCase {
  // Name printed when the check fails, so a wrong frame points to its slot.
  const char* slot;
  // Points straight at the global record's frame field, so the table reads the value the reset
  // wrote.
  const int* frame;
  // One-based position in the sequence after seeding; 0 means the slot is expected to hold frame 0
  // and no draw is made.
  int draw;
  // Range of the slot's frame: 10 for most, 7 for the rows that draw modulo 7, 1 for zero-frame
  // rows.
  int modulus;
};

// Reseeds the shared generator and returns its n-th value, or 0 when n is 0. It moves the global
// sequence, so any Rand the test still needs from the reset must be taken before calling it.
int NthDraw(unsigned seed, int n) {
  SeedRand(seed);
  int value = 0;
  for (int i = 0; i < n; ++i) value = Rand();
  return value;
}

template <std::size_t N>
void ExpectFrames(const FrameCase (&cases)[N], unsigned seed) {
  for (const FrameCase& c : cases) {
    // For {..., 68, 10} the expected frame is the 68th draw after seeding, modulo 10.
    const int expected = c.draw == 0 ? 0 : NthDraw(seed, c.draw) % c.modulus;
    EXPECT_EQ(*c.frame, expected) << c.slot << " seed " << seed;
  }
}

// The stage reset draws 1186 frames, pool by pool in its lists, before the
// 400 draws of the star field.
const FrameCase kStageFrameCases[] = {
    {"JetDropperWhip1Pool[0][0]", &JetDropperWhip1Pool[0][0].frame, 1, 10},
    {"TrackerAAimedShot1Pool[2]", &TrackerAAimedShot1Pool[2].frame, 68, 10},
    {"TrackerBAimedShot1Pool[0]", &TrackerBAimedShot1Pool[0].frame, 0, 1},
    {"JetCarrierShotColumn1Pool[0][0]", &JetCarrierShotColumn1Pool[0][0].frame, 69, 10},
    {"JetCarrierShotColumn1Pool[2][4]", &JetCarrierShotColumn1Pool[2][4].frame, 83, 10},
    {"JetCarrierDropShot2Pool[1]", &JetCarrierDropShot2Pool[1].frame, 0, 1},
    {"CrosserRightAimedFan1Pool[24]", &CrosserRightAimedFan1Pool[24].frame, 0, 1},
    {"GunshipLeftAimedFan1Pool[0]", &GunshipLeftAimedFan1Pool[0].frame, 282, 7},
    {"GunshipLeftDropShot1Pool[0]", &GunshipLeftDropShot1Pool[0].frame, 337, 10},
    {"CruiserBAimedRing1Pool[119]", &CruiserBAimedRing1Pool[119].frame, 980, 7},
    {"HeavyHoverShipSpreadDrop1Pool[5]", &HeavyHoverShipSpreadDrop1Pool[5].frame, 1186, 10},
};

// The boss reset goes on from draw 1587, boss by boss: Boss1, AltBoss2, Boss5,
// Boss3, Boss4, AltBoss4, Boss2, AltBoss5, and ends with draw 10007.
const FrameCase kBossFrameCases[] = {
    {"Boss1TwinDropNarrowPool[0]", &Boss1TwinDropNarrowPool[0].frame, 1587, 10},
    {"Boss1GunVolleyPool[0]", &Boss1GunVolleyPool[0].frame, 1757, 7},
    {"Boss1TripleSpinStream6Pool[107]", &Boss1TripleSpinStream6Pool[107].frame, 2640, 7},
    {"Boss1SmallSpread4Pool[3]", &Boss1SmallSpread4Pool[3].frame, 2964, 10},
    {"AltBoss2AimedRingLeftPool[0]", &AltBoss2AimedRingLeftPool[0].frame, 2965, 10},
    {"Boss5SpinStream1Pool[0]", &Boss5SpinStream1Pool[0].frame, 3374, 7},
    {"Boss5AimedRing1Pool[0]", &Boss5AimedRing1Pool[0].frame, 3998, 10},
    {"Boss3AimedFan1Pool[0]", &Boss3AimedFan1Pool[0].frame, 5569, 7},
    {"Boss4ArmStrikeLeftState", &Boss4ArmStrikeLeftState.frame, 7307, 10},
    {"Boss4ArmStrikeRightState", &Boss4ArmStrikeRightState.frame, 7308, 10},
    {"AltBoss4AimedBeam1Pool[0]", &AltBoss4AimedBeam1Pool[0].frame, 7818, 10},
    {"Boss2TwinDropInnerPool[0]", &Boss2TwinDropInnerPool[0].frame, 8569, 10},
    {"AltBoss5ArcVolley1Pool[0]", &AltBoss5ArcVolley1Pool[0].frame, 9733, 10},
    {"AltBoss5SmallSpread9Pool[3]", &AltBoss5SmallSpread9Pool[3].frame, 10007, 10},
};

// Every field of every record each row covers, for whole-pool comparisons.
std::vector<unsigned char> Snapshot(const ShotPoolRow* rows, int count, bool withFrames) {
  // Concatenates the raw bytes of every record in the rows, in row order, so two resets can be
  // compared with a single vector equality.
  std::vector<unsigned char> bytes;
  auto add = [&](const auto* first, int n) {
    for (int i = 0; i < n; ++i) {
      // Works on a copy, so zeroing the frame for the comparison leaves the pool itself as the
      // reset made it.
      auto record = first[i];
      // Curve records are copied unchanged; for them this branch is discarded at compile time.
      if constexpr (!std::is_same_v<std::decay_t<decltype(record)>, CurveShotRecord>) {
        if (!withFrames) record.frame = 0;
      }
      const auto* p = reinterpret_cast<const unsigned char*>(&record);
      bytes.insert(bytes.end(), p, p + sizeof(record));
    }
  };
  for (int r = 0; r < count; ++r) {
    const ShotPoolRow& row = rows[r];
    // The row's kind picks which member of its start union to walk; a kind not listed adds no
    // bytes.
    switch (row.kind) {
      case ShotRecordKind::Drop:
        add(row.start.drop, row.count);
        break;
      case ShotRecordKind::Aimed:
        add(row.start.aimed, row.count);
        break;
      case ShotRecordKind::Curl:
        add(row.start.curl, row.count);
        break;
      case ShotRecordKind::Curve:
        add(row.start.curve, row.count);
        break;
      case ShotRecordKind::ArmStrike:
        add(row.start.strike, row.count);
        break;
    }
  }
  return bytes;
}

// Arms every slot somewhere in the field, as in the middle of a stage.
void FillWithShotsInFlight(const ShotPoolRow* rows, int count) {
  // Filling every byte with 0x11 leaves nonzero values in fields the reset might forget; x, y and
  // active then make it look like a live shot.
  auto fly = [](auto* first, int n) {
    for (int i = 0; i < n; ++i) {
      std::memset(&first[i], 0x11, sizeof(first[i]));
      first[i].x = 100;
      first[i].y = 200;
      first[i].active = 1;
    }
  };
  for (int r = 0; r < count; ++r) {
    const ShotPoolRow& row = rows[r];
    switch (row.kind) {
      case ShotRecordKind::Drop:
        fly(row.start.drop, row.count);
        break;
      case ShotRecordKind::Aimed:
        fly(row.start.aimed, row.count);
        break;
      case ShotRecordKind::Curl:
        fly(row.start.curl, row.count);
        break;
      case ShotRecordKind::Curve:
        fly(row.start.curve, row.count);
        break;
      case ShotRecordKind::ArmStrike:
        fly(row.start.strike, row.count);
        break;
    }
  }
}

// The enemy kinds' shot pools in the order the stage reset parks them.
std::vector<ShotPoolRow> EnemyShotRows() {
  // Joins each enemy kind's shot rows in kEnemyKinds order, matching the order the stage reset
  // parks them.
  std::vector<ShotPoolRow> rows;
  for (const KindInfo* kind : kEnemyKinds)
    rows.insert(rows.end(), kind->shots.rows, kind->shots.rows + kind->shots.count);
  return rows;
}

class StageReset : public HeadlessTest {
 protected:
  void ResetWithSeed(std::time_t seed) {
    plat::headless::SetCalendarTime(seed);
    ResetStageObjects();
  }
};

}  // namespace

// The first Rand after the reset must be draw 1587: 1186 frame draws plus 400 star draws, plus
// one. It is taken before ExpectFrames because NthDraw reseeds the generator.
TEST_F(StageReset, DrawsTheFramesPoolByPoolThenScattersTheStars) {
  for (unsigned seed : {1u, 77u, 1765700000u}) {
    ResetWithSeed(seed);
    const int next = Rand();
    ExpectFrames(kStageFrameCases, seed);
    EXPECT_EQ(next, NthDraw(seed, 1587)) << "seed " << seed;
  }
}

TEST_F(StageReset, ScattersTheStarsFromTheDrawsAfterTheFrames) {
  struct StarCase {
    int index;
    int kind;
    float x, y, speed;
  };
  // Seed 1: draws 1187 to 1586, four a star.
  const StarCase stars[] = {
      {0, 3, 361, 9, 130},
      {1, 0, 471, 118, 182},
      {50, 4, 537, 124, 103},
      {99, 6, -276, 353, 151},
  };
  // With seed 1, the four rows above were worked out from draws 1187 to 1586, four draws per star.
  ResetWithSeed(1);
  for (const StarCase& c : stars) {
    const StarRecord& star = StarField[c.index];
    EXPECT_EQ(star.kind, c.kind) << "star " << c.index;
    EXPECT_EQ(star.x, c.x) << "star " << c.index;
    EXPECT_EQ(star.y, c.y) << "star " << c.index;
    // Drift is never drawn; every star starts with 0.
    EXPECT_EQ(star.drift, 0.0f) << "star " << c.index;
    EXPECT_EQ(star.speed, c.speed) << "star " << c.index;
  }
  // 5331 is what the generator gives as draw 1587 from seed 1, showing the stars use exactly 400
  // draws.
  EXPECT_EQ(Rand(), 5331);  // draw 1587
}

// Every enemy shot slot is armed and filled with 0x11 first, so each field checked here was
// overwritten by the reset, not left from startup.
TEST_F(StageReset, ShotsInFlightAreGoneAndEverySlotIsParked) {
  const std::vector<ShotPoolRow> rows = EnemyShotRows();
  FillWithShotsInFlight(rows.data(), static_cast<int>(rows.size()));
  ResetWithSeed(5);
  for (size_t r = 0; r < rows.size(); ++r) {
    const ShotPoolRow& row = rows[r];
    // Rows marked kFrameRandom7 draw modulo 7 and kFrameZero rows get frame 0 (bound 1); every
    // other row draws modulo 10.
    int bound = row.frame == kFrameRandom7 ? 7 : row.frame == kFrameZero ? 1 : 10;
    for (int i = 0; i < row.count; ++i) {
      switch (row.kind) {
        case ShotRecordKind::Drop: {
          const DropShotRecord& d = row.start.drop[i];
          // ASSERT ends the test at the first wrong slot instead of reporting every slot of a
          // large pool.
          ASSERT_EQ(d.active, 0);
          ASSERT_EQ(d.x, -500.0f);
          ASSERT_EQ(d.y, 2550.0f);
          ASSERT_EQ(d.vx, 0.0f);
          ASSERT_EQ(d.vy, 0.0f);
          ASSERT_EQ(d.timer, 0);
          ASSERT_EQ(d.spare, 0);
          ASSERT_TRUE(d.frame >= 0 && d.frame < bound) << "row " << r;
          break;
        }
        case ShotRecordKind::Aimed: {
          const AimedShotRecord& a = row.start.aimed[i];
          ASSERT_EQ(a.active, 0);
          ASSERT_EQ(a.x, -500.0f);
          ASSERT_EQ(a.y, 2550.0f);
          ASSERT_NEAR(a.heading, kThreeDegrees, 1e-6);
          ASSERT_EQ(a.aimDx, 0.0f);
          ASSERT_EQ(a.aimDy, 0.0f);
          ASSERT_EQ(a.spawnX, 0.0f);
          ASSERT_EQ(a.spawnY, 0.0f);
          ASSERT_EQ(a.speed, 0.0f);
          ASSERT_EQ(a.bendClock, 0.0f);
          ASSERT_EQ(a.timer, 0);
          ASSERT_TRUE(a.frame >= 0 && a.frame < bound) << "row " << r;
          break;
        }
        case ShotRecordKind::Curl: {
          const CurlShotRecord& c = row.start.curl[i];
          ASSERT_EQ(c.active, 0);
          ASSERT_EQ(c.x, -500.0f);
          ASSERT_EQ(c.y, 2550.0f);
          ASSERT_NEAR(c.heading, kThreeDegrees, 1e-6);
          ASSERT_EQ(c.driftX, 0.0f);
          ASSERT_EQ(c.driftY, 0.0f);
          ASSERT_EQ(c.speed, 0.0f);
          ASSERT_EQ(c.curlClock, 0.0f);
          ASSERT_TRUE(c.frame >= 0 && c.frame < bound) << "row " << r;
          break;
        }
        // Enemy kinds use only drop, aimed and curl records; curve and arm-strike records belong
        // to the bosses.
        default:
          FAIL() << "no other record among the enemy shots";
      }
    }
  }
}

// Every global is set away from its start value. The checks then split them into ones the stage
// reset restores, such as TimeLeft going back to 800 and PlayerAlive to 1, and position, score,
// lives and bomb stock, which carry over unchanged.
TEST_F(StageReset, ResetsTheStageGlobalsAndKeepsWhatCarriesOver) {
  PowerUp = {10, 20, 30, 1, 1};
  CrosserRightSalvoCounters[2] = 9;
  SweeperLeftSalvoCounters[0] = 4;
  StageMusicCounter = 500;
  PlayerVX = 160;
  PlayerVY = -200;
  PlayerInvulnerable = 1;
  BombActive = 1;
  BombCounter = 30;
  TimeLeft = 3;
  TimeLimitMode = 1;
  StageTimeline = 1234.5f;
  PlayerAlive = 0;
  TimeUpFlag = 1;
  Paused = 1;
  ContinuePromptUp = 1;
  // LockAreaOrigin parks at (-500, 500) like the lock markers, not at the enemies' 2550.
  LockAreaOrigin = {100, 200};
  PlayerX = 77;
  PlayerY = 300;
  Score = 4500;
  Lives = 64;
  BombStock = 2;
  ResetWithSeed(9);
  EXPECT_EQ(PowerUp.x, -500.0f);
  EXPECT_EQ(PowerUp.y, 2550.0f);
  EXPECT_EQ(PowerUp.fallSpeed, 0.0f);
  EXPECT_EQ(PowerUp.active, 0);
  EXPECT_EQ(PowerUp.collected, 0);
  // All kMissileTargets entries of all four salvo arrays are checked, including the ones the test
  // never set.
  for (int k = 0; k < kMissileTargets; ++k) {
    EXPECT_EQ(CrosserLeftSalvoCounters[k], 0) << k;
    EXPECT_EQ(CrosserRightSalvoCounters[k], 0) << k;
    EXPECT_EQ(SweeperLeftSalvoCounters[k], 0) << k;
    EXPECT_EQ(SweeperRightSalvoCounters[k], 0) << k;
  }
  EXPECT_EQ(StageMusicCounter, 0);
  EXPECT_EQ(PlayerVX, 0.0f);
  EXPECT_EQ(PlayerVY, 0.0f);
  EXPECT_EQ(PlayerInvulnerable, 0);
  EXPECT_EQ(BombActive, 0);
  EXPECT_EQ(BombCounter, 0);
  EXPECT_EQ(TimeLeft, 800);
  EXPECT_EQ(TimeLimitMode, 0);
  EXPECT_EQ(StageTimeline, 0.0f);
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(TimeUpFlag, 0);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(ContinuePromptUp, 0);
  EXPECT_EQ(LockAreaOrigin.x, -500);
  EXPECT_EQ(LockAreaOrigin.y, 500);
  EXPECT_EQ(PlayerX, 77.0f);
  EXPECT_EQ(PlayerY, 300.0f);
  EXPECT_EQ(Score, 4500);
  EXPECT_EQ(Lives, 64);
  EXPECT_EQ(BombStock, 2);
}

// Missiles and Boss4 lasers share MissileRecord, but only the missile's clock goes back to 0. The
// laser keeps 8 and RiserSmallLasers keeps 3, so the reset leaves those clocks alone.
TEST_F(StageReset, ParksMissilesLasersBombsAndBossPictures) {
  CrosserLeftMissiles[2][14] = {5, 6, 1, 1, 1, 1, 1, 1.5f, 300, 7};
  Boss4RightLasers[4] = {5, 6, 1, 1, 1, 1, 1, 1.5f, 600, 8};
  RiserSmallLasers[0].clock = 3;
  BombShotPool[79] = {10, 20, 40, 1, 1, 1, 2};
  BossPictures[7] = {3, 4, 5, 6, 7, 8, 9, 1};
  ResetWithSeed(11);
  const MissileRecord& missile = CrosserLeftMissiles[2][14];
  EXPECT_EQ(missile.x, -500.0f);
  EXPECT_EQ(missile.y, 2550.0f);
  EXPECT_EQ(missile.active, 0);
  EXPECT_NEAR(missile.heading, kThreeDegrees, 1e-6);
  EXPECT_EQ(missile.aimDx, 0.0f);
  EXPECT_EQ(missile.aimDy, 0.0f);
  EXPECT_EQ(missile.launchDx, 0.0f);
  EXPECT_EQ(missile.launchDy, 0.0f);
  EXPECT_EQ(missile.speed, 0.0f);
  EXPECT_EQ(missile.clock, 0.0f);
  const MissileRecord& laser = Boss4RightLasers[4];
  EXPECT_EQ(laser.x, -500.0f);
  EXPECT_EQ(laser.y, 2550.0f);
  EXPECT_EQ(laser.active, 0);
  EXPECT_NEAR(laser.heading, kThreeDegrees, 1e-6);
  EXPECT_EQ(laser.speed, 0.0f);
  EXPECT_EQ(laser.clock, 8.0f);  // arming sets it before use
  EXPECT_EQ(RiserSmallLasers[0].clock, 3.0f);
  // Bomb shots use integer coordinates and park at (-500, 500).
  const BombShotRecord& bomb = BombShotPool[79];
  EXPECT_EQ(bomb.x, -500);
  EXPECT_EQ(bomb.y, 500);
  EXPECT_EQ(bomb.speed, 0);
  EXPECT_EQ(bomb.active, 0);
  EXPECT_EQ(bomb.aimDx, 0.0f);
  EXPECT_EQ(bomb.aimDy, 0.0f);
  EXPECT_NEAR(bomb.heading, kThreeDegrees, 1e-6);
  const BossPictureRecord& picture = BossPictures[7];
  EXPECT_EQ(picture.x, -500.0f);
  EXPECT_EQ(picture.y, 2550.0f);
  EXPECT_EQ(picture.counter, 0);
  EXPECT_EQ(picture.spare1, 0);
  EXPECT_EQ(picture.spare3, 0);
  EXPECT_EQ(picture.active, 0);
  EXPECT_EQ(picture.spare2, 0.0f);
  EXPECT_EQ(picture.speed, 0.0f);
}

// Stars take kind 0 to 6, x -400 to 839, y 0 to 479 and speed 100 to 199. The min and max checks
// show the x range is really used on both sides and not only near one end.
TEST_F(StageReset, StarsStartSpreadOverTheirRanges) {
  ResetWithSeed(1234);
  float minX = 1e9f, maxX = -1e9f;
  for (const StarRecord& star : StarField) {
    EXPECT_TRUE(star.kind >= 0 && star.kind <= 6);
    EXPECT_TRUE(star.x >= -400 && star.x <= 839);
    EXPECT_TRUE(star.y >= 0 && star.y <= 479);
    EXPECT_TRUE(star.speed >= 100 && star.speed <= 199);
    EXPECT_EQ(star.drift, 0.0f);
    minX = std::min(minX, star.x);
    maxX = std::max(maxX, star.x);
  }
  EXPECT_LT(minX, 0.0f);  // some start beside the field
  EXPECT_GT(maxX, 440.0f);
}

// Seeds 21 and 22 give the same bytes once frames are zeroed but different frames. Seed 21 again
// reproduces the first frames exactly. So the frame is the only seed-dependent field, and nothing
// from the 0x11 fill or the earlier reset survives.
TEST_F(StageReset, TwiceInARowGivesTheSameStateApartFromTheRandomValues) {
  const std::vector<ShotPoolRow> rows = EnemyShotRows();
  const int count = static_cast<int>(rows.size());
  FillWithShotsInFlight(rows.data(), count);
  ResetWithSeed(21);
  std::vector<unsigned char> first = Snapshot(rows.data(), count, false);
  std::vector<unsigned char> firstFrames = Snapshot(rows.data(), count, true);
  ResetWithSeed(22);
  EXPECT_EQ(Snapshot(rows.data(), count, false), first);
  EXPECT_NE(Snapshot(rows.data(), count, true), firstFrames);
  ResetWithSeed(21);
  EXPECT_EQ(Snapshot(rows.data(), count, true), firstFrames);
}

using BossReset = StageReset;

// ResetBosses continues the sequence the stage reset left at draw 1587 instead of reseeding, so
// the next draw after both is 10008.
TEST_F(BossReset, ContinuesTheSequenceBossByBossInTheResetOrder) {
  for (unsigned seed : {1u, 4242u}) {
    ResetWithSeed(seed);
    ResetBosses();
    const int next = Rand();
    ExpectFrames(kBossFrameCases, seed);
    EXPECT_EQ(next, NthDraw(seed, 10008)) << "seed " << seed;
  }
}

// Flybys, explosions, pattern counters and every pool of every boss reset row are dirtied first,
// so the checks show ResetBosses parks each of them.
TEST_F(BossReset, ParksFlybysExplosionsCountersAndEveryPattern) {
  Boss1Flyby = {10, 20, 30};
  Boss4Flyby = {10, 20, 30};
  Boss2Flyby = {10, 20, 30};
  Boss1TripleSpinStream6Counter = 99;
  Boss5CurveStream8Counter = 7;
  Boss3CurveStream1Counter = 7;
  Boss4CurveStream6Counter = 7;
  AltBoss5BigExplosions[7] = {3, 1, 2};
  Boss3SmallExplosions[0] = {3, 1, 2};
  Boss4ArmStrikeRightState = {2, 100, 100, 1};
  // Each kBossResets row points at one boss's shot table, so this arms every boss pattern pool.
  for (const BossResetRow& reset : kBossResets) FillWithShotsInFlight(reset.shots->rows, reset.shots->count);
  ResetWithSeed(8);
  ResetBosses();
  for (const BossFlyby* flyby : {&Boss1Flyby, &Boss4Flyby, &Boss2Flyby}) {
    EXPECT_EQ(flyby->x, -500.0f);
    EXPECT_EQ(flyby->y, 2550.0f);
    EXPECT_EQ(flyby->speed, 0.0f);
  }
  for (const BossInfo* boss : kBosses) {
    // Each boss's counter table holds pointers to its pattern counters, and every one must read 0.
    for (int i = 0; i < boss->counters.count; ++i) EXPECT_EQ(*boss->counters.counters[i], 0);
    for (int i = 0; i < kBossSmallExplosions; ++i) {
      EXPECT_EQ(boss->smallExplosions[i].frame, 0);
      EXPECT_EQ(boss->smallExplosions[i].x, -500.0f);
      EXPECT_EQ(boss->smallExplosions[i].y, 2550.0f);
    }
    for (int i = 0; i < kBossBigExplosions; ++i) {
      EXPECT_EQ(boss->bigExplosions[i].frame, 0);
      EXPECT_EQ(boss->bigExplosions[i].x, -500.0f);
      EXPECT_EQ(boss->bigExplosions[i].y, 2550.0f);
    }
  }
  EXPECT_EQ(Boss1TripleSpinStream6Counter, 0);
  EXPECT_EQ(Boss5CurveStream8Counter, 0);
  EXPECT_EQ(Boss3CurveStream1Counter, 0);
  EXPECT_EQ(Boss4CurveStream6Counter, 0);
  EXPECT_EQ(Boss4ArmStrikeRightState.active, 0);
  EXPECT_EQ(Boss4ArmStrikeRightState.x, -500.0f);
  EXPECT_EQ(Boss4ArmStrikeRightState.y, 2550.0f);
  // The arm strike's frame is a modulo-10 draw (draws 7307 and 7308 in the boss table), so only
  // its range is checked here.
  EXPECT_TRUE(Boss4ArmStrikeRightState.frame >= 0 && Boss4ArmStrikeRightState.frame <= 9);
  // Curve records park at (-500, 500) and clear their phase clock, unlike the 2550 line of the
  // other boss records.
  for (const CurveShotRecord& shot : Boss4CurveStream3Pool) {
    EXPECT_EQ(shot.x, -500);
    EXPECT_EQ(shot.y, 500);
    EXPECT_EQ(shot.phaseClock, 0.0f);
    EXPECT_EQ(shot.active, 0);
  }
  for (const AimedShotRecord& shot : Boss5AimedRing5Pool) {
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(shot.x, -500.0f);
    EXPECT_NEAR(shot.heading, kThreeDegrees, 1e-6);
  }
  for (const CurlShotRecord& segment : Boss3Whip4Pool) {
    EXPECT_EQ(segment.active, 0);
    EXPECT_EQ(segment.y, 2550.0f);
    EXPECT_NEAR(segment.heading, kThreeDegrees, 1e-6);
  }
  for (const DropShotRecord& shot : AltBoss5SmallSpread9Pool) {
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(shot.vx, 0.0f);
    EXPECT_EQ(shot.vy, 0.0f);
    EXPECT_EQ(shot.timer, 0);
  }
}

// Only the first 15 slots of the Boss3 fans and the first 25 of the Boss4 fans are checked.
// Boss4AimedFan2Pool keeps the three-degree heading, showing the fine heading goes only to the
// marked pools.
TEST_F(BossReset, MarkedPoolsGetTheFineHeading) {
  ResetWithSeed(2);
  ResetBosses();
  for (const AimedShotRecord* pool : {Boss3AimedFan22Pool, Boss3AimedFan23Pool}) {
    for (int i = 0; i < 15; ++i) EXPECT_NEAR(pool[i].heading, kFine, 1e-6);
  }
  for (const AimedShotRecord* pool : {Boss4AimedFan3Pool, Boss4AimedFan4Pool}) {
    for (int i = 0; i < 25; ++i) EXPECT_NEAR(pool[i].heading, kFine, 1e-6);
  }
  for (const AimedShotRecord& shot : AltBoss4AimedRingPool) EXPECT_NEAR(shot.heading, kFine, 1e-6);
  for (const AimedShotRecord& shot : Boss4AimedFan2Pool) EXPECT_NEAR(shot.heading, kThreeDegrees, 1e-6);
}
