/*
 * Builds a table that gives each cell of a columns x rows grid a texture coordinate: u comes from
 * the cell's angle around a centre and v from its distance. It then draws a picture object through
 * that table onto the back surface. MakePolarMap writes PolarMapTable and the four size globals,
 * and PutPolarMap only reads them. A rejected size sets all four to 0, so PutPolarMap then draws
 * nothing. The du and dv offsets scroll the texture without rebuilding the table.
 */
#include "engine/polar_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/convert.h"
#include "engine/effect_frame.h"
#include "engine/object_table.h"
#include "engine/screen.h"
#include "engine/state.h"

GAME_STATE PolarMapEntry PolarMapTable[kPolarMapCells] = {};
GAME_STATE int PolarMapColumns = 0;
GAME_STATE int PolarMapRows = 0;
GAME_STATE int PolarMapTextureWidth = 0;
GAME_STATE int PolarMapTextureHeight = 0;

namespace {

const double kPi = 3.14159265358979323846;

// The cell's distance from the centre under the chosen metric; an unknown metric gives cx for
// every cell. For example, metric 2 with dx 3 and dy -5 gives 4.
float Distance(int metric, float dx, float dy, float cx) {
  float ax = std::fabs(dx), ay = std::fabs(dy);
  switch (metric) {
    case 0:
      return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    case 1:
      return std::max(ax, ay);
    case 2:
      return (ax + ay) / 2.0f;
    case 3:
      return std::min(ax, ay);
    case 4:
      return ax;
    case 5:
      return ay;
    default:
      return cx;
  }
}

// Scales base down by the cell's distance along an axis. In modes 3 to 5 the divisor can be 0 at
// the centre, and also on either axis in mode 5; the resulting infinity or NaN is turned into 0 by
// Wrap. Any other mode gives base / 32 for every cell.
float Amplitude(int mode, double base, float dx, float dy) {
  float ax = std::fabs(dx), ay = std::fabs(dy);
  double a;
  switch (mode) {
    case 1:
      a = base / ((ay + 1.0f) / 10.0f);
      break;
    case 2:
      a = base / ((ax + 1.0f) / 10.0f);
      break;
    case 3:
      a = base / std::max(ax, ay);
      break;
    case 4:
      a = base / ((ax + ay) / 2.0f);
      break;
    case 5:
      a = base / std::min(ax, ay);
      break;
    default:
      a = base / 32.0;
      break;
  }
  return std::fabs(static_cast<float>(a));
}

// Into [0, size): not-a-number and infinite coordinates (the centre cell, a
// zero divisor) give 0.
int Wrap(double value, int size) {
  if (!std::isfinite(value)) return 0;
  long long v = TruncToInt(value);
  // C++ % keeps the dividend's sign, so -3 % 10 is -3, which then becomes 7.
  v %= size;
  if (v < 0) v += size;
  return static_cast<int>(v);
}

// t % size for t >= 0: the table's coordinates and the offsets are already
// below size, so one subtraction nearly always does.
long long WrapOnce(long long t, long long size) {
  if (t < size) return t;
  return t < 2 * size ? t - size : t % size;
}

}  // namespace

