/*
 * Gives both laser kinds their shared steps. AimHoming turns an offset into a heading, with y
 * growing downward; FlyOn moves along it by speed times FrameSeconds. The window tests decide
 * which markers may be aimed at, when a laser ends and when it hits. LightningSegments builds
 * seven jittered, coloured segments from the ship to the marker out of the launch offsets, and
 * DrawLightning draws them.
 */
#include "player/homing.h"

#include <cmath>

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/gdi_draw.h"
#include "engine/random.h"
#include "game/asset_handles.h"
#include "game/shot_parking.h"
#include "player/bomb_state.h"
#include "player/ship_state.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kMarkerCentre = 20;
constexpr int kLightningEnd = 29;  // the sight's middle
constexpr int kWindowBottom = 480;
constexpr int kLaserFieldLeft = 100;  // measured at the laser's right edge
constexpr int kLaserSize = 20;
constexpr int kBoltHeight = 60;

}  // namespace

void AimHoming(MissileRecord& m, float dx, float dy) {
  // dx 0 gives pi/2, straight down, or 3pi/2, straight up, once the next line adds pi for dy <= 0.
  float heading = dx == 0 ? kPi / 2 : atanf(dy / dx);
  // atanf only covers -pi/2 to pi/2, so offsets to the left get pi added: dx -10, dy -10 gives
  // pi/4 + pi, up and left.
  if ((dx <= 0 && dy <= 0) || (dx < 0 && dy > 0)) heading += kPi;
  m.heading = heading;
  m.aimDx = dx;
  m.aimDy = dy;
}

void AimAtMarker(MissileRecord& m, const LockMarkerRecord& marker) {
  AimHoming(m, static_cast<float>(marker.x + kMarkerCentre) - m.x, static_cast<float>(marker.y + kMarkerCentre) - m.y);
}

void ParkHoming(MissileRecord& m) {
  m.active = 0;
  m.x = kParkedX;
  m.y = kParkedY;
}

void FlyOn(MissileRecord& m) {
  m.y += sinf(m.heading) * m.speed * FrameSeconds;
  m.x += cosf(m.heading) * m.speed * FrameSeconds;
}

bool MarkerVisible(const LockMarkerRecord& marker, int right) {
  return 0 < marker.y && marker.y < kWindowBottom && 0 < marker.x && marker.x < right;
}

bool LaserEnds(const MissileRecord& m, int right) {
  // The edges use the laser's 20-pixel size: it ends once x < 80 or y < -20, past `right` or below
  // 480.
  return m.x + kLaserSize < kLaserFieldLeft || m.x > right || m.y + kLaserSize < 0 || m.y > kWindowBottom ||
         BombActive == 1;
}

bool ReachesMarker(const MissileRecord& m, const LockMarkerRecord& marker, int top) {
  float rx = m.x - static_cast<float>(marker.x), ry = m.y - static_cast<float>(marker.y);
  return 10 <= rx && rx <= 30 && top <= ry && ry <= 30;
}

void DrawLaserBolt(const MissileRecord& m) {
  engDraw::Put(TruncToInt(m.x), TruncToInt(m.y), ImgFlz01_L, 0, 0, kLaserSize, kBoltHeight);
}

void LightningSegments(const MissileRecord& m, int endX, int endY, LightningSegment (&out)[kLightningSegments]) {
  // Four numbers are drawn from Rand each call, in this order.
  int q1 = Rand() % 5;
  int q2 = Rand() % 5;
  int r1 = Rand() % 100;
  int r2 = Rand() % 100;
  // The start is ship x + 27, jittered by q1 - q2 within -4 to 4, and ship y + 40.
  int sx = TruncToInt(PlayerX) + q1 + 27 - q2;
  int sy = TruncToInt(PlayerY) + 40;
  int w = TruncToInt(m.launchDx), h = TruncToInt(m.launchDy);
  // Ninths of the launch offsets, truncated toward zero: w 90 and h 90 give a 20, b 30, u 10, p
  // 10, s 20, so the bends run x sx, +50, +80, +90, +90, +80, +80 and y sy, sy, +10, +20, +40,
  // +60, +80.
  int a = (2 * w) / 9, b = (3 * w) / 9, u = w / 9, p = h / 9, s = (2 * h) / 9;
  // The first segment's green is 155 - r1, from 56 to 155; the rest also vary blue, from 156 to
  // 255.
  plat::ColorRef k1 = plat::Rgb(0, 155 - r1, 255);
  plat::ColorRef k2 = plat::Rgb(0, 155 - r1, 255 - r2);
  // The bends: a long run sideways, then a zigzag down to the last bend.
  const int bx[] = {
      sx, sx + a + b, sx + a + 2 * b, sx + a + 2 * b + u, sx + a + 2 * b + u, sx + a + 2 * b, sx + a + 2 * b, endX};
  const int by[] = {sy, sy, sy + p, sy + 2 * p, sy + 2 * p + s, sy + 2 * p + 2 * s, sy + 2 * p + 3 * s, endY};
  // The pen thins from 7 to 2 toward the marker.
  const int pens[] = {7, 6, 5, 4, 3, 2, 2};
  for (int i = 0; i < kLightningSegments; ++i) {
    out[i] = {bx[i], by[i], bx[i + 1], by[i + 1], i == 0 ? k1 : k2, pens[i]};
  }
}

void DrawLightning(const MissileRecord& m, const LockMarkerRecord& marker) {
  LightningSegment segments[kLightningSegments];
  LightningSegments(m, marker.x + kLightningEnd, marker.y + kLightningEnd, segments);
  for (const LightningSegment& s : segments) engDraw::DrawLine(s.x1, s.y1, s.x2, s.y2, s.color, s.penWidth);
}
