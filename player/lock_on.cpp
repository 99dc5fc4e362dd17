#include "player/lock_on.h"

#include "enemies/enemy_pools.h"
#include "engine/convert.h"
#include "engine/state.h"
#include "game/flow_state.h"
#include "player/lock_on_state.h"
#include "player/ship_state.h"

GAME_STATE LockMarkerRecord SpareMarkersA[kSpareMarkers] = {};
GAME_STATE LockMarkerRecord SpareMarkersB[kSpareMarkers] = {};

namespace {

struct AreaSize {
  int originDx, originDy;  // from the ship's corner to the area's
  int width, height;
};
constexpr AreaSize kWideArea = {-290, -500, 640, 500};  // ship type 1
constexpr AreaSize kNarrowArea = {-120, -270, 300, 240};
const AreaSize& AreaOfShip() { return ShipType == 1 ? kWideArea : kNarrowArea; }

constexpr float kLockableFrom = -30;  // a ship higher up cannot be locked

// The part of a ship the area has to overlap, from its truncated corner.
struct LockBox {
  int left, right, top, bottom;
};

struct LockableKind {
  EnemyRecord* pool;
  int slots;
  void (*mark)(int slot);
  LockBox box;
};

template <int N>
void MarkLocked(LockMarkerRecord (&markers)[N], int slot) {
  if (slot >= 0 && slot < N) markers[slot].locked = 1;
}

template <int N>
constexpr LockableKind Lockable(EnemyRecord (&pool)[N], void (*mark)(int), LockBox box) {
  return {pool, N, mark, box};
}

constexpr LockBox kRiserSmallLock = {20, 60, 40, 60};
constexpr LockBox kRiserLargeLock = {40, 60, 60, 60};
constexpr LockBox kCrosserLock = {20, 60, 20, 60};
constexpr LockBox kSweeperLock = {20, 60, 0, 60};
constexpr LockBox kCornerDiverLock = {30, 60, 30, 60};
constexpr LockBox kLockSquadronLock = {40, 80, 40, 80};

constexpr LockableKind kLockableKinds[] = {
    Lockable(RiserSmallPool, MarkLockedRiserSmall, kRiserSmallLock),
    Lockable(RiserLargePool, MarkLockedRiserLarge, kRiserLargeLock),
    Lockable(CrosserLeftPool, MarkLockedCrosserLeft, kCrosserLock),
    Lockable(CrosserRightPool, MarkLockedCrosserRight, kCrosserLock),
    Lockable(SweeperLeftPool, MarkLockedSweeperLeft, kSweeperLock),
    Lockable(SweeperRightPool, MarkLockedSweeperRight, kSweeperLock),
    Lockable(CornerDiverLeftPool, MarkLockedCornerDiverLeft, kCornerDiverLock),
    Lockable(CornerDiverRightPool, MarkLockedCornerDiverRight, kCornerDiverLock),
    Lockable(LockSquadronTopLeftPool, MarkLockedLockSquadronTopLeft, kLockSquadronLock),
    Lockable(LockSquadronTopRightPool, MarkLockedLockSquadronTopRight, kLockSquadronLock),
    Lockable(LockSquadronBottomLeftPool, MarkLockedLockSquadronBottomLeft, kLockSquadronLock),
    Lockable(LockSquadronBottomRightPool, MarkLockedLockSquadronBottomRight, kLockSquadronLock),
};

bool AreaOverlaps(const AreaSize& area, const LockBox& box, int ex, int ey) {
  int ox = LockAreaOrigin.x, oy = LockAreaOrigin.y;
  return ox <= ex + box.right && ox + area.width >= ex + box.left && oy <= ey + box.bottom &&
         oy + area.height >= ey + box.top;
}

}  // namespace

void SetLockAreaOrigin() {
  if (PlayerAlive == 0) return;
  const AreaSize& area = AreaOfShip();
  LockAreaOrigin.x = TruncToInt(PlayerX) + area.originDx;
  LockAreaOrigin.y = TruncToInt(PlayerY) + area.originDy;
}

void LockEnemiesInArea() {
  const AreaSize& area = AreaOfShip();
  for (const LockableKind& kind : kLockableKinds) {
    for (int slot = 0; slot < kind.slots; ++slot) {
      const EnemyRecord& ship = kind.pool[slot];
      if (ship.hitGuard != 0 || ship.y < kLockableFrom) continue;
      if (AreaOverlaps(area, kind.box, TruncToInt(ship.x), TruncToInt(ship.y))) kind.mark(slot);
    }
  }
}

void MarkLockedRiserSmall(int slot) { MarkLocked(RiserSmallLockMarkers, slot); }
void MarkLockedRiserLarge(int slot) { MarkLocked(RiserLargeLockMarkers, slot); }
void MarkLockedCrosserLeft(int slot) { MarkLocked(CrosserLeftLockMarkers, slot); }
void MarkLockedCrosserRight(int slot) { MarkLocked(CrosserRightLockMarkers, slot); }
void MarkLockedSweeperLeft(int slot) { MarkLocked(SweeperLeftLockMarkers, slot); }
void MarkLockedSweeperRight(int slot) { MarkLocked(SweeperRightLockMarkers, slot); }
void MarkLockedCornerDiverLeft(int slot) { MarkLocked(CornerDiverLeftLockMarkers, slot); }
void MarkLockedCornerDiverRight(int slot) { MarkLocked(CornerDiverRightLockMarkers, slot); }
void MarkLockedLockSquadronTopLeft(int slot) { MarkLocked(LockSquadronTopLeftLockMarkers, slot); }
void MarkLockedLockSquadronTopRight(int slot) { MarkLocked(LockSquadronTopRightLockMarkers, slot); }
void MarkLockedLockSquadronBottomLeft(int slot) { MarkLocked(LockSquadronBottomLeftLockMarkers, slot); }
void MarkLockedLockSquadronBottomRight(int slot) { MarkLocked(LockSquadronBottomRightLockMarkers, slot); }
void MarkLockedSpareMarkerA(int slot) { MarkLocked(SpareMarkersA, slot); }
void MarkLockedSpareMarkerB(int slot) { MarkLocked(SpareMarkersB, slot); }
