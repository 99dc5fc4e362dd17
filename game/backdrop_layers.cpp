/*
 * Scrolls eight tall strips of backdrop tiles down the play field, each at a speed looked up from
 * its own table of timeline ranges. Each layer is one StripLayer row in kStripLayers, which ties
 * together its tile pool, picture handle, source width, new-game x and speed rows, plus options
 * for holding x, following the drift and restacking. ScrollStrip draws each tile that may be in
 * view, moves it by the layer's speed times FrameSeconds, and returns tiles to a column above the
 * field once the strip has passed. StackBackdropStrips must run before the first scroll of a game;
 * each public scroll function forwards one fixed layer index.
 */
#include <cfloat>

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/layout.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "game/asset_handles.h"
#include "game/backdrop.h"
#include "game/backdrop_tile.h"
#include "game/stage_clock.h"

// Zero-filled pools; StackBackdropStrips gives every tile its starting column.
GAME_STATE BackdropTileRecord BackdropLayer1Tiles[kBackdropTiles] = {};
GAME_STATE BackdropTileRecord BackdropLayer2Tiles[kBackdropTiles] = {};
GAME_STATE BackdropTileRecord BackdropLayer3Tiles[kBackdropTiles] = {};
GAME_STATE BackdropTileRecord SwayBackdropATiles[kBackdropTiles] = {};
GAME_STATE BackdropTileRecord SwayBackdropBTiles[kBackdropTiles] = {};
GAME_STATE BackdropTileRecord BackdropLayer6Tiles[kBackdropTiles] = {};
GAME_STATE BackdropTileRecord SwayBackdropCTiles[kBackdropTiles] = {};
GAME_STATE BackdropTileRecord BackdropLayer8Tiles[kBackdropTiles] = {};
GAME_STATE int ImgSwayBackdropA = 0, ImgSwayBackdropB = 0, ImgSwayBackdropC = 0;

namespace {

// Timeline ranges are inclusive at both ends: on a boundary both rows add.
struct SpeedRow {
  // Timeline values, so a row with from 0 and to 500 applies for 0 <= t <= 500.
  float from, to;
  float speed;
};

// Used as an open end: a row from -kEver to kEver matches every finite timeline value.
constexpr float kEver = FLT_MAX;

constexpr SpeedRow kLayer1Speeds[] = {{-kEver, kEver, 130}};
constexpr SpeedRow kLayer2Speeds[] = {{-kEver, kEver, 100}};
// At t = 500 both the 0..500 row and the 500..530 row match, so layer 3 moves at 140 + 150 = 290
// pixels per second for that one value.
constexpr SpeedRow kLayer3Speeds[] = {{0, 500, 140},    {500, 530, 150},   {530, 560, 250},
                                      {560, 590, 350},  {590, 620, 450},   {620, 650, 550},
                                      {650, 1000, 650}, {1000, 1150, 300}, {1150, kEver, 150}};
constexpr SpeedRow kSwayASpeeds[] = {{0, 400, 140},    {400, 450, 200},   {450, 500, 250},
                                     {500, 550, 320},  {550, 600, 390},   {600, 650, 450},
                                     {650, 1000, 400}, {1000, 1150, 360}, {1150, kEver, 140}};
// At t = 620 the 590..620 and 620..650 rows add to 450 + 2550 = 3000 pixels per second.
constexpr SpeedRow kSwayBSpeeds[] = {{0, 500, 150},    {500, 530, 150},   {530, 560, 250},
                                     {560, 590, 350},  {590, 620, 450},   {620, 650, 2550},
                                     {650, 1000, 400}, {1000, 1150, 300}, {1150, kEver, 250}};
constexpr SpeedRow kLayer6Speeds[] = {{0, 600, 140},   {600, 650, 200},  {650, 700, 250},
                                      {700, 750, 300}, {750, 800, 370},  {800, 850, 430},
                                      {850, 900, 530}, {900, 1150, 320}, {1150, kEver, 140}};
// No row covers 700 to 750: the layer stands still there.
constexpr SpeedRow kSwayCSpeeds[] = {{0, 500, 150},     {500, 530, 200},   {530, 560, 300},   {560, 590, 400},
                                     {590, 620, 2550},  {620, 650, 600},   {650, 700, 640},   {750, 800, 360},
                                     {800, 830, 200},   {830, 960, 300},   {960, 990, 400},   {990, 1020, 2550},
                                     {1020, 1050, 600}, {1050, 1100, 400}, {1100, kEver, 260}};
constexpr SpeedRow kLayer8Speeds[] = {{0, 500, 150},    {500, 530, 200},   {530, 560, 300},
                                      {560, 590, 400},  {590, 620, 300},   {620, 650, 400},
                                      {650, 1000, 250}, {1000, 1150, 200}, {1150, kEver, 150}};

// Where a tile stands across: held at one x after every draw, or left where
// it is; whether it follows the drift; where a restacked tile goes.
enum class TileX { kKept, kHeld };
enum class Sway { kNone, kFollowsDrift };  // the drift moves it, clamped to -100..100
enum class Restack { kKeepsX, kAtX100 };

// A layer's fixed description. It is built by Strip and then adjusted by the chained builders
// below.
struct StripLayer {
  BackdropTileRecord* tiles;
  const int* picture;
  int sourceWidth;
  int startX;  // x of a new game
  const SpeedRow* rows;
  int rowCount;
  // The defaults are: x left alone, no sway, and restacking keeps x.
  TileX tileX = TileX::kKept;
  int heldX = 0;
  Sway sway = Sway::kNone;
  Restack restack = Restack::kKeepsX;

