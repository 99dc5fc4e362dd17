// The scrolling scenery: strips of tall tiles, side strips and panels, and the
// star field.
#pragma once

struct BackdropTileRecord {
  float x, y;  // top-left corner, play-field pixels
  float spare1;
  float drift;  // sideways pixels per second, set by the player's keys
  float spare2;
};

constexpr int kBackdropTiles = 5000;
constexpr int kBackdropTileHeight = 480;

extern BackdropTileRecord BackdropLayer1Tiles[kBackdropTiles];
extern BackdropTileRecord BackdropLayer2Tiles[kBackdropTiles];
extern BackdropTileRecord BackdropLayer3Tiles[kBackdropTiles];
extern BackdropTileRecord SwayBackdropATiles[kBackdropTiles];
extern BackdropTileRecord SwayBackdropBTiles[kBackdropTiles];
extern BackdropTileRecord BackdropLayer6Tiles[kBackdropTiles];
extern BackdropTileRecord SwayBackdropCTiles[kBackdropTiles];
extern BackdropTileRecord BackdropLayer8Tiles[kBackdropTiles];
extern BackdropTileRecord SideStripLeftTiles[kBackdropTiles];
extern BackdropTileRecord SideStripRightTiles[kBackdropTiles];

// Pictures that no load fills (they stay 0).
extern int ImgSwayBackdropA, ImgSwayBackdropB, ImgSwayBackdropC;
extern int ImgSideStripLeft, ImgSideStripRight, ImgSidePanel;

struct StarRecord {
  int kind;  // streak cell 0..6
  float x, y;
  float drift;  // always 0
  float speed;  // pixels per second
};

constexpr int kStarCount = 100;
extern StarRecord StarField[kStarCount];

// Strip layers: draw every tile, then scroll it at the layer's speed for the
// stage timeline.
void ScrollBackdropLayer1();
void ScrollBackdropLayer2();
void ScrollBackdropLayer3();
void ScrollSwayBackdropA();
void ScrollSwayBackdropB();
void ScrollBackdropLayer6();
void ScrollSwayBackdropC();
void ScrollBackdropLayer8();

// The pixels per second a strip layer scrolls at, at timeline `t`; `layer` 0
// to 7 in the order above.
float BackdropLayerSpeed(int layer, float t);
// Puts every tile of the eight strips back at its new-game place.
void StackBackdropStrips();

void ScrollSideStripLeft();
void ScrollSideStripRight();
void DrawSidePanels();

// Draws and moves the stars; a star that falls out of the field restarts above
// it at speed b + rand() % a.
void DrawStarField(int a, int b);
