/*
 * Places the lock-on area from the ship and locks the enemies it covers. SetLockAreaOrigin puts
 * the corner at fixed offsets from the ship, and LockEnemiesInArea uses whatever corner was last
 * set: each ship of a lockable kind that is unguarded and not above y -30, and whose box overlaps
 * the area, gets its sight locked. The two spare marker arrays can be marked locked by slot.
 */
#include "player/lock_on.h"

#include "enemies/kind_info.h"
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
// Ship at (300, 600) gives a wide area from (10, 100), 640 by 500.
constexpr AreaSize kWideArea = {-290, -500, 640, 500};  // ship type 1
constexpr AreaSize kNarrowArea = {-120, -270, 300, 240};
const AreaSize& AreaOfShip() { return ShipType == 1 ? kWideArea : kNarrowArea; }

constexpr float kLockableFrom = -30;  // a ship higher up cannot be locked

template <int N>
void MarkLocked(LockMarkerRecord (&markers)[N], int slot) {
  // A slot outside the array is ignored.
  if (slot >= 0 && slot < N) markers[slot].locked = 1;
}

bool AreaOverlaps(const AreaSize& area, const LockBox& box, int ex, int ey) {
  int ox = LockAreaOrigin.x, oy = LockAreaOrigin.y;
  // The area and the enemy's box, offset from its position, count as overlapping even when their
  // edges only touch.
  return ox <= ex + box.right && ox + area.width >= ex + box.left && oy <= ey + box.bottom &&
         oy + area.height >= ey + box.top;
}

}  // namespace

void SetLockAreaOrigin() {
  // While the player is dead the area keeps its last corner.
  if (PlayerAlive == 0) return;
  const AreaSize& area = AreaOfShip();
  LockAreaOrigin.x = TruncToInt(PlayerX) + area.originDx;
  LockAreaOrigin.y = TruncToInt(PlayerY) + area.originDy;
}

void LockEnemiesInArea() {
  const AreaSize& area = AreaOfShip();
  for (const KindInfo* kind : kEnemyKinds) {
    if (kind->lockOn == LockOn::kNever) continue;
    for (int slot = 0; slot < kind->slots; ++slot) {
      const EnemyRecord& ship = kind->pool[slot];
      if (ship.hitGuard != 0 || ship.y < kLockableFrom) continue;
      if (AreaOverlaps(area, kind->lock, TruncToInt(ship.x), TruncToInt(ship.y))) LockSight(*kind, slot);
    }
  }
}

// These only mark the sight; nothing places it.
void MarkLockedSpareMarkerA(int slot) { MarkLocked(SpareMarkersA, slot); }
void MarkLockedSpareMarkerB(int slot) { MarkLocked(SpareMarkersB, slot); }
