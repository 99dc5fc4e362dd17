// One info row per boss: everything the player's weapons, the lock-on and the
// boss reset need to know of a boss, written once. They all walk the bosses
// in one order (kBosses).
#pragma once

#include <iterator>

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "enemies/kind_info.h"
#include "enemies/target_box.h"
#include "game/shot_parking.h"

enum BossSide { kLeftSide = 0, kRightSide = 1 };

// Where a lock point goes, from the boss's truncated corner.
struct PointOffset {
  int dx, dy;
};

// Which lock points a new lock places: only the locked one, or every point.
enum class PointPlacing { kEveryPoint, kOnlyTheLocked };

// The lock points of a boss, a left and a right array of one size.
struct BossLockPoints {
  LockMarkerRecord* points[2];
  int count;
  float yLimit;  // a boss higher up is not tested
  int reachX, reachY;
  PointPlacing placing;
  const PointOffset* offsets[2];
};

// Which ship types see a laser picture: bit 0 ship type 1, bit 1 ship type 2.
constexpr int kNoShip = 0, kShip1 = 1, kShip2 = 2, kBothShips = 3;

// The homing lasers at a boss: a left and a right set, laser k at lock point k.
struct BossLasers {
  MissileRecord* records[2];
  LaserForm form;     // swinging sets swing out to their side while young
  int sideOffset;     // launch point this far out to the set's side
  float drainPerHit;  // hit points per second of the frame of the hit
  int boltShips[2];
  int lightningShips;  // the left set only
};

struct ScheduleCounterList {
  int* const* counters;
  int count;
};

// The boss reset keeps the hit flag of every boss but the stage-1 boss's.
enum class HitFlagOnReset { kKept, kCleared };

// Built by name: Boss(...) (below) and then the steps, e.g.
//   Boss("Boss1", Boss1State, MarkBoss1Hit, kBoss1StartHitPoints).HitBox(kBossBox.X({80, 300}, {80, 340}))
//       .Explosions(Boss1SmallExplosions, Boss1BigExplosions)
//       .LockPoints(Boss1LeftLockPoints, Boss1RightLockPoints, kPointsAt, kPointsAt).TestedFromY(-10)
//       .LockReach(400, 320).Lasers(Boss1LeftLockPoints, Boss1LeftLasers, Boss1RightLasers, kSwingingLaser)
//       .LaunchedOut(5).DrainPerHit(100).BoltsSeenBy(kShip1, kShip1).LightningSeenBy(kShip1).Flyby(Boss1Flyby)
struct BossInfo {
  const char* name;
  BossState* state;
  void (*mark)();  // MarkBoss<N>Hit
  float startHitPoints;
  HitFlagOnReset hitFlag;
  TargetBox box;
  BossLockPoints lock;
  BossLasers lasers;
  BossFlyby* flyby;                      // null: the boss has none
  BossExplosionRecord* smallExplosions;  // kBossSmallExplosions
  BossExplosionRecord* bigExplosions;    // kBossBigExplosions
  ScheduleCounterList counters;          // the stream Schedules' counters

