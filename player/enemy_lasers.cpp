#include "player/enemy_lasers.h"

#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "engine/frame_pacer.h"
#include "game/flow_state.h"
#include "game/score.h"
#include "player/homing.h"
#include "player/laser_state.h"
#include "player/ship_state.h"

namespace {

constexpr int kKillPoints = 300;
constexpr float kClockRate = 260;
constexpr float kSwingUntil = 30;
constexpr float kSwingOver = 300;
constexpr int kMaxLasers = 5;
constexpr int kParkedMarkerX = -500, kParkedMarkerY = 500;

// Swinging lasers launch at their own speed per ship type and remember the
// launch offsets for the lightning; straight ones share one speed.
enum LaserForm { kSwinging, kStraight };

struct EnemyLaserCopy {
  LaserForm form;
  MissileRecord* lasers;
  LockMarkerRecord* markers;
  int count;
  void (*hit)(int slot);
  int swing[kMaxLasers];  // -1 left, +1 right (swinging form)
  int t;                  // straight form: widens the window, narrows the hit box
  int startDy;            // below the ship's corner
};

template <int N>
constexpr EnemyLaserCopy Swinging(MissileRecord (&lasers)[N], LockMarkerRecord (&markers)[N], void (*hit)(int), int s0,
                                  int s1, int s2) {
  static_assert(N == 3, "three swinging lasers");
  return {kSwinging, lasers, markers, N, hit, {s0, s1, s2, 0, 0}, 0, 10};
}
template <int N>
constexpr EnemyLaserCopy Straight(MissileRecord (&lasers)[N], LockMarkerRecord (&markers)[N], void (*hit)(int), int t,
                                  int startDy) {
  static_assert(N <= kMaxLasers, "laser count");
  return {kStraight, lasers, markers, N, hit, {}, t, startDy};
}

constexpr int L = -1, R = 1;
constexpr EnemyLaserCopy kRiserSmall = Swinging(RiserSmallLasers, RiserSmallLockMarkers, HitRiserSmall, L, L, R);
constexpr EnemyLaserCopy kRiserLarge = Swinging(RiserLargeLasers, RiserLargeLockMarkers, HitRiserLarge, R, R, L);
constexpr EnemyLaserCopy kCornerDiverLeft =
    Swinging(CornerDiverLeftLasers, CornerDiverLeftLockMarkers, HitCornerDiverLeft, L, L, L);
constexpr EnemyLaserCopy kCornerDiverRight =
    Swinging(CornerDiverRightLasers, CornerDiverRightLockMarkers, HitCornerDiverRight, R, R, R);
constexpr EnemyLaserCopy kTopLeft =
    Straight(LockSquadronTopLeftLasers, LockSquadronTopLeftLockMarkers, HitLockSquadronTopLeft, 0, 10);
constexpr EnemyLaserCopy kTopRight =
    Straight(LockSquadronTopRightLasers, LockSquadronTopRightLockMarkers, HitLockSquadronTopRight, 1, 9);
constexpr EnemyLaserCopy kBottomLeft =
    Straight(LockSquadronBottomLeftLasers, LockSquadronBottomLeftLockMarkers, HitLockSquadronBottomLeft, 2, 9);
constexpr EnemyLaserCopy kBottomRight =
    Straight(LockSquadronBottomRightLasers, LockSquadronBottomRightLockMarkers, HitLockSquadronBottomRight, 3, 8);

int WindowRight(const EnemyLaserCopy& copy) { return kLaserWindowRight + copy.t; }

void Draw(const EnemyLaserCopy& copy) {
  for (int k = 0; k < copy.count; ++k) {
    const MissileRecord& m = copy.lasers[k];
    if (!m.active) continue;
    if (ShipType == 1) DrawLaserBolt(m);
    if (ShipType == 2) DrawLightning(m, copy.markers[k]);
  }
}

void Arm(const EnemyLaserCopy& copy) {
  for (int k = 0; k < copy.count; ++k) {
    MissileRecord& m = copy.lasers[k];
    const LockMarkerRecord& marker = copy.markers[k];
    if (!MarkerVisible(marker, WindowRight(copy)) || m.active || !marker.locked) continue;
    m.active = 1;
    m.x = PlayerX + 20;
    m.y = PlayerY + static_cast<float>(copy.startDy);
    if (copy.form == kStraight) {
      m.speed = 750;
      continue;
    }
    m.speed = ShipType == 1 ? 600 : 700;
    m.clock = 0;
    m.launchDx = static_cast<float>(marker.x + 20) - m.x;
    m.launchDy = static_cast<float>(marker.y + 20) - m.y;
  }
}

// Young records of the pool drift sideways and down; every laser that steers
// this frame swings them once more, flying or not.
void SwingYoungLasers(const EnemyLaserCopy& copy) {
  for (int j = 0; j < copy.count; ++j) {
    MissileRecord& r = copy.lasers[j];
    if (!(r.clock <= kSwingUntil)) continue;
    r.x += static_cast<float>(copy.swing[j]) * (FrameSeconds * r.speed / 2);
    r.y += FrameSeconds * r.speed / 10;
  }
}

void Steer(const EnemyLaserCopy& copy, int k) {
  MissileRecord& m = copy.lasers[k];
  const LockMarkerRecord& marker = copy.markers[k];
  if (!MarkerVisible(marker, WindowRight(copy))) {
    FlyOn(m);
    return;
  }
  if (copy.form == kSwinging) {
    m.clock += kClockRate * FrameSeconds;
    SwingYoungLasers(copy);
    if (m.clock > kSwingUntil) m.clock = kSwingOver;
  }
  AimAtMarker(m, marker);
  FlyOn(m);
}

void Move(const EnemyLaserCopy& copy) {
  for (int k = 0; k < copy.count; ++k) {
    MissileRecord& m = copy.lasers[k];
    LockMarkerRecord& marker = copy.markers[k];
    if (m.active) Steer(copy, k);
    if (LaserEnds(m, WindowRight(copy))) ParkHoming(m);
    if (!m.active || !ReachesMarker(m, marker, kLaserHitTop + copy.t)) continue;
    ParkHoming(m);
    marker.locked = 0;
    marker.x = kParkedMarkerX;
    marker.y = kParkedMarkerY;
    copy.hit(k);
    AddScore(kKillPoints);
  }
}

}  // namespace

