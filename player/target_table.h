// Every target of the player's shots, in the order they are tested: the enemy
// pools, the heavy hover ship and the bosses, each with its boxes and points.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"

// The three shot pools, in the order of the passes.
enum ShotPass { kPassB = 0, kPassA = 1, kPassSpecial = 2, kShotPassCount = 3 };

// An inclusive range relative to the target's truncated top-left corner.
struct HitRange {
  int lo, hi;
};

enum TargetRule {
  kOrdinaryTarget,   // every overlap hits and scores; the shot flies on
  kContactTarget,    // hits and scores only from the 25th contact
  kBossTarget,       // drains hit points; pool shots are used up
};

struct TargetBox {
  float visibleFrom[kShotPassCount];  // lowest y at which a slot is tested
  HitRange x[kShotPassCount];
  HitRange y;
  int points[kShotPassCount];
  int ungatedPoints[kShotPassCount];  // 1: paid in every play mode
  float bombDrain;                    // boss rows: hit points per second per bomb projectile
};

struct TargetRow {
  TargetRule rule;
  EnemyRecord* pool;  // enemy rows
  int slots;
  void (*hitSlot)(int);  // kinds that take the slot index
  BossState* boss;       // boss rows
  void (*hit)();         // kinds without slot index, and the bosses' marks
  const TargetBox* box;
};

constexpr int kTargetRowCount = 52;
extern const TargetRow kTargetRows[kTargetRowCount];

constexpr int kHeavyHoverKillContacts = 25;
constexpr float kBossDrainPerShot = 100;    // per second of overlap, pool shots
constexpr float kBossDrainPerSpecial = 3;   // per second of overlap, special shots
