// How an enemy slot is drawn: its ship (with jet flames where it has them)
// or its explosion, in one of two forms. The plain form looks only at
// `dying`: it draws every other slot, free ones too (parked, where the blit
// shows nothing), and plays the explosion of a dying slot whether it is alive
// or not. The guarded form of the lockable kinds and the diagonal squadrons
// also needs `alive`, and draws the lock sight over a locked ship.
#pragma once

#include "enemies/enemy_record.h"
#include "enemies/explosion.h"

constexpr int kFlameWidth = 20, kFlameHeight = 70;
constexpr int kFlameCells = 20;
constexpr int kMaxFlames = 2;

struct FlameSpot {
  int dx, dy;  // from the ship's whole-pixel corner
};

// Flames under the ship are drawn before it, which covers them.
enum class FlameLayer { kOverShip, kUnderShip };

// The jet flames of a ship: cell animFrame of a 20-cell strip, the same cell
// at every spot, stepping on once per drawn ship.
struct FlameRow {
  const int* strip;  // null: no flames
  int count;
  FlameSpot at[kMaxFlames];
  FlameLayer layer;
};

constexpr FlameRow kNoFlames = {nullptr, 0, {}, FlameLayer::kOverShip};
constexpr FlameRow FlameOver(const int& strip, FlameSpot at) { return {&strip, 1, {at, {}}, FlameLayer::kOverShip}; }
constexpr FlameRow FlamesUnder(const int& strip, FlameSpot first, FlameSpot second) {
  return {&strip, 2, {first, second}, FlameLayer::kUnderShip};
}

// Which part of the picture shows the ship: all of it, or one cell of a
// sheet of five that follows the squadron's phase, cells 0 to 4 in turn
// (forward) or 4 to 0 (reverse).
enum class ShipCells { kWhole, kPhaseForward, kPhaseReverse };

// The ship's picture, drawn from source (0, 0) to (width, height), or cell n
// of a sheet from (n·width, 0) to (n·width + width, height).
struct ShipLook {
  const int* picture;
  int width, height;
  FlameRow flames;
  ShipCells cells;
};

constexpr ShipLook Ship(const int& picture, int width, int height, FlameRow flames = kNoFlames) {
  return {&picture, width, height, flames, ShipCells::kWhole};
}
constexpr ShipLook PhaseSheet(const int& sheet, int cellSize, ShipCells order) {
  return {&sheet, cellSize, cellSize, kNoFlames, order};
}

// The ship and its flames at the slot's whole-pixel corner.
void DrawShip(EnemyRecord& ship, const ShipLook& look);

// The lock sight over a locked ship of the guarded form.
struct SightDraw {
  int dx, dy;  // from the ship's whole-pixel corner
  int restY;   // where an unlocked marker waits
};

// Where the guarded form puts a marker when the ship's explosion ends; the
// same x in both builds.
constexpr int kSightRestX = 290;

void UnlockSight(LockMarkerRecord& sight, int x, int y);

// Not dying: the ship. Dying: the explosion, alive or not.
void DrawPlainSlot(EnemyRecord& ship, const ShipLook& look, const ExplosionRow& explosion);
// Dying and alive: the explosion, and when it ends the sight is unlocked and
// put at (290, rest y). Otherwise, alive: the ship, and a locked sight moved
// onto it and drawn. `sight` is null for a kind without markers.
void DrawGuardedSlot(EnemyRecord& ship, const ShipLook& look, const ExplosionRow& explosion, LockMarkerRecord* sight,
                     const SightDraw& at);