namespace engDraw {

void MakePolarMap(int textureWidth, int textureHeight, int columns, int rows, int centreX, int centreY, int divisions,
                  int motion, int metric, int amplitudeMode) {
  // The 32767 limit keeps every u and v, which are always below the texture side, within the
  // int16_t fields.
  bool fits = columns >= 0 && rows >= 0 && static_cast<long long>(columns) * rows <= kPolarMapCells &&
              textureWidth >= 1 && textureWidth <= 32767 && textureHeight >= 1 && textureHeight <= 32767;
  if (!fits) columns = rows = textureWidth = textureHeight = 0;
  PolarMapTextureWidth = textureWidth;
  PolarMapTextureHeight = textureHeight;
  PolarMapColumns = columns;
  PolarMapRows = rows;
  if (!fits) return;
  long long cx = centreX == -1 ? columns / 2 : centreX;
  long long cy = centreY == -1 ? rows / 2 : centreY;
  // -1 means 8, and anything below 2 becomes 2, which keeps tan(pi / divisions / 2) finite and
  // positive.
  if (divisions == -1) divisions = 8;
  if (divisions < 2) divisions = 2;
  // In motion 1, row i gets cy = rows - 1 - i. In motion 2, cell j gets cx = columns - 1 - j. In
  // motion 3, row i gets max(columns - 1 - i, 0). In motion 4, row i gets min(i + 1, columns).
  if (motion == 1) cy = rows;
  if (motion == 3) cx = columns;
  if (motion == 4) cx = 0;
  // base is textureHeight / (2 tan(pi / (2 divisions))); for example, divisions 2 gives
  // textureHeight / 2.
  const double base = textureHeight / (2.0 * std::tan(kPi / divisions / 2.0));
  for (int i = 0; i < rows; ++i) {
    if (motion == 1) cy -= 1;
    if (motion == 2) cx = columns;
    if (motion == 3) cx = std::max(cx - 1, 0LL);
    if (motion == 4) cx = std::min(cx + 1, static_cast<long long>(columns));
    for (int j = 0; j < columns; ++j) {
      if (motion == 2) cx -= 1;
      float dx = static_cast<float>(j - cx), dy = static_cast<float>(i - cy);
      float d = Distance(metric, dx, dy, static_cast<float>(cx));
      float a = Amplitude(amplitudeMode, base, dx, dy);
      double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
      // The centre's distance from the grid origin; it changes only when a motion moves the
      // centre.
      double r = std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy);
      PolarMapEntry& e = PolarMapTable[static_cast<long>(i) * columns + j];
      // For example, dx 0 and dy 1 give angle pi/2, which is a quarter turn: u = 64 for a texture
      // 256 wide.
      e.u = static_cast<std::int16_t>(Wrap(angle * textureWidth / (2.0 * kPi), textureWidth));
      // Where d is 0, the quotient is infinite or NaN, and Wrap turns it into v = 0.
      e.v = static_cast<std::int16_t>(Wrap(static_cast<double>((static_cast<float>(r) - d) * a / d), textureHeight));
    }
  }
}

// Returns 0 only when Lockable rejects the object or the back surface; otherwise it returns 1,
// even when nothing is drawn.
int PutPolarMap(int x, int y, int du, int dv, int object) {
  plat::Surface* from = ObjectSurface(object);
  if (!Lockable(from) || !Lockable(BackSurface)) return 0;
  const int tw = PolarMapTextureWidth, th = PolarMapTextureHeight;
  if (tw < 1 || th < 1) return 1;
  // Offsets of any sign wrap like the table's own coordinates.
  const long long ou = (du % tw + static_cast<long long>(tw)) % tw, ov = (dv % th + static_cast<long long>(th)) % th;
  // The columns on the back surface, the same for every row.
  const int jBeg = static_cast<int>(std::clamp<long long>(-static_cast<long long>(x), 0, PolarMapColumns));
  // For example, with 100 columns on a surface 640 wide, x -10 draws j from 10 to 99, and x 600
  // draws j from 0 to 39.
  const int jEnd = static_cast<int>(std::clamp<long long>(BackSurface->width - static_cast<long long>(x), jBeg, PolarMapColumns));
  for (int i = 0; i < PolarMapRows; ++i) {
    long long py = static_cast<long long>(y) + i;
    if (py < 0 || py >= BackSurface->height) continue;
    const PolarMapEntry* row = PolarMapTable + static_cast<long>(i) * PolarMapColumns;
    // out[j] is screen column x + j, and only j in [jBeg, jEnd) is written.
    std::uint16_t* out = &PixelAt(BackSurface, 0, py) + x;
    for (int j = jBeg; j < jEnd; ++j) {
      // Both the table coordinate and the offset are below the texture side, so their sum is under
      // twice the side and WrapOnce subtracts at most once.
      long long tu = WrapOnce(row[j].u + ou, tw), tv = WrapOnce(row[j].v + ov, th);
      // A texture smaller than the table's leaves those cells alone.
      if (tu >= from->width || tv >= from->height) continue;
      out[j] = PixelAt(from, tu, tv);
    }
  }
  return 1;
}

}  // namespace engDraw
