/*
 * Runs the homing-missile salvos of one kind through its KindInfo row. FireMissileSalvo advances a
 * counter for each living target slot and arms one missile per count at the ship. MoveMissiles
 * runs each flying missile's clock and steps it along the shared launch curve; from clock 45 it
 * moves the missile along its heading, re-aimed at the slot's lock marker while that marker is
 * locked. Missiles are freed when they leave the field, when a bomb is active, or when they reach
 * the marker.
 */
#include "player/missiles.h"

#include <cmath>

#include "enemies/kind_info.h"
#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/layout.h"
#include "game/asset_handles.h"
#include "game/flow_state.h"
#include "game/score.h"
#include "player/bomb_state.h"
#include "player/homing.h"
#include "player/ship_state.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kKillingMissile = kMissilesPerTarget - 1;  // only the last one destroys the ship
constexpr int kKillPoints = 300;
// Counts 1 to 14 arm missiles 1 to 14, one a frame; the slot then waits until count 140 wraps the
// counter to 0.
constexpr int kSalvoCycle = 140;
constexpr float kClockRate = 30;
constexpr float kHomingFrom = 45;
constexpr float kHomingStep = 10;
constexpr float kStraightStepY = 16;  // unlocked missiles drop faster than they move across
constexpr int kMissileSize = 20;
constexpr int kReach = 40;

// The launch curve, whole pixels per frame; the x steps of the leftward copies.
struct CurveWindow {
  float from, to;
  int dx, dy;
};
// Windows are inclusive, with gaps between them: a clock of 5.5 matches none, and the missile
// stands still that frame.
constexpr CurveWindow kLaunchCurve[] = {{0, 5, -6, 3},    {6, 10, -6, 1},   {11, 15, -7, 0},  {16, 20, -7, -2},
                                        {21, 25, -7, -7}, {26, 30, -3, -7}, {31, 40, -1, -7}, {41, 45, 0, -7}};

void FreeMissile(MissileRecord& m) {
  ParkHoming(m);
  m.clock = 0;
}

void StepLaunchCurve(MissileRecord& m, LaunchCurve curve) {
  // The table steps left, so the leftward curve uses it as it is and the other curve mirrors it:
  // at clock 12 one missile moves 7 pixels left, the other 7 right.
  const int mirror = curve == LaunchCurve::kLeftward ? 1 : -1;
  for (const CurveWindow& w : kLaunchCurve) {
    if (w.from <= m.clock && m.clock <= w.to) {
      m.x += static_cast<float>(mirror * w.dx);
      m.y += static_cast<float>(w.dy);
      return;
    }
  }
}

void Home(MissileRecord& m, const LockMarkerRecord& marker) {
  if (marker.locked) {
    m.y += sinf(m.heading) * kHomingStep;
    m.x += cosf(m.heading) * kHomingStep;
    AimAtMarker(m, marker);
  } else {
    m.y += sinf(m.heading) * kStraightStepY;
    m.x += cosf(m.heading) * kHomingStep;
  }
}

bool LeavesField(const MissileRecord& m) {
  return m.x + kMissileSize < FieldLeft || m.x > FieldLeft + FieldWidth || m.y + kMissileSize < 0 ||
         m.y > FieldHeight || BombActive == 1;
}

// A missile reaches the marker when its corner lies 0 to 40 pixels right of and below the
// marker's, e.g. from (120, 130) for a marker at (100, 100), but not from (90, 120).
bool AtMarker(const MissileRecord& m, const LockMarkerRecord& marker) {
  float rx = m.x - static_cast<float>(marker.x), ry = m.y - static_cast<float>(marker.y);
  return 0 <= rx && rx <= kReach && 0 <= ry && ry <= kReach;
}

}  // namespace

void DrawMissiles(const KindInfo& kind) {
  if (ShipType != 1) return;
  for (int k = 0; k < kind.missiles.targets; ++k) {
    for (const MissileRecord& m : kind.missiles.salvos[k]) {
      if (m.active) engDraw::Put(TruncToInt(m.x), TruncToInt(m.y), ImgZeb10, 0, 0, kMissileSize, kMissileSize);
    }
  }
}

void ArmMissile(const KindInfo& kind, int k, int n) {
  // kTurnsRound adds half a turn to whatever heading the record already holds.
  if (k < 0 || k >= kind.missiles.targets || n < 0 || n >= kMissilesPerTarget) return;
  MissileRecord& m = kind.missiles.salvos[k][n];
  if (m.active) return;
  m.active = 1;
  m.x = PlayerX + 20;
  m.y = PlayerY + 10;
  m.clock = 0;
  if (kind.missiles.turn == ArmTurn::kTurnsRound) m.heading += kPi;
}

void FireMissileSalvo(const KindInfo& kind) {
  for (int k = 0; k < kind.missiles.targets; ++k) {
    if (!kind.pool[k].alive) continue;
    int& counter = kind.missiles.salvoCounters[k];
    counter += 1;
    // Missile 0 is never launched: the counter is 1 on the first frame.
    if (counter >= 1 && counter < kMissilesPerTarget) ArmMissile(kind, k, counter);
    if (counter >= kSalvoCycle) counter = 0;
  }
}

void MoveMissiles(const KindInfo& kind) {
  for (int k = 0; k < kind.missiles.targets; ++k) {
    const LockMarkerRecord& marker = kind.markers[k];
    for (int n = 0; n < kMissilesPerTarget; ++n) {
      MissileRecord& m = kind.missiles.salvos[k][n];
      if (m.active) {
        // With FrameSeconds 1/60 the clock gains 0.5 a frame, so homing starts after 90 frames,
        // when the launch curve has ended.
        m.clock += kClockRate * FrameSeconds;
        StepLaunchCurve(m, kind.missiles.curve);
        if (m.clock >= kHomingFrom) Home(m, marker);
      }
      if (LeavesField(m)) FreeMissile(m);
      // Only a flying missile can reach the sight.
      if (!m.active || !AtMarker(m, marker)) continue;
      FreeMissile(m);
      if (n == kKillingMissile) {
        kind.hitSlot(k);
        AddScore(kKillPoints);
      }
    }
  }
}