  // Against the player's shots and bomb.
  constexpr BossInfo HitBox(const TargetBox& box) const {
    BossInfo boss = *this;
    boss.box = box;
    return boss;
  }
  constexpr BossInfo Explosions(BossExplosionRecord (&small)[kBossSmallExplosions],
                                BossExplosionRecord (&big)[kBossBigExplosions]) const {
    BossInfo boss = *this;
    boss.smallExplosions = small;
    boss.bigExplosions = big;
    return boss;
  }
  constexpr BossInfo ResetClearsHitFlag() const {
    BossInfo boss = *this;
    boss.hitFlag = HitFlagOnReset::kCleared;
    return boss;
  }
  // A left and a right array of lock points, and where each point goes from
  // the boss's truncated corner.
  template <int N>
  constexpr BossInfo LockPoints(LockMarkerRecord (&left)[N], LockMarkerRecord (&right)[N],
                                const PointOffset (&leftAt)[N], const PointOffset (&rightAt)[N]) const {
    BossInfo boss = *this;
    boss.lock.points[kLeftSide] = left;
    boss.lock.points[kRightSide] = right;
    boss.lock.count = N;
    boss.lock.offsets[kLeftSide] = leftAt;
    boss.lock.offsets[kRightSide] = rightAt;
    return boss;
  }
  // The lock area's centre is tested once the boss's y reaches `y`.
  constexpr BossInfo TestedFromY(float y) const {
    BossInfo boss = *this;
    boss.lock.yLimit = y;
    return boss;
  }
  // The box the centre must lie in reaches this far right and down of the boss's corner.
  constexpr BossInfo LockReach(int x, int y) const {
    BossInfo boss = *this;
    boss.lock.reachX = x;
    boss.lock.reachY = y;
    return boss;
  }
  constexpr BossInfo PlacesOnlyTheLockedPoint() const {
    BossInfo boss = *this;
    boss.lock.placing = PointPlacing::kOnlyTheLocked;
    return boss;
  }
  // A left and a right set of lasers, one per lock point (the points give the size).
  template <int N>
  constexpr BossInfo Lasers(LockMarkerRecord (&)[N], MissileRecord (&left)[N], MissileRecord (&right)[N],
                            LaserForm form) const {
    BossInfo boss = *this;
    boss.lasers.records[kLeftSide] = left;
    boss.lasers.records[kRightSide] = right;
    boss.lasers.form = form;
    return boss;
  }
  constexpr BossInfo LaunchedOut(int px) const {
    BossInfo boss = *this;
    boss.lasers.sideOffset = px;
    return boss;
  }
  constexpr BossInfo DrainPerHit(float hitPointsPerSecond) const {
    BossInfo boss = *this;
    boss.lasers.drainPerHit = hitPointsPerSecond;
    return boss;
  }
  constexpr BossInfo BoltsSeenBy(int leftShips, int rightShips) const {
    BossInfo boss = *this;
    boss.lasers.boltShips[kLeftSide] = leftShips;
    boss.lasers.boltShips[kRightSide] = rightShips;
    return boss;
  }
  constexpr BossInfo LightningSeenBy(int ships) const {
    BossInfo boss = *this;
    boss.lasers.lightningShips = ships;
    return boss;
  }
  constexpr BossInfo Flyby(BossFlyby& flyby) const {
    BossInfo boss = *this;
    boss.flyby = &flyby;
    return boss;
  }
  // The stream Schedules' counters.
  template <int N>
  constexpr BossInfo Counters(int* const (&counters)[N]) const {
    BossInfo boss = *this;
    boss.counters = {counters, N};
    return boss;
  }
};

// What the bosses' hit boxes share; each row adds its x ranges.
constexpr TargetBox kBossBox = HitBox().SeenFrom(0, 0).Y(10, 200).Pays(100, 50, 50).BombDrain(40);

// A boss with its state, hit marker and start hit points; its steps give the
// rest. Unless they say otherwise it has no flyby and no counters, and its
// lasers launch 40 px out to their side and drain 150 hit points per second
// of the frame of a hit.
constexpr BossInfo Boss(const char* name, BossState& state, void (*mark)(), float startHitPoints) {
  BossInfo boss = {};
  boss.name = name;
  boss.state = &state;
  boss.mark = mark;
  boss.startHitPoints = startHitPoints;
  boss.lasers.sideOffset = 40;
  boss.lasers.drainPerHit = 150;
  return boss;
}

extern const BossInfo kBoss1Info;
extern const BossInfo kBoss2Info;
extern const BossInfo kBoss3Info;
extern const BossInfo kBoss4Info;
extern const BossInfo kBoss5Info;
extern const BossInfo kAltBoss2Info;
extern const BossInfo kAltBoss4Info;
extern const BossInfo kAltBoss5Info;

// Every boss, in the order the shot collision, the bomb, the lock-on and the
// lock-on block's lasers walk them.
inline constexpr const BossInfo* kBosses[] = {&kBoss1Info, &kAltBoss2Info, &kBoss5Info, &kBoss3Info,
                                              &kBoss4Info, &kAltBoss4Info, &kBoss2Info, &kAltBoss5Info};
constexpr int kBossCount = static_cast<int>(std::size(kBosses));

// The boss reset's parking of one boss (its shot pools aside, which the boss
// reset parks from beside its shot rows): the intro flyby, the state with its
// start hit points, the stream counters and the defeat explosions.
void ParkBoss(const BossInfo& boss);
