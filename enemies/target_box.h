// How the player's projectiles find a target: per shot pass, from which
// height it is tested, the ranges a projectile's corner must lie in, and what
// a hit pays.
#pragma once

// The three shot pools, in the order of the passes; the bomb counts as pass A.
enum ShotPass { kPassB = 0, kPassA = 1, kPassSpecial = 2, kShotPassCount = 3 };

// An inclusive range relative to the target's truncated top-left corner.
struct HitRange {
  int lo, hi;
};

struct TargetBox {
  float visibleFrom[kShotPassCount];  // lowest y at which a slot is tested
  HitRange x[kShotPassCount];
  HitRange y;
  int points[kShotPassCount];
  int ungatedPoints[kShotPassCount];  // 1: paid in every play mode
  float bombDrain;                    // bosses: hit points per second per bomb projectile
};
