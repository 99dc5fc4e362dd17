/*
 * Fires, steers and draws each boss's homing lasers. Arming launches a laser from near the ship at
 * every locked, visible lock point of one side whose laser is free. Each frame's move steers
 * active lasers at their points, parks any that leave the field or meet the running bomb, and
 * turns a hit into an unlocked, parked point, a marked boss, 300 points and lost hit points.
 * Drawing shows bolts or lightning only to the ship types whose bits the boss's set gives.
 */
#include "player/boss_lasers.h"

#include "enemies/boss_info.h"
#include "engine/frame_pacer.h"
#include "game/flow_state.h"
#include "game/score.h"
#include "player/homing.h"
#include "player/ship_state.h"

namespace {

constexpr int kHitPoints = 300;
constexpr float kClockRate = 260;
constexpr float kSwingUntil = 60;
constexpr float kSwingOver = 300;
constexpr int kParkedPointX = -500, kParkedPointY = 500;
constexpr float kLaserSpeed = 600;

// `ships` is a mask of ship bits: true only when the current ship type is 1 or 2 and its bit is
// set, so any other type sees nothing.
bool ShowsToShip(int ships) { return (ShipType == 1 && (ships & kShip1)) || (ShipType == 2 && (ships & kShip2)); }

float SideSign(BossSide side) { return side == kLeftSide ? -1.0f : 1.0f; }

}  // namespace

void DrawBossLaser(const BossInfo& boss, BossSide side) {
  for (int k = 0; k < boss.lock.count; ++k) {
    const MissileRecord& m = boss.lasers.records[side][k];
    if (!m.active) continue;
    if (ShowsToShip(boss.lasers.boltShips[side])) DrawLaserBolt(m);
    // Only the left set can draw lightning, bent toward left point k.
    if (side == kLeftSide && ShowsToShip(boss.lasers.lightningShips)) DrawLightning(m, boss.lock.points[side][k]);
  }
}

void ArmBossLaser(const BossInfo& boss, BossSide side) {
  for (int k = 0; k < boss.lock.count; ++k) {
    MissileRecord& m = boss.lasers.records[side][k];
    const LockMarkerRecord& point = boss.lock.points[side][k];
    if (!MarkerVisible(point, kLaserWindowRight) || m.active || !point.locked) continue;
    m.active = 1;
    // The left laser starts sideOffset left of ship x + 20 and the right one the same distance
    // right.
    m.x = PlayerX + 20 + SideSign(side) * static_cast<float>(boss.lasers.sideOffset);
    m.y = PlayerY + 10;
    m.speed = kLaserSpeed;
    // Straight lasers keep their old clock and launch offsets; only the left set's offsets are
    // set, because only that set is drawn as lightning, which bends by them.
    if (boss.lasers.form != kSwingingLaser) continue;
    m.clock = 0;
    if (side == kLeftSide) {
      m.launchDx = static_cast<float>(point.x + 20) - m.x;
      m.launchDy = static_cast<float>(point.y + 20) - m.y;
    }
  }
}

namespace {

// A swinging laser aims first, then drifts out to its side while young.
void Steer(const BossInfo& boss, BossSide side, MissileRecord& m, const LockMarkerRecord& point) {
  if (!MarkerVisible(point, kLaserWindowRight)) {
    FlyOn(m);
    return;
  }
  AimAtMarker(m, point);
  if (boss.lasers.form == kSwingingLaser) {
    // The clock climbs 260 a second, so the drift lasts about 60 / 260, near a quarter second;
    // pinning it at 300 afterwards keeps it past 60 for good.
    m.clock += kClockRate * FrameSeconds;
    if (m.clock <= kSwingUntil) {
      // The drift is added after aiming and before FlyOn: sideways at full speed and down at 0.8
      // of it.
      m.x += SideSign(side) * (FrameSeconds * m.speed);
      m.y += FrameSeconds * m.speed * 8 / 10;
    }
    if (m.clock > kSwingUntil) m.clock = kSwingOver;
  }
  FlyOn(m);
}

}  // namespace

void MoveBossLaser(const BossInfo& boss, BossSide side) {
  for (int k = 0; k < boss.lock.count; ++k) {
    MissileRecord& m = boss.lasers.records[side][k];
    LockMarkerRecord& point = boss.lock.points[side][k];
    if (m.active) Steer(boss, side, m, point);
    // LaserEnds is also true while the bomb runs, so every laser is parked then; an inactive
    // record is simply parked again.
    if (LaserEnds(m, kLaserWindowRight)) ParkHoming(m);
    if (!m.active || !ReachesMarker(m, point, kLaserHitTop)) continue;
    ParkHoming(m);
    point.locked = 0;
    point.x = kParkedPointX;
    point.y = kParkedPointY;
    boss.mark();
    AddScore(kHitPoints);
    // The drain scales with frame time: drainPerHit 100 at FrameSeconds 0.02 takes 2 hit points.
    boss.state->hitPoints -= boss.lasers.drainPerHit * FrameSeconds;
  }
}

void ArmBossLasers() {
  for (const BossInfo* boss : kBosses) {
    ArmBossLaser(*boss, kLeftSide);
    ArmBossLaser(*boss, kRightSide);
  }
}
