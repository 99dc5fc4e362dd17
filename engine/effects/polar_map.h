// A table of texture coordinates (angle about a centre, depth falling off
// with the distance from it) for a grid of cells, and the blit that draws the
// grid from a texture with moving offsets: a tunnel or vortex.
#pragma once
#include <cstdint>

constexpr int kPolarMapCells = 640 * 480;

struct PolarMapEntry {
  std::int16_t u, v;
};

extern PolarMapEntry PolarMapTable[kPolarMapCells];
extern int PolarMapColumns, PolarMapRows;
extern int PolarMapTextureWidth, PolarMapTextureHeight;

namespace engDraw {
// -1 for centreX, centreY or divisions takes the default (grid centre, 8).
// A grid larger than the table, or a texture side outside 1 to 32767, builds
// an empty table.
void MakePolarMap(int textureWidth, int textureHeight, int columns, int rows, int centreX, int centreY, int divisions,
                  int motion, int metric, int amplitudeMode);
// Draws the table's grid at (x, y) from the object's texture, offset by du, dv;
// only cells on the back surface and texels inside the picture are used.
int PutPolarMap(int x, int y, int du, int dv, int object);
}  // namespace engDraw
