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

void LockPoint(const BossInfo& boss, BossSide side, int k) {
  const BossLockPoints& lock = boss.lock;
  if (k < 0 || k >= lock.count) return;
  LockMarkerRecord* points = lock.points[side];
  const PointOffset* at = lock.offsets[side];
  if (points[k].locked) return;
  points[k].locked = 1;
  int bx = TruncToInt(boss.state->x), by = TruncToInt(boss.state->y);
  if (lock.placeOnlyLocked) {
    PlacePoint(points[k], at[k], bx, by);
    return;
  }
  for (int i = 0; i < lock.count; ++i) PlacePoint(points[i], at[i], bx, by);
}

bool CentreInBox(const BossInfo& boss, int cx, int cy) {
  const BossState& state = *boss.state;
  if (state.hitGuard != 0 || state.y < boss.lock.yLimit) return false;
  int bx = TruncToInt(state.x), by = TruncToInt(state.y);
  return bx + kReachFrom <= cx && cx <= bx + boss.lock.reachX && by + kReachFrom <= cy && cy <= by + boss.lock.reachY;
}

}  // namespace

void LockBossPoints() {
  int cx = LockAreaOrigin.x + kCentreDx, cy = LockAreaOrigin.y + kCentreDy;
  for (const BossInfo* boss : kBosses) {
    for (int k = 0; k < boss->lock.count; ++k) {
      if (!CentreInBox(*boss, cx, cy)) continue;
      LockPoint(*boss, kLeftSide, k);
      LockPoint(*boss, kRightSide, k);
    }
  }
}

void MarkLockedBoss1LeftPoint(int point) { LockPoint(kBoss1Info, kLeftSide, point); }
void MarkLockedBoss1RightPoint(int point) { LockPoint(kBoss1Info, kRightSide, point); }
void MarkLockedAltBoss2LeftPoint(int point) { LockPoint(kAltBoss2Info, kLeftSide, point); }
void MarkLockedAltBoss2RightPoint(int point) { LockPoint(kAltBoss2Info, kRightSide, point); }
void MarkLockedBoss5LeftPoint(int point) { LockPoint(kBoss5Info, kLeftSide, point); }
void MarkLockedBoss5RightPoint(int point) { LockPoint(kBoss5Info, kRightSide, point); }
void MarkLockedBoss3LeftPoint(int point) { LockPoint(kBoss3Info, kLeftSide, point); }
void MarkLockedBoss3RightPoint(int point) { LockPoint(kBoss3Info, kRightSide, point); }
void MarkLockedBoss4LeftPoint(int point) { LockPoint(kBoss4Info, kLeftSide, point); }
void MarkLockedBoss4RightPoint(int point) { LockPoint(kBoss4Info, kRightSide, point); }
void MarkLockedAltBoss4LeftPoint(int point) { LockPoint(kAltBoss4Info, kLeftSide, point); }
void MarkLockedAltBoss4RightPoint(int point) { LockPoint(kAltBoss4Info, kRightSide, point); }
void MarkLockedBoss2LeftPoint(int point) { LockPoint(kBoss2Info, kLeftSide, point); }
void MarkLockedBoss2RightPoint(int point) { LockPoint(kBoss2Info, kRightSide, point); }
void MarkLockedAltBoss5LeftPoint(int point) { LockPoint(kAltBoss5Info, kLeftSide, point); }
void MarkLockedAltBoss5RightPoint(int point) { LockPoint(kAltBoss5Info, kRightSide, point); }
