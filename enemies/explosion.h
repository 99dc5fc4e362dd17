// The explosion of an enemy ship: two passes over the cells of its strips,
// the explosion sound at cell 0 of each pass, then the slot is freed and
// parked. Every kind's explosion is a row: its pieces, cells per pass, what
// happens to the wreck's speeds and which field counts the cells. The
// ordinary kinds, the squadrons, the cruisers and the single ships all play
// theirs through RunExplosion.
#pragma once

#include "enemies/enemy_record.h"
#include "game/asset_handles.h"

// One square picture of every explosion frame: cell f of `strip`, drawn at
// (px + dx + a·f, py + dy + b·f) from the ship's whole-pixel corner.
struct ExplosionPiece {
  const int* strip;  // picture handle
  int size;          // 80 for a blast cell, 40 for debris
  int dx, dy;
  int a, b;  // how far the piece travels per cell
};

constexpr int kBlastCell = 80;
constexpr int kDebrisCell = 40;
constexpr int kPieceStart = 20;  // where the travelling pieces start, from the corner

// The blast at the ship's corner.
constexpr ExplosionPiece MainPiece(const int& strip) { return {&strip, kBlastCell, 0, 0, 0, 0}; }
// A blast cell that flies out from the centre.
constexpr ExplosionPiece BlastPiece(const int& strip, int a, int b) {
  return {&strip, kBlastCell, kPieceStart, kPieceStart, a, b};
}
// A debris cell of ImgZbak6b that flies out from the centre.
constexpr ExplosionPiece Debris(int a, int b) { return {&ImgZbak6b, kDebrisCell, kPieceStart, kPieceStart, a, b}; }
// A blast cell that stays at a fixed place on a large ship.
constexpr ExplosionPiece FixedPiece(const int& strip, int dx, int dy) { return {&strip, kBlastCell, dx, dy, 0, 0}; }

struct PieceList {
  const ExplosionPiece* pieces;
  int count;
};
template <int N>
constexpr PieceList Pieces(const ExplosionPiece (&pieces)[N]) {
  return {pieces, N};
}

// One blast cell of ImgZbak2b at the corner: the whole explosion of several
// kinds, and what most kinds show with EffectsFlag 0.
inline constexpr ExplosionPiece kSingleBlast[] = {MainPiece(ImgZbak2b)};
// Five ImgZbak3b cells, one at the corner and four flying out: the jet
// dropper's whole explosion, and the sweepers' with EffectsFlag 1.
inline constexpr ExplosionPiece kFiveBlastCluster[] = {MainPiece(ImgZbak3b), BlastPiece(ImgZbak3b, -6, -6),
                                                       BlastPiece(ImgZbak3b, 6, 2), BlastPiece(ImgZbak3b, -6, 6),
                                                       BlastPiece(ImgZbak3b, 1, -6)};

// The blast at the corner and six debris cells flying out: the slow dropper's
// and jet carrier's explosion, and the top and bottom squadrons'.
inline constexpr ExplosionPiece kDebrisBurst[] = {MainPiece(ImgZbak2b), Debris(-4, -6), Debris(1, 7), Debris(7, -1),
                                                  Debris(-6, 3),        Debris(-7, -6), Debris(5, -8)};
// Six ImgZbak2b cells with the corner blast drawn fifth, over four of the
// pieces: the climb squadrons' explosion and the jet bomber's.
inline constexpr ExplosionPiece kClimbCluster[] = {BlastPiece(ImgZbak2b, 6, -1), BlastPiece(ImgZbak2b, 6, 6),
                                                   BlastPiece(ImgZbak2b, -6, 4), BlastPiece(ImgZbak2b, 2, -6),
                                                   MainPiece(ImgZbak2b),         BlastPiece(ImgZbak2b, -6, -6)};
// Its mirror image: the dip squadrons' explosion.
inline constexpr ExplosionPiece kDiveCluster[] = {BlastPiece(ImgZbak2b, -6, 1), BlastPiece(ImgZbak2b, -6, -6),
                                                  BlastPiece(ImgZbak2b, 6, -4), BlastPiece(ImgZbak2b, -2, 6),
                                                  MainPiece(ImgZbak2b),         BlastPiece(ImgZbak2b, 6, 6)};

// What the explosion does to the wreck's speeds on each of its frames.
enum class WreckSpeeds {
  kCleared,             // the wreck stays where it was hit
  kClearedWithEffects,  // only while EffectsFlag is 1; otherwise it drifts on
  kKept,                // Move carries the explosion along (gunships, cruisers, single ships)
};

// Whether freeing the slot writes hitGuard (always 0 in play) too.
enum class FreedGuard { kCleared, kUntouched };

struct ExplosionRow {
  PieceList full;   // while EffectsFlag is 1
  PieceList plain;  // while it is 0
  int cells;        // per pass
  WreckSpeeds speeds;
  int EnemyRecord::*cell;  // the cell counter: explosionFrame, or animFrame in the large ships
  FreedGuard guard;
};

// One frame of a dying slot's explosion: the pieces of cell f, the speeds,
// the sound at cell 0, the next cell; after the last cell of the second pass
// the slot is freed (alive, dying, the cell and the pass 0) and parked.
// Returns true on the frame that frees it.
bool RunExplosion(EnemyRecord& ship, const ExplosionRow& row);