  // Each builder returns a changed copy and leaves *this alone, so a chain can sit in a constant
  // initializer.
  constexpr StripLayer HeldAt(int x) const {
    StripLayer layer = *this;
    layer.tileX = TileX::kHeld;
    layer.heldX = x;
    return layer;
  }
  constexpr StripLayer Sways() const {
    StripLayer layer = *this;
    layer.sway = Sway::kFollowsDrift;
    return layer;
  }
  constexpr StripLayer RestacksAtX100() const {
    StripLayer layer = *this;
    layer.restack = Restack::kAtX100;
    return layer;
  }
};

// N is deduced from the row array, so rowCount always matches the table that is passed.
template <int N>
constexpr StripLayer Strip(BackdropTileRecord* tiles, const int* picture, int width, int startX,
                           const SpeedRow (&rows)[N]) {
  return {tiles, picture, width, startX, rows, N};
}

// Indices 0 to 7 here are the indices that BackdropLayerSpeed and the public Scroll functions use,
// so the order must not change. SwayBackdropB is the only layer that is not held, so its x changes
// only through the drift.
const StripLayer kStripLayers[] = {
    Strip(BackdropLayer1Tiles, &ImgBback1s, 440, FieldLeft + 0, kLayer1Speeds).HeldAt(FieldLeft + 0).RestacksAtX100(),
    Strip(BackdropLayer2Tiles, &ImgBback2s, 440, FieldLeft + 0, kLayer2Speeds).HeldAt(FieldLeft + 0).RestacksAtX100(),
    Strip(BackdropLayer3Tiles, &ImgBback3s, 440, FieldLeft + 0, kLayer3Speeds).HeldAt(FieldLeft + 0).RestacksAtX100(),
    Strip(SwayBackdropATiles, &ImgSwayBackdropA, 640, FieldLeft - 100, kSwayASpeeds).HeldAt(FieldLeft - 100).Sways(),
    Strip(SwayBackdropBTiles, &ImgSwayBackdropB, 640, FieldLeft - 100, kSwayBSpeeds).Sways(),
    Strip(BackdropLayer6Tiles, &ImgBback6s, 640, FieldLeft - 100, kLayer6Speeds).HeldAt(FieldLeft - 100),
    Strip(SwayBackdropCTiles, &ImgSwayBackdropC, 640, FieldLeft - 100, kSwayCSpeeds).HeldAt(FieldLeft - 100).Sways(),
    // Starts off the field for its first frame, in both builds.
    Strip(BackdropLayer8Tiles, &ImgBback8s, 440, -500, kLayer8Speeds).HeldAt(FieldLeft + 0),
};

// Eight, the number of rows above.
constexpr int kStripLayerCount = sizeof(kStripLayers) / sizeof(kStripLayers[0]);

// Adds the speed of every row whose range holds t. With no match (sway C at t = 720, or a NaN t)
// the result is 0 and the layer stands still.
float SpeedAt(const StripLayer& layer, float t) {
  float speed = 0;
  for (int r = 0; r < layer.rowCount; ++r) {
    if (t >= layer.rows[r].from && t <= layer.rows[r].to) speed += layer.rows[r].speed;
  }
  return speed;
}

// Runs after the tile is drawn, so the drawn x and y are those left by the previous frame. For a
// held layer x is reset to heldX first, so the sway starts from heldX on every move. The drift is
// spent in one frame and must be set again to keep the tile moving.
void MoveTile(const StripLayer& layer, BackdropTileRecord& tile, float step) {
  if (layer.tileX == TileX::kHeld) tile.x = static_cast<float>(layer.heldX);
  tile.y += step;
  if (layer.sway == Sway::kFollowsDrift) {
    tile.x += tile.drift * FrameSeconds;
    tile.drift = 0;
    if (tile.x < -100) tile.x = -100;
    if (tile.x > 100) tile.x = 100;
  }
}

// Tile i goes to y = -480 * i: tile 0 at 0, tile 1 at -480, so the column rises upward from the
// field's top.
void PutBack(const StripLayer& layer, BackdropTileRecord& tile, int i) {
  tile.y = static_cast<float>(-kBackdropTileHeight * i);
  if (layer.restack == Restack::kAtX100) tile.x = 100;
}

// Each tile is drawn, then moved, in one pass over the 100 KB pool. The
// put-back test reads the last tile, which moves last: every earlier tile sees
// its value from before this pass.
void ScrollStrip(const StripLayer& layer) {
  // The handle is read through a pointer on every pass, so a handle filled after start-up is
  // picked up.
  const int& picture = *layer.picture;
  // One step for the whole pass: every tile of a layer moves the same distance in a frame.
  const float step = SpeedAt(layer, StageTimeline) * FrameSeconds;
  const BackdropTileWindow window = BackdropTileWindowOfView();
  // passed is sampled before any tile moves, so one value decides the put-back for every earlier
  // tile in this pass.
  BackdropTileRecord& last = layer.tiles[kBackdropTiles - 1];
  const bool passed = last.y >= 0;
  for (int i = 0; i < kBackdropTiles; ++i) {
    BackdropTileRecord& tile = layer.tiles[i];
    // The window test skips the blit call for tiles that are surely out of view; the coordinates
    // are truncated toward zero.
    if (window.MayShow(tile.y)) PutBackdropTile(TruncToInt(tile.x), TruncToInt(tile.y), picture, layer.sourceWidth);
    MoveTile(layer, tile, step);
    // The put-back comes after the move, so a restacked tile ends this pass at -480 * i, not at
    // -480 * i plus one step.
    if (passed && i < kBackdropTiles - 1) PutBack(layer, tile, i);
  }
  // Only once the whole strip has passed does the last tile go back on top.
  if (last.y >= 0) PutBack(layer, last, kBackdropTiles - 1);
}

}  // namespace

