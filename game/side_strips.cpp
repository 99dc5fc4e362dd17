/*
 * Draws two side strips that never move, columns of backdrop tiles at x 0 and x 540, plus the
 * opaque side panels. Each strip keeps its tile records between frames. The first pass stacks the
 * tiles upward from y 0, and every later pass draws them where they stand.
 */
#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/state.h"
#include "game/backdrop.h"
#include "game/backdrop_tile.h"

GAME_STATE BackdropTileRecord SideStripLeftTiles[kBackdropTiles] = {};
GAME_STATE BackdropTileRecord SideStripRightTiles[kBackdropTiles] = {};
GAME_STATE int ImgSideStripLeft = 0, ImgSideStripRight = 0, ImgSidePanel = 0;

namespace {

constexpr int kSideStripWidth = 100;

// The strip never moves: its first pass stacks it, later passes draw it.
void ScrollSideStrip(BackdropTileRecord* tiles, int picture, int stripX) {
  const BackdropTileRecord& last = tiles[kBackdropTiles - 1];
  for (int i = 0; i < kBackdropTiles; ++i) {
    PutBackdropTile(TruncToInt(tiles[i].x), TruncToInt(tiles[i].y), picture, kSideStripWidth);
    tiles[i].x = static_cast<float>(stripX);
    // On zeroed records the last tile's y is 0, so the first pass draws only tile 0 and then
    // restacks. After that the last tile sits at -kBackdropTileHeight * (kBackdropTiles - 1),
    // which is below 0 when there is more than one tile, so later passes draw every tile.
    if (last.y >= 0) {
      for (int j = 0; j < kBackdropTiles; ++j) {
        tiles[j].x = static_cast<float>(stripX);
        tiles[j].y = static_cast<float>(-kBackdropTileHeight * j);
      }
      return;
    }
  }
}

}  // namespace

void ScrollSideStripLeft() { ScrollSideStrip(SideStripLeftTiles, ImgSideStripLeft, 0); }
void ScrollSideStripRight() { ScrollSideStrip(SideStripRightTiles, ImgSideStripRight, 540); }

void DrawSidePanels() {
  // Both panels copy the same 100-pixel-wide source rectangle, one at x 0 and one at x 540.
  engDraw::PutOpaque(0, 0, ImgSidePanel, 0, 0, kSideStripWidth, kBackdropTileHeight);
  engDraw::PutOpaque(540, 0, ImgSidePanel, 0, 0, kSideStripWidth, kBackdropTileHeight);
}
