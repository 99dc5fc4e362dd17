#include "player/boss_lasers.h"

#include "enemies/boss_info.h"
#include "engine/frame_pacer.h"
#include "game/flow_state.h"
#include "game/score.h"
#include "player/homing.h"
#include "player/laser_state.h"
#include "player/ship_state.h"

namespace {

constexpr int kHitPoints = 300;
constexpr float kClockRate = 260;
constexpr float kSwingUntil = 60;
constexpr float kSwingOver = 300;
constexpr int kParkedPointX = -500, kParkedPointY = 500;
constexpr float kLaserSpeed = 600;

bool ShowsToShip(int ships) { return (ShipType == 1 && (ships & kShip1)) || (ShipType == 2 && (ships & kShip2)); }

float SideSign(BossSide side) { return side == kLeftSide ? -1.0f : 1.0f; }

void Draw(const BossInfo& boss, BossSide side) {
  for (int k = 0; k < boss.lock.count; ++k) {
    const MissileRecord& m = boss.lasers.records[side][k];
    if (!m.active) continue;
    if (ShowsToShip(boss.lasers.boltShips[side])) DrawLaserBolt(m);
    if (side == kLeftSide && ShowsToShip(boss.lasers.lightningShips)) DrawLightning(m, boss.lock.points[side][k]);
  }
}

void Arm(const BossInfo& boss, BossSide side) {
  for (int k = 0; k < boss.lock.count; ++k) {
    MissileRecord& m = boss.lasers.records[side][k];
    const LockMarkerRecord& point = boss.lock.points[side][k];
    if (!MarkerVisible(point, kLaserWindowRight) || m.active || !point.locked) continue;
    m.active = 1;
    m.x = PlayerX + 20 + SideSign(side) * static_cast<float>(boss.lasers.sideOffset);
    m.y = PlayerY + 10;
    m.speed = kLaserSpeed;
    if (boss.lasers.form != kSwingingLaser) continue;
    m.clock = 0;
    if (side == kLeftSide) {
      m.launchDx = static_cast<float>(point.x + 20) - m.x;
      m.launchDy = static_cast<float>(point.y + 20) - m.y;
    }
  }
}

// A swinging laser aims first, then drifts out to its side while young.
void Steer(const BossInfo& boss, BossSide side, MissileRecord& m, const LockMarkerRecord& point) {
  if (!MarkerVisible(point, kLaserWindowRight)) {
    FlyOn(m);
    return;
  }
  AimAtMarker(m, point);
  if (boss.lasers.form == kSwingingLaser) {
    m.clock += kClockRate * FrameSeconds;
    if (m.clock <= kSwingUntil) {
      m.x += SideSign(side) * (FrameSeconds * m.speed);
      m.y += FrameSeconds * m.speed * 8 / 10;
    }
    if (m.clock > kSwingUntil) m.clock = kSwingOver;
  }
  FlyOn(m);
}

void Move(const BossInfo& boss, BossSide side) {
  for (int k = 0; k < boss.lock.count; ++k) {
    MissileRecord& m = boss.lasers.records[side][k];
    LockMarkerRecord& point = boss.lock.points[side][k];
    if (m.active) Steer(boss, side, m, point);
    if (LaserEnds(m, kLaserWindowRight)) ParkHoming(m);
    if (!m.active || !ReachesMarker(m, point, kLaserHitTop)) continue;
    ParkHoming(m);
    point.locked = 0;
    point.x = kParkedPointX;
    point.y = kParkedPointY;
    boss.mark();
    AddScore(kHitPoints);
    boss.state->hitPoints -= boss.lasers.drainPerHit * FrameSeconds;
  }
}

}  // namespace

void DrawLeftHomingLaserAtBoss1() { Draw(kBoss1Info, kLeftSide); }
void DrawRightHomingLaserAtBoss1() { Draw(kBoss1Info, kRightSide); }
void DrawLeftHomingLaserAtAltBoss2() { Draw(kAltBoss2Info, kLeftSide); }
void DrawRightHomingLaserAtAltBoss2() { Draw(kAltBoss2Info, kRightSide); }
void DrawLeftHomingLaserAtBoss5() { Draw(kBoss5Info, kLeftSide); }
void DrawRightHomingLaserAtBoss5() { Draw(kBoss5Info, kRightSide); }
void DrawLeftHomingLaserAtBoss3() { Draw(kBoss3Info, kLeftSide); }
void DrawRightHomingLaserAtBoss3() { Draw(kBoss3Info, kRightSide); }
void DrawLeftHomingLaserAtBoss4() { Draw(kBoss4Info, kLeftSide); }
void DrawRightHomingLaserAtBoss4() { Draw(kBoss4Info, kRightSide); }
void DrawLeftHomingLaserAtAltBoss4() { Draw(kAltBoss4Info, kLeftSide); }
void DrawRightHomingLaserAtAltBoss4() { Draw(kAltBoss4Info, kRightSide); }
void DrawLeftHomingLaserAtBoss2() { Draw(kBoss2Info, kLeftSide); }
void DrawRightHomingLaserAtBoss2() { Draw(kBoss2Info, kRightSide); }
void DrawLeftHomingLaserAtAltBoss5() { Draw(kAltBoss5Info, kLeftSide); }
void DrawRightHomingLaserAtAltBoss5() { Draw(kAltBoss5Info, kRightSide); }

