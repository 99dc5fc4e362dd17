/*
 * Locks boss points from the lock-on area. LockBossPoints tests the area's centre, 150 and 120 in
 * from its corner, against each boss's box and, when it is inside, locks point k on both sides.
 * LockBossPoint marks the point locked and places it, or every point of that side, relative to the
 * boss's position truncated to whole pixels.
 */
#include "player/boss_lock_points.h"

#include "enemies/boss_info.h"
#include "engine/convert.h"
#include "player/lock_on_state.h"

namespace {

// Both ship types test the centre of the narrow area.
constexpr int kCentreDx = 150, kCentreDy = 120;
constexpr int kReachFrom = 40;  // the box starts 40 in from the boss's corner

void PlacePoint(LockMarkerRecord& point, PointOffset at, int bx, int by) {
  point.x = bx + at.dx;
  point.y = by + at.dy;
}

}  // namespace

void LockBossPoint(const BossInfo& boss, BossSide side, int k) {
  const BossLockPoints& lock = boss.lock;
  if (k < 0 || k >= lock.count) return;
  LockMarkerRecord* points = lock.points[side];
  const PointOffset* at = lock.offsets[side];
  // A point already locked stays where it was placed; a repeated lock does nothing.
  if (points[k].locked) return;
  points[k].locked = 1;
  int bx = TruncToInt(boss.state->x), by = TruncToInt(boss.state->y);
  if (lock.placing == PointPlacing::kOnlyTheLocked) {
    PlacePoint(points[k], at[k], bx, by);
    return;
  }
  // Otherwise every point of the side is placed again, locked ones too, so they all follow the
  // boss to where it stands now.
  for (int i = 0; i < lock.count; ++i) PlacePoint(points[i], at[i], bx, by);
}

namespace {

bool CentreInBox(const BossInfo& boss, int cx, int cy) {
  const BossState& state = *boss.state;
  // A guarded boss, or one above its yLimit, cannot be locked.
  if (state.hitGuard != 0 || state.y < boss.lock.yLimit) return false;
  int bx = TruncToInt(state.x), by = TruncToInt(state.y);
  return bx + kReachFrom <= cx && cx <= bx + boss.lock.reachX && by + kReachFrom <= cy && cy <= by + boss.lock.reachY;
}

}  // namespace

void LockBossPoints() {
  int cx = LockAreaOrigin.x + kCentreDx, cy = LockAreaOrigin.y + kCentreDy;
  for (const BossInfo* boss : kBosses) {
    for (int k = 0; k < boss->lock.count; ++k) {
      // The box test does not depend on k, so a boss gets either all of its point pairs offered or
      // none.
      if (!CentreInBox(*boss, cx, cy)) continue;
      LockBossPoint(*boss, kLeftSide, k);
      LockBossPoint(*boss, kRightSide, k);
    }
  }
}