// An index outside 0..7 gives 0 instead of reading past the table.
float BackdropLayerSpeed(int layer, float t) {
  if (layer < 0 || layer >= kStripLayerCount) return 0;
  return SpeedAt(kStripLayers[layer], t);
}

// Tile i starts at y = 120 - 480 * i. Tile 0 sits at 120, 120 lower than a put-back column, and
// tile 4999 sits at 120 - 2399520 = -2399400. The drift is cleared; the spare fields are left as
// they are.
void StackBackdropStrips() {
  for (const StripLayer& layer : kStripLayers) {
    for (int i = 0; i < kBackdropTiles; ++i) {
      BackdropTileRecord& tile = layer.tiles[i];
      tile.x = static_cast<float>(layer.startX);
      tile.y = static_cast<float>(120 - kBackdropTileHeight * i);
      tile.drift = 0;
    }
  }
}

// Each wrapper forwards a fixed index into kStripLayers.
void ScrollBackdropLayer1() { ScrollStrip(kStripLayers[0]); }
void ScrollBackdropLayer2() { ScrollStrip(kStripLayers[1]); }
void ScrollBackdropLayer3() { ScrollStrip(kStripLayers[2]); }
void ScrollSwayBackdropA() { ScrollStrip(kStripLayers[3]); }
void ScrollSwayBackdropB() { ScrollStrip(kStripLayers[4]); }
void ScrollBackdropLayer6() { ScrollStrip(kStripLayers[5]); }
void ScrollSwayBackdropC() { ScrollStrip(kStripLayers[6]); }
void ScrollBackdropLayer8() { ScrollStrip(kStripLayers[7]); }