void ArmLeftHomingLaserAtBoss1() { Arm(kBoss1Info, kLeftSide); }
void ArmRightHomingLaserAtBoss1() { Arm(kBoss1Info, kRightSide); }
void ArmLeftHomingLaserAtAltBoss2() { Arm(kAltBoss2Info, kLeftSide); }
void ArmRightHomingLaserAtAltBoss2() { Arm(kAltBoss2Info, kRightSide); }
void ArmLeftHomingLaserAtBoss5() { Arm(kBoss5Info, kLeftSide); }
void ArmRightHomingLaserAtBoss5() { Arm(kBoss5Info, kRightSide); }
void ArmLeftHomingLaserAtBoss3() { Arm(kBoss3Info, kLeftSide); }
void ArmRightHomingLaserAtBoss3() { Arm(kBoss3Info, kRightSide); }
void ArmLeftHomingLaserAtBoss4() { Arm(kBoss4Info, kLeftSide); }
void ArmRightHomingLaserAtBoss4() { Arm(kBoss4Info, kRightSide); }
void ArmLeftHomingLaserAtAltBoss4() { Arm(kAltBoss4Info, kLeftSide); }
void ArmRightHomingLaserAtAltBoss4() { Arm(kAltBoss4Info, kRightSide); }
void ArmLeftHomingLaserAtBoss2() { Arm(kBoss2Info, kLeftSide); }
void ArmRightHomingLaserAtBoss2() { Arm(kBoss2Info, kRightSide); }
void ArmLeftHomingLaserAtAltBoss5() { Arm(kAltBoss5Info, kLeftSide); }
void ArmRightHomingLaserAtAltBoss5() { Arm(kAltBoss5Info, kRightSide); }

void MoveLeftHomingLaserAtBoss1() { Move(kBoss1Info, kLeftSide); }
void MoveRightHomingLaserAtBoss1() { Move(kBoss1Info, kRightSide); }
void MoveLeftHomingLaserAtAltBoss2() { Move(kAltBoss2Info, kLeftSide); }
void MoveRightHomingLaserAtAltBoss2() { Move(kAltBoss2Info, kRightSide); }
void MoveLeftHomingLaserAtBoss5() { Move(kBoss5Info, kLeftSide); }
void MoveRightHomingLaserAtBoss5() { Move(kBoss5Info, kRightSide); }
void MoveLeftHomingLaserAtBoss3() { Move(kBoss3Info, kLeftSide); }
void MoveRightHomingLaserAtBoss3() { Move(kBoss3Info, kRightSide); }
void MoveLeftHomingLaserAtBoss4() { Move(kBoss4Info, kLeftSide); }
void MoveRightHomingLaserAtBoss4() { Move(kBoss4Info, kRightSide); }
void MoveLeftHomingLaserAtAltBoss4() { Move(kAltBoss4Info, kLeftSide); }
void MoveRightHomingLaserAtAltBoss4() { Move(kAltBoss4Info, kRightSide); }
void MoveLeftHomingLaserAtBoss2() { Move(kBoss2Info, kLeftSide); }
void MoveRightHomingLaserAtBoss2() { Move(kBoss2Info, kRightSide); }
void MoveLeftHomingLaserAtAltBoss5() { Move(kAltBoss5Info, kLeftSide); }
void MoveRightHomingLaserAtAltBoss5() { Move(kAltBoss5Info, kRightSide); }

void ArmBossLasers() {
  for (const BossInfo* boss : kBosses) {
    Arm(*boss, kLeftSide);
    Arm(*boss, kRightSide);
  }
}

void ParkBossLasers() {
  for (const BossInfo* boss : kBosses) {
    for (MissileRecord* set : boss->lasers.records) {
      for (int k = 0; k < boss->lock.count; ++k) ResetHoming(set[k], true);
    }
  }
}
