/*
 * Draws one explosion frame from a row's piece list and keeps the cell and pass counts inside the
 * record itself. Callers call RunExplosion once per frame until it returns true.
 */
#include "enemies/explosion.h"

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/sound_play.h"
#include "game/flow_state.h"
#include "game/shot_parking.h"

namespace {

constexpr int kPasses = 2;

// Cell f is source x from size·f to size·f + size. For example, f 3 with size 40 reads x 120–160
// and is drawn 3a, 3b beyond the piece's start.
void DrawPieces(const PieceList& list, int px, int py, int f) {
  for (int i = 0; i < list.count; ++i) {
    const ExplosionPiece& piece = list.pieces[i];
    const int left = piece.size * f;
    engDraw::Put(px + piece.dx + piece.a * f, py + piece.dy + piece.b * f, *piece.strip, left, 0, left + piece.size,
                 piece.size);
  }
}

}  // namespace

bool RunExplosion(EnemyRecord& ship, const ExplosionRow& row) {
  int& cell = ship.*row.cell;
  const int f = cell;
  DrawPieces(EffectsFlag == 1 ? row.full : row.plain, TruncToInt(ship.x), TruncToInt(ship.y), f);
  if (row.speeds == WreckSpeeds::kCleared || (row.speeds == WreckSpeeds::kClearedWithEffects && EffectsFlag == 1)) {
    ship.vx = 0;
    ship.vy = 0;
  }
  if (f == 0) engSound::Play(SndBom, -1);
  // With cells 8, the cell runs 0–7 in pass 0 and again in pass 1, and the 16th call frees the
  // slot.
  cell = f + 1;
  if (cell < row.cells) return false;
  cell = 0;
  ship.explosionPass += 1;
  if (ship.explosionPass < kPasses) return false;
  ship.alive = 0;
  ship.dying = 0;
  if (row.guard == FreedGuard::kCleared) ship.hitGuard = 0;
  ship.explosionPass = 0;
  ship.x = kParkedX;
  ship.y = kParkedY;
  return true;
}
