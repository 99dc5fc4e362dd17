#include "player/boss_lock_points.h"

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/bosses/boss5_state.h"
#include "engine/convert.h"
#include "player/lock_on_state.h"

namespace {

// Both ship types test the centre of the narrow area.
constexpr int kCentreDx = 150, kCentreDy = 120;
constexpr int kReachFrom = 40;  // the box starts 40 in from the boss's corner

struct PointOffset {
  int dx, dy;
};

enum LockSide { kLeftSide, kRightSide };

struct BossLockRow {
  BossState* boss;
  LockMarkerRecord* points[2];  // left, right
  int count;
  float yLimit;  // a boss higher up is not tested
  int reachX, reachY;
  bool placeOnlyLocked;  // Boss1 places only the point it locks
  const PointOffset* offsets[2];
};

template <int N>
constexpr BossLockRow LockRow(BossState& boss, LockMarkerRecord (&left)[N], LockMarkerRecord (&right)[N], float yLimit,
                              int reachX, int reachY, const PointOffset (&leftAt)[N], const PointOffset (&rightAt)[N],
                              bool placeOnlyLocked = false) {
  return {&boss, {left, right}, N, yLimit, reachX, reachY, placeOnlyLocked, {leftAt, rightAt}};
}

constexpr PointOffset kBoss1At[] = {{190, 150}, {190, 150}, {190, 150}};
constexpr PointOffset kAltBoss2At[] = {{190, 160}, {120, 120}, {260, 120}};
constexpr PointOffset kBoss5At[] = {{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}};
constexpr PointOffset kBoss3At[] = {{190, 180}, {20, 140}, {360, 140}};
constexpr PointOffset kBoss4At[] = {{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}};
constexpr PointOffset kAltBoss4LeftAt[] = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                           {120, 120}, {280, 120}, {80, 70},   {320, -40}};
constexpr PointOffset kAltBoss4RightAt[] = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                            {120, 120}, {280, 120}, {80, 70},   {320, 70}};
constexpr PointOffset kBoss2At[] = {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}};
constexpr PointOffset kAltBoss5At[] = {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}};

constexpr BossLockRow kBoss1Lock =
    LockRow(Boss1State, Boss1LeftLockPoints, Boss1RightLockPoints, -10, 400, 320, kBoss1At, kBoss1At, true);
constexpr BossLockRow kAltBoss2Lock =
    LockRow(AltBoss2State, AltBoss2LeftLockPoints, AltBoss2RightLockPoints, -10, 400, 340, kAltBoss2At, kAltBoss2At);
constexpr BossLockRow kBoss5Lock =
    LockRow(Boss5State, Boss5LeftLockPoints, Boss5RightLockPoints, -10, 420, 340, kBoss5At, kBoss5At);
constexpr BossLockRow kBoss3Lock =
    LockRow(Boss3State, Boss3LeftLockPoints, Boss3RightLockPoints, -10, 340, 340, kBoss3At, kBoss3At);
constexpr BossLockRow kBoss4Lock =
    LockRow(Boss4State, Boss4LeftLockPoints, Boss4RightLockPoints, -10, 340, 340, kBoss4At, kBoss4At);
constexpr BossLockRow kAltBoss4Lock = LockRow(AltBoss4State, AltBoss4LeftLockPoints, AltBoss4RightLockPoints, 0, 400,
                                              340, kAltBoss4LeftAt, kAltBoss4RightAt);
constexpr BossLockRow kBoss2Lock =
    LockRow(Boss2State, Boss2LeftLockPoints, Boss2RightLockPoints, 0, 460, 340, kBoss2At, kBoss2At);
constexpr BossLockRow kAltBoss5Lock =
    LockRow(AltBoss5State, AltBoss5LeftLockPoints, AltBoss5RightLockPoints, 0, 440, 340, kAltBoss5At, kAltBoss5At);

constexpr const BossLockRow* kBossLockRows[] = {&kBoss1Lock, &kAltBoss2Lock, &kBoss5Lock, &kBoss3Lock,
                                                &kBoss4Lock, &kAltBoss4Lock, &kBoss2Lock, &kAltBoss5Lock};

void PlacePoint(LockMarkerRecord& point, PointOffset at, int bx, int by) {
  point.x = bx + at.dx;
  point.y = by + at.dy;
}

void LockPoint(const BossLockRow& row, LockSide side, int k) {
  if (k < 0 || k >= row.count) return;
  LockMarkerRecord* points = row.points[side];
  const PointOffset* at = row.offsets[side];
  if (points[k].locked) return;
  points[k].locked = 1;
  int bx = TruncToInt(row.boss->x), by = TruncToInt(row.boss->y);
  if (row.placeOnlyLocked) {
    PlacePoint(points[k], at[k], bx, by);
    return;
  }
  for (int i = 0; i < row.count; ++i) PlacePoint(points[i], at[i], bx, by);
}

bool CentreInBox(const BossLockRow& row, int cx, int cy) {
  const BossState& boss = *row.boss;
  if (boss.hitGuard != 0 || boss.y < row.yLimit) return false;
  int bx = TruncToInt(boss.x), by = TruncToInt(boss.y);
  return bx + kReachFrom <= cx && cx <= bx + row.reachX && by + kReachFrom <= cy && cy <= by + row.reachY;
}

}  // namespace

void LockBossPoints() {
  int cx = LockAreaOrigin.x + kCentreDx, cy = LockAreaOrigin.y + kCentreDy;
  for (const BossLockRow* row : kBossLockRows) {
    for (int k = 0; k < row->count; ++k) {
      if (!CentreInBox(*row, cx, cy)) continue;
      LockPoint(*row, kLeftSide, k);
      LockPoint(*row, kRightSide, k);
    }
  }
}

void MarkLockedBoss1LeftPoint(int point) { LockPoint(kBoss1Lock, kLeftSide, point); }
void MarkLockedBoss1RightPoint(int point) { LockPoint(kBoss1Lock, kRightSide, point); }
void MarkLockedAltBoss2LeftPoint(int point) { LockPoint(kAltBoss2Lock, kLeftSide, point); }
void MarkLockedAltBoss2RightPoint(int point) { LockPoint(kAltBoss2Lock, kRightSide, point); }
void MarkLockedBoss5LeftPoint(int point) { LockPoint(kBoss5Lock, kLeftSide, point); }
void MarkLockedBoss5RightPoint(int point) { LockPoint(kBoss5Lock, kRightSide, point); }
void MarkLockedBoss3LeftPoint(int point) { LockPoint(kBoss3Lock, kLeftSide, point); }
void MarkLockedBoss3RightPoint(int point) { LockPoint(kBoss3Lock, kRightSide, point); }
void MarkLockedBoss4LeftPoint(int point) { LockPoint(kBoss4Lock, kLeftSide, point); }
void MarkLockedBoss4RightPoint(int point) { LockPoint(kBoss4Lock, kRightSide, point); }
void MarkLockedAltBoss4LeftPoint(int point) { LockPoint(kAltBoss4Lock, kLeftSide, point); }
void MarkLockedAltBoss4RightPoint(int point) { LockPoint(kAltBoss4Lock, kRightSide, point); }
void MarkLockedBoss2LeftPoint(int point) { LockPoint(kBoss2Lock, kLeftSide, point); }
void MarkLockedBoss2RightPoint(int point) { LockPoint(kBoss2Lock, kRightSide, point); }
void MarkLockedAltBoss5LeftPoint(int point) { LockPoint(kAltBoss5Lock, kLeftSide, point); }
void MarkLockedAltBoss5RightPoint(int point) { LockPoint(kAltBoss5Lock, kRightSide, point); }
