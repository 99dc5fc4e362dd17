/*
 * Tests one projectile point against a target's box and pays out hits. The guard, the visibility
 * threshold and both ranges must all pass. A contact-rule row waits until the slot's count reaches
 * kHeavyHoverKillContacts before it hits.
 */
#include "player/target_test.h"

#include "engine/convert.h"
#include "game/score.h"

namespace {

// Both ends are inclusive: origin 100 with range {-40, 60} accepts 60 through 160.
bool Inside(int v, int origin, HitRange range) { return origin + range.lo <= v && v <= origin + range.hi; }

}  // namespace

bool OverlapsTarget(const TargetBox& box, ShotPass pass, float x, float y, int hitGuard, int sx, int sy) {
  if (hitGuard != 0) return false;
  if (!(y >= box.visibleFrom[pass])) return false;
  return Inside(sx, TruncToInt(x), box.x[pass]) && Inside(sy, TruncToInt(y), box.y);
}

void PayTarget(const TargetBox& box, ShotPass pass) {
  if (box.ungatedPoints[pass]) AddScoreUngated(box.points[pass]);
  else AddScore(box.points[pass]);
}

void HitEnemyTarget(const KindInfo& kind, int slot, ShotPass pass) {
  if (kind.rule == kContactTarget) {
    EnemyRecord& ship = kind.pool[slot];
    ship.hitCount += 1;
    if (ship.hitCount < kHeavyHoverKillContacts) return;
  }
  if (kind.hitSlot) kind.hitSlot(slot);
  if (kind.hit) kind.hit();
  PayTarget(kind.box, pass);
}
