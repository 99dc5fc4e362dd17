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

// The lock points of a boss, a left and a right array of one size.
struct BossLockPoints {
  LockMarkerRecord* points[2];
  int count;
  float yLimit;  // a boss higher up is not tested
  int reachX, reachY;
  bool placeOnlyLocked;  // only the locked point is placed (else every point)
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

struct BossInfo {
  const char* name;
  BossState* state;
  void (*mark)();  // MarkBoss<N>Hit
  float startHitPoints;
  bool resetClearsHitFlag;  // the boss reset keeps the hit flag of every boss but this one's
  TargetBox box;
  BossLockPoints lock;
  BossLasers lasers;
  BossFlyby* flyby;                      // null: the boss has none
  BossExplosionRecord* smallExplosions;  // kBossSmallExplosions
  BossExplosionRecord* bigExplosions;    // kBossBigExplosions
  ScheduleCounterList counters;          // the stream Schedules' counters
};

// What the bosses' hit boxes share; each row adds its x ranges.
constexpr TargetBox kBossBox = HitBox().SeenFrom(0, 0).Y(10, 200).Pays(100, 50, 50).BombDrain(40);

// A left and a right array of lock points and lasers, all of one size.
template <int N>
constexpr BossLockPoints LockPoints(LockMarkerRecord (&left)[N], LockMarkerRecord (&right)[N], float yLimit, int reachX,
                                    int reachY, const PointOffset (&leftAt)[N], const PointOffset (&rightAt)[N],
                                    bool placeOnlyLocked = false) {
  return {{left, right}, N, yLimit, reachX, reachY, placeOnlyLocked, {leftAt, rightAt}};
}
template <int N>
constexpr BossLasers Lasers(LockMarkerRecord (&)[N], MissileRecord (&left)[N], MissileRecord (&right)[N],
                            LaserForm form, int sideOffset, float drainPerHit, int leftBolt, int rightBolt,
                            int lightning) {
  return {{left, right}, form, sideOffset, drainPerHit, {leftBolt, rightBolt}, lightning};
}
template <int N>
constexpr ScheduleCounterList CountersOf(int* const (&counters)[N]) {
  return {counters, N};
}
constexpr ScheduleCounterList kNoCounters = {nullptr, 0};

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
