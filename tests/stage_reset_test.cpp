#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "enemies/boss_info.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/kind_info.h"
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
#include "player/laser_state.h"
#include "player/lock_on_state.h"
#include "player/missile_state.h"
#include "player/power_up_state.h"
#include "player/ship_state.h"
#include "stages/boss_reset.h"
#include "tests/headless_fixture.h"
#include "tests/shot_pool_cases.h"

namespace {

constexpr float kThreeDegrees = -0.0523599f;
constexpr float kFine = -0.0162496f;

int Draw(FrameDraw draw) {
  switch (draw) {
    case FrameDraw::kTen:
      return Rand() % 10;
    case FrameDraw::kSeven:
      return Rand() % 7;
    default:
      return 0;
  }
}

// Replays the frames the cases should hold from the generator's current place.
template <std::size_t N>
void ExpectFramesInOrder(const PoolCase (&cases)[N]) {
  for (const PoolCase& c : cases) {
    for (int s = 0; s < c.declaredSlots; ++s) {
      int expected = Draw(c.draw);
      if (c.draw == FrameDraw::kNone) continue;
      ASSERT_EQ(c.frameOf(s), expected) << c.name << " slot " << s;
    }
  }
}

template <std::size_t N>
int RandomSlots(const PoolCase (&cases)[N]) {
  int n = 0;
  for (const PoolCase& c : cases)
    if (c.draw == FrameDraw::kTen || c.draw == FrameDraw::kSeven) n += c.specifiedSlots;
  return n;
}

// Every field of every record each row covers, for whole-pool comparisons.
std::vector<unsigned char> Snapshot(const ShotPoolRow* rows, int count, bool withFrames) {
  std::vector<unsigned char> bytes;
  auto add = [&](const auto* first, int n) {
    for (int i = 0; i < n; ++i) {
      auto record = first[i];
      if constexpr (!std::is_same_v<std::decay_t<decltype(record)>, CurveShotRecord>) {
        if (!withFrames) record.frame = 0;
      }
      const auto* p = reinterpret_cast<const unsigned char*>(&record);
      bytes.insert(bytes.end(), p, p + sizeof(record));
    }
  };
  for (int r = 0; r < count; ++r) {
    const ShotPoolRow& row = rows[r];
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

TEST_F(StageReset, DrawsTheFramesPoolByPoolThenScattersTheStars) {
  for (std::time_t seed : {1, 77, 1765700000}) {
    ResetWithSeed(seed);
    SeedRand(static_cast<unsigned>(seed));
    ExpectFramesInOrder(kEnemyShotCases);
    for (const StarRecord& star : StarField) {
      ASSERT_EQ(star.kind, Rand() % 7);
      ASSERT_EQ(star.x, static_cast<float>(Rand() % 1240 - 400));
      ASSERT_EQ(star.y, static_cast<float>(Rand() % 480));
      ASSERT_EQ(star.drift, 0.0f);
      ASSERT_EQ(star.speed, static_cast<float>(Rand() % 100 + 100));
    }
    int next = Rand();

    // The same place, counted from the specified slot counts alone.
    ResetWithSeed(seed);
    int draws = RandomSlots(kEnemyShotCases) + 4 * kStarCount;
    SeedRand(static_cast<unsigned>(seed));
    for (int i = 0; i < draws; ++i) Rand();
    EXPECT_EQ(Rand(), next) << "seed " << seed;
  }
}

// Pool by pool, so a failure names its pool: the slots the group is specified
// with, and the reset's row over that pool in the same place.
TEST_F(StageReset, EveryPoolHasTheSlotsItsGroupIsSpecifiedWith) {
  std::vector<ShotPoolRow> rows = EnemyShotRows();
  ASSERT_EQ(rows.size(), std::size(kEnemyShotCases));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PoolCase& c = kEnemyShotCases[i];
    EXPECT_EQ(c.declaredSlots, c.specifiedSlots) << c.name;
    EXPECT_EQ(rows[i].count, c.declaredSlots) << c.name;
  }
}

TEST_F(StageReset, ShotsInFlightAreGoneAndEverySlotIsParked) {
  const std::vector<ShotPoolRow> rows = EnemyShotRows();
  FillWithShotsInFlight(rows.data(), static_cast<int>(rows.size()));
  ResetWithSeed(5);
  for (size_t r = 0; r < rows.size(); ++r) {
    const ShotPoolRow& row = rows[r];
    int bound = row.frame == kFrameRandom7 ? 7 : row.frame == kFrameZero ? 1 : 10;
    for (int i = 0; i < row.count; ++i) {
      switch (row.kind) {
        case ShotRecordKind::Drop: {
          const DropShotRecord& d = row.start.drop[i];
          ASSERT_EQ(d.active, 0);
          ASSERT_EQ(d.x, -500.0f);
          ASSERT_EQ(d.y, 2550.0f);
          ASSERT_EQ(d.vx + d.vy, 0.0f);
          ASSERT_EQ(d.timer + d.spare, 0);
          ASSERT_TRUE(d.frame >= 0 && d.frame < bound) << "row " << r;
          break;
        }
        case ShotRecordKind::Aimed: {
          const AimedShotRecord& a = row.start.aimed[i];
          ASSERT_EQ(a.active, 0);
          ASSERT_EQ(a.x, -500.0f);
          ASSERT_EQ(a.y, 2550.0f);
          ASSERT_NEAR(a.heading, kThreeDegrees, 1e-6);
          ASSERT_EQ(a.aimDx + a.aimDy + a.spawnX + a.spawnY + a.speed + a.bendClock, 0.0f);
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
          ASSERT_EQ(c.driftX + c.driftY + c.speed + c.curlClock, 0.0f);
          ASSERT_TRUE(c.frame >= 0 && c.frame < bound) << "row " << r;
          break;
        }
        default:
          FAIL() << "no other record among the enemy shots";
      }
    }
  }
}

TEST_F(StageReset, TheRuleOfEachPoolDecidesItsFrames) {
  // Over all their slots, the random rules reach every value they allow and no other.
  ResetWithSeed(3);
  int seen[3][10] = {};
  for (const PoolCase& c : kEnemyShotCases) {
    int rule = static_cast<int>(c.draw);
    for (int s = 0; s < c.declaredSlots; ++s) {
      int frame = c.frameOf(s);
      ASSERT_TRUE(frame >= 0 && frame < 10) << c.name;
      seen[rule][frame]++;
    }
  }
  for (int f = 0; f < 10; ++f) {
    EXPECT_GT(seen[0][f], 0) << f;
    EXPECT_EQ(seen[1][f] > 0, f < 7) << f;
    EXPECT_EQ(seen[2][f] > 0, f == 0) << f;
  }
}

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
  EXPECT_EQ(PowerUp.active + PowerUp.collected, 0);
  for (int k = 0; k < kMissileTargets; ++k) {
    EXPECT_EQ(CrosserLeftSalvoCounters[k] + CrosserRightSalvoCounters[k] + SweeperLeftSalvoCounters[k] +
                  SweeperRightSalvoCounters[k],
              0);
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
  EXPECT_EQ(Paused + ContinuePromptUp, 0);
  EXPECT_EQ(LockAreaOrigin.x, -500);
  EXPECT_EQ(LockAreaOrigin.y, 500);
  EXPECT_EQ(PlayerX, 77.0f);
  EXPECT_EQ(PlayerY, 300.0f);
  EXPECT_EQ(Score, 4500);
  EXPECT_EQ(Lives, 64);
  EXPECT_EQ(BombStock, 2);
}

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
  EXPECT_EQ(missile.aimDx + missile.aimDy + missile.launchDx + missile.launchDy + missile.speed, 0.0f);
  EXPECT_EQ(missile.clock, 0.0f);
  const MissileRecord& laser = Boss4RightLasers[4];
  EXPECT_EQ(laser.x, -500.0f);
  EXPECT_EQ(laser.y, 2550.0f);
  EXPECT_EQ(laser.active, 0);
  EXPECT_NEAR(laser.heading, kThreeDegrees, 1e-6);
  EXPECT_EQ(laser.speed, 0.0f);
  EXPECT_EQ(laser.clock, 8.0f);  // arming sets it before use
  EXPECT_EQ(RiserSmallLasers[0].clock, 3.0f);
  const BombShotRecord& bomb = BombShotPool[79];
  EXPECT_EQ(bomb.x, -500);
  EXPECT_EQ(bomb.y, 500);
  EXPECT_EQ(bomb.speed + bomb.active, 0);
  EXPECT_EQ(bomb.aimDx + bomb.aimDy, 0.0f);
  EXPECT_NEAR(bomb.heading, kThreeDegrees, 1e-6);
  const BossPictureRecord& picture = BossPictures[7];
  EXPECT_EQ(picture.x, -500.0f);
  EXPECT_EQ(picture.y, 2550.0f);
  EXPECT_EQ(picture.counter + picture.spare1 + picture.spare3 + picture.active, 0);
  EXPECT_EQ(picture.spare2 + picture.speed, 0.0f);
}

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

TEST_F(BossReset, ContinuesTheSequenceBossByBossInTheResetOrder) {
  for (std::time_t seed : {1, 4242}) {
    ResetWithSeed(seed);
    ResetBosses();
    SeedRand(static_cast<unsigned>(seed));
    int stageDraws = RandomSlots(kEnemyShotCases) + 4 * kStarCount;
    for (int i = 0; i < stageDraws; ++i) Rand();
    ExpectFramesInOrder(kBossShotCases);
    int next = Rand();

    ResetWithSeed(seed);
    ResetBosses();
    SeedRand(static_cast<unsigned>(seed));
    int draws = stageDraws + RandomSlots(kBossShotCases);
    for (int i = 0; i < draws; ++i) Rand();
    EXPECT_EQ(Rand(), next);
  }
}

TEST_F(BossReset, EveryBossPoolHasTheSlotsItsPatternIsSpecifiedWith) {
  std::vector<const ShotPoolRow*> rows;
  for (const BossResetRow& reset : kBossResets)
    for (int r = 0; r < reset.shots->count; ++r) rows.push_back(&reset.shots->rows[r]);
  ASSERT_EQ(rows.size(), std::size(kBossShotCases));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PoolCase& c = kBossShotCases[i];
    EXPECT_EQ(c.declaredSlots, c.specifiedSlots) << c.name;
    EXPECT_EQ(rows[i]->count, c.declaredSlots) << c.name;
  }
}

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
  for (const BossResetRow& reset : kBossResets) FillWithShotsInFlight(reset.shots->rows, reset.shots->count);
  ResetWithSeed(8);
  ResetBosses();
  for (const BossFlyby* flyby : {&Boss1Flyby, &Boss4Flyby, &Boss2Flyby}) {
    EXPECT_EQ(flyby->x, -500.0f);
    EXPECT_EQ(flyby->y, 2550.0f);
    EXPECT_EQ(flyby->speed, 0.0f);
  }
  for (const BossInfo* boss : kBosses) {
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
  EXPECT_EQ(
      Boss1TripleSpinStream6Counter + Boss5CurveStream8Counter + Boss3CurveStream1Counter + Boss4CurveStream6Counter,
      0);
  EXPECT_EQ(Boss4ArmStrikeRightState.active, 0);
  EXPECT_EQ(Boss4ArmStrikeRightState.x, -500.0f);
  EXPECT_EQ(Boss4ArmStrikeRightState.y, 2550.0f);
  EXPECT_TRUE(Boss4ArmStrikeRightState.frame >= 0 && Boss4ArmStrikeRightState.frame <= 9);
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
    EXPECT_EQ(shot.vx + shot.vy, 0.0f);
    EXPECT_EQ(shot.timer, 0);
  }
}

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
