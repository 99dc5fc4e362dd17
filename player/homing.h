// What the homing missiles and lightning lasers share: the aim rule, parking,
// the marker window, the flight step and the two ways a laser is drawn.
#pragma once

#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "engine/gdi_draw.h"

// Points the projectile at (dx, dy) away and keeps the offsets.
void AimHoming(MissileRecord& m, float dx, float dy);
// Re-aims at the centre of a lock sight (20 in from its corner).
void AimAtMarker(MissileRecord& m, const LockMarkerRecord& marker);
// Frees the record off the field; its clock is the caller's business.
void ParkHoming(MissileRecord& m);
// One frame along the heading at the record's own speed.
void FlyOn(MissileRecord& m);

// Lasers only aim at sights strictly inside x 0 to `right`, y 0 to 480.
bool MarkerVisible(const LockMarkerRecord& marker, int right);
// A laser ends when it leaves its field (x 80 to `right`, y -20 to 480) or
// while the bomb runs.
bool LaserEnds(const MissileRecord& m, int right);
// A laser that reached its sight: from 10 to 30 right of it, `top` to 30 below.
bool ReachesMarker(const MissileRecord& m, const LockMarkerRecord& marker, int top);

constexpr int kLaserWindowRight = 540;
constexpr int kLaserHitTop = 20;

// The 20 x 60 bolt at the laser.
void DrawLaserBolt(const MissileRecord& m);

struct LightningSegment {
  int x1, y1, x2, y2;
  plat::ColorRef color;
  int penWidth;
};
constexpr int kLightningSegments = 7;
// The jagged line from the ship's nose to (endX, endY), bent by the launch
// offsets; draws four random numbers.
void LightningSegments(const MissileRecord& m, int endX, int endY, LightningSegment (&out)[kLightningSegments]);
void DrawLightning(const MissileRecord& m, const LockMarkerRecord& marker);
