/*
 * Draws one enemy slot per call: the ship with its jet flames or, once it is dying, its explosion
 * through RunExplosion. DrawShip draws either the whole picture or the phase-chosen cells of a
 * five-cell sheet, then steps the flame cell kept in animFrame. The guarded form also moves a
 * locked sight onto the live ship and, on the frame that frees the slot, unlocks the sight and
 * returns it to its rest spot.
 */
#include "enemies/kind_draw.h"

#include "engine/blits.h"
#include "engine/convert.h"
#include "game/asset_table.h"

namespace {

const assets::AssetRow& kSight = assets::kLockSight;

void DrawFlames(const EnemyRecord& ship, const FlameRow& flames, int px, int py) {
  // For example, animFrame 5 reads source x 100–120 of the flame strip.
  const int left = kFlameWidth * ship.animFrame;
  for (int i = 0; i < flames.count; ++i) {
    engDraw::Put(px + flames.at[i].dx, py + flames.at[i].dy, *flames.strip, left, 0, left + kFlameWidth, kFlameHeight);
  }
}

// The phase ranges of the five sheet cells, both ends inclusive: at a phase
// of exactly 10, 20, 30 or 40 both neighbours are drawn, earlier first, and
// above 100 none.
struct CellRange {
  float from, to;
};
constexpr CellRange kSheetRanges[] = {{0, 10}, {10, 20}, {20, 30}, {30, 40}, {40, 100}};
constexpr int kSheetCells = 5;

void DrawSheetCells(const EnemyRecord& ship, const ShipLook& look, int px, int py) {
  for (int i = 0; i < kSheetCells; ++i) {
    if (ship.phase < kSheetRanges[i].from || ship.phase > kSheetRanges[i].to) continue;
    // For example, phase 15 falls only in range 1, so forward order draws cell 1 and reverse order
    // draws cell 3.
    const int cell = look.cells == ShipCells::kPhaseForward ? i : kSheetCells - 1 - i;
    const int left = look.width * cell;
    engDraw::Put(px, py, *look.picture, left, 0, left + look.width, look.height);
  }
}

}  // namespace

void DrawShip(EnemyRecord& ship, const ShipLook& look) {
  const int px = TruncToInt(ship.x), py = TruncToInt(ship.y);
  const FlameRow& flames = look.flames;
  if (flames.strip && flames.layer == FlameLayer::kUnderShip) DrawFlames(ship, flames, px, py);
  if (look.cells == ShipCells::kWhole) {
    engDraw::Put(px, py, *look.picture, 0, 0, look.width, look.height);
  } else {
    DrawSheetCells(ship, look, px, py);
  }
  if (flames.strip && flames.layer == FlameLayer::kOverShip) DrawFlames(ship, flames, px, py);
  // Only ships with flames step animFrame here, since other kinds use that field as an entry timer
  // or explosion cell.
  if (!flames.strip) return;
  ship.animFrame += 1;
  if (ship.animFrame >= kFlameCells) ship.animFrame = 0;
}

void UnlockSight(LockMarkerRecord& sight, int x, int y) {
  sight.locked = 0;
  sight.x = x;
  sight.y = y;
}

void DrawPlainSlot(EnemyRecord& ship, const ShipLook& look, const ExplosionRow& explosion) {
  if (ship.dying <= 0) {
    DrawShip(ship, look);
  } else {
    RunExplosion(ship, explosion);
  }
}

void DrawGuardedSlot(EnemyRecord& ship, const ShipLook& look, const ExplosionRow& explosion, LockMarkerRecord* sight,
                     const SightDraw& at) {
  // A slot that is dying but has alive 0 skips both branches below and draws nothing.
  if (ship.dying > 0 && ship.alive != 0) {
    if (RunExplosion(ship, explosion) && sight) UnlockSight(*sight, kSightRestX, at.restY);
    return;
  }
  if (ship.alive != 0) DrawShip(ship, look);
  // An unlocked sight is neither moved nor drawn and stays where it was last put.
  if (sight && sight->locked != 0 && ship.alive != 0) {
    sight->x = TruncToInt(ship.x) + at.dx;
    sight->y = TruncToInt(ship.y) + at.dy;
    engDraw::Put(sight->x, sight->y, *kSight.handle, 0, 0, kSight.width, kSight.height);
  }
}
