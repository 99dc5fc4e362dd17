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

  // The builders a row is written with, from HitBox(). The pool shots are passes B and A.
  constexpr TargetBox SeenFrom(float poolShots, float special) const {
    TargetBox box = *this;
    box.visibleFrom[kPassB] = box.visibleFrom[kPassA] = poolShots, box.visibleFrom[kPassSpecial] = special;
    return box;
  }
  constexpr TargetBox X(HitRange b, HitRange a, HitRange special) const {
    TargetBox box = *this;
    box.x[kPassB] = b, box.x[kPassA] = a, box.x[kPassSpecial] = special;
    return box;
  }
  constexpr TargetBox X(HitRange poolShots, HitRange special) const { return X(poolShots, poolShots, special); }
  constexpr TargetBox Y(int lo, int hi) const {
    TargetBox box = *this;
    box.y = {lo, hi};
    return box;
  }
  constexpr TargetBox Pays(int b, int a, int special) const {
    TargetBox box = *this;
    box.points[kPassB] = b, box.points[kPassA] = a, box.points[kPassSpecial] = special;
    return box;
  }
  // This pass's points are paid in every play mode.
  constexpr TargetBox PaidInEveryMode(ShotPass pass) const {
    TargetBox box = *this;
    box.ungatedPoints[pass] = 1;
    return box;
  }
  constexpr TargetBox BombDrain(float perSecond) const {
    TargetBox box = *this;
    box.bombDrain = perSecond;
    return box;
  }
};
constexpr TargetBox HitBox() { return {}; }