void DrawHomingLaserAtRiserSmall() { Draw(kRiserSmall); }
void DrawHomingLaserAtRiserLarge() { Draw(kRiserLarge); }
void DrawHomingLaserAtCornerDiverLeft() { Draw(kCornerDiverLeft); }
void DrawHomingLaserAtCornerDiverRight() { Draw(kCornerDiverRight); }
void DrawHomingLaserAtLockSquadronTopLeft() { Draw(kTopLeft); }
void DrawHomingLaserAtLockSquadronTopRight() { Draw(kTopRight); }
void DrawHomingLaserAtLockSquadronBottomLeft() { Draw(kBottomLeft); }
void DrawHomingLaserAtLockSquadronBottomRight() { Draw(kBottomRight); }

void ArmHomingLaserAtRiserSmall() { Arm(kRiserSmall); }
void ArmHomingLaserAtRiserLarge() { Arm(kRiserLarge); }
void ArmHomingLaserAtCornerDiverLeft() { Arm(kCornerDiverLeft); }
void ArmHomingLaserAtCornerDiverRight() { Arm(kCornerDiverRight); }
void ArmHomingLaserAtLockSquadronTopLeft() { Arm(kTopLeft); }
void ArmHomingLaserAtLockSquadronTopRight() { Arm(kTopRight); }
void ArmHomingLaserAtLockSquadronBottomLeft() { Arm(kBottomLeft); }
void ArmHomingLaserAtLockSquadronBottomRight() { Arm(kBottomRight); }

void MoveHomingLaserAtRiserSmall() { Move(kRiserSmall); }
void MoveHomingLaserAtRiserLarge() { Move(kRiserLarge); }
void MoveHomingLaserAtCornerDiverLeft() { Move(kCornerDiverLeft); }
void MoveHomingLaserAtCornerDiverRight() { Move(kCornerDiverRight); }
void MoveHomingLaserAtLockSquadronTopLeft() { Move(kTopLeft); }
void MoveHomingLaserAtLockSquadronTopRight() { Move(kTopRight); }
void MoveHomingLaserAtLockSquadronBottomLeft() { Move(kBottomLeft); }
void MoveHomingLaserAtLockSquadronBottomRight() { Move(kBottomRight); }
