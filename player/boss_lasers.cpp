#include "player/boss_lasers.h"

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/bosses/boss5_state.h"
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

// Swinging sets have a launch clock and swing out to their side; the left
// swinging set also keeps its launch offsets for the lightning.
enum LaserForm { kSwinging, kStraight };
enum LaserSide { kLeftSet = 0, kRightSet = 1 };

// Which ship types see a picture: bit 0 ship type 1, bit 1 ship type 2.
constexpr int kNoShip = 0, kShip1 = 1, kShip2 = 2, kBothShips = 3;

struct BossLaserRow {
  BossState* boss;
  void (*mark)();
  LaserForm form;
  int count;
  int sideOffset;     // launch point this far out to the set's side
  float drainPerHit;  // hit points per second of the frame of the hit
  MissileRecord* lasers[2];
  LockMarkerRecord* points[2];
  int boltShips[2];
  int lightningShips;  // the left set only
};

template <int N>
constexpr BossLaserRow LaserRow(BossState& boss, void (*mark)(), LaserForm form, int sideOffset, float drainPerHit,
                                MissileRecord (&left)[N], MissileRecord (&right)[N], LockMarkerRecord (&leftAt)[N],
                                LockMarkerRecord (&rightAt)[N], int leftBolt, int rightBolt, int lightning) {
  return {&boss,    mark, form, N, sideOffset, drainPerHit, {left, right}, {leftAt, rightAt}, {leftBolt, rightBolt},
          lightning};
}

constexpr BossLaserRow kBoss1Lasers =
    LaserRow(Boss1State, MarkBoss1Hit, kSwinging, 5, 100, Boss1LeftLasers, Boss1RightLasers, Boss1LeftLockPoints,
             Boss1RightLockPoints, kShip1, kShip1, kShip1);
constexpr BossLaserRow kAltBoss2Lasers =
    LaserRow(AltBoss2State, MarkAltBoss2Hit, kSwinging, 40, 150, AltBoss2LeftLasers, AltBoss2RightLasers,
             AltBoss2LeftLockPoints, AltBoss2RightLockPoints, kShip1, kShip1, kShip1);
constexpr BossLaserRow kBoss5Lasers =
    LaserRow(Boss5State, MarkBoss5Hit, kStraight, 40, 150, Boss5LeftLasers, Boss5RightLasers, Boss5LeftLockPoints,
             Boss5RightLockPoints, kShip1, kShip1, kShip2);
constexpr BossLaserRow kBoss3Lasers =
    LaserRow(Boss3State, MarkBoss3Hit, kSwinging, 40, 150, Boss3LeftLasers, Boss3RightLasers, Boss3LeftLockPoints,
             Boss3RightLockPoints, kShip2, kShip2, kShip1);
constexpr BossLaserRow kBoss4Lasers =
    LaserRow(Boss4State, MarkBoss4Hit, kStraight, 40, 150, Boss4LeftLasers, Boss4RightLasers, Boss4LeftLockPoints,
             Boss4RightLockPoints, kShip1, kShip1, kShip2);
constexpr BossLaserRow kAltBoss4Lasers =
    LaserRow(AltBoss4State, MarkAltBoss4Hit, kStraight, 40, 150, AltBoss4LeftLasers, AltBoss4RightLasers,
             AltBoss4LeftLockPoints, AltBoss4RightLockPoints, kShip1, kShip1, kShip2);
constexpr BossLaserRow kBoss2Lasers =
    LaserRow(Boss2State, MarkBoss2Hit, kSwinging, 40, 150, Boss2LeftLasers, Boss2RightLasers, Boss2LeftLockPoints,
             Boss2RightLockPoints, kNoShip, kNoShip, kShip1);
constexpr BossLaserRow kAltBoss5Lasers =
    LaserRow(AltBoss5State, MarkAltBoss5Hit, kStraight, 40, 150, AltBoss5LeftLasers, AltBoss5RightLasers,
             AltBoss5LeftLockPoints, AltBoss5RightLockPoints, kNoShip, kNoShip, kBothShips);

bool ShowsToShip(int ships) { return (ShipType == 1 && (ships & kShip1)) || (ShipType == 2 && (ships & kShip2)); }

float SideSign(LaserSide side) { return side == kLeftSet ? -1.0f : 1.0f; }

void Draw(const BossLaserRow& row, LaserSide side) {
  for (int k = 0; k < row.count; ++k) {
    const MissileRecord& m = row.lasers[side][k];
    if (!m.active) continue;
    if (ShowsToShip(row.boltShips[side])) DrawLaserBolt(m);
    if (side == kLeftSet && ShowsToShip(row.lightningShips)) DrawLightning(m, row.points[side][k]);
  }
}

void Arm(const BossLaserRow& row, LaserSide side) {
  for (int k = 0; k < row.count; ++k) {
    MissileRecord& m = row.lasers[side][k];
    const LockMarkerRecord& point = row.points[side][k];
    if (!MarkerVisible(point, kLaserWindowRight) || m.active || !point.locked) continue;
    m.active = 1;
    m.x = PlayerX + 20 + SideSign(side) * static_cast<float>(row.sideOffset);
    m.y = PlayerY + 10;
    m.speed = kLaserSpeed;
    if (row.form != kSwinging) continue;
    m.clock = 0;
    if (side == kLeftSet) {
      m.launchDx = static_cast<float>(point.x + 20) - m.x;
      m.launchDy = static_cast<float>(point.y + 20) - m.y;
    }
  }
}

// A swinging laser aims first, then drifts out to its side while young.
void Steer(const BossLaserRow& row, LaserSide side, MissileRecord& m, const LockMarkerRecord& point) {
  if (!MarkerVisible(point, kLaserWindowRight)) {
    FlyOn(m);
    return;
  }
  AimAtMarker(m, point);
  if (row.form == kSwinging) {
    m.clock += kClockRate * FrameSeconds;
    if (m.clock <= kSwingUntil) {
      m.x += SideSign(side) * (FrameSeconds * m.speed);
      m.y += FrameSeconds * m.speed * 8 / 10;
    }
    if (m.clock > kSwingUntil) m.clock = kSwingOver;
  }
  FlyOn(m);
}

void Move(const BossLaserRow& row, LaserSide side) {
  for (int k = 0; k < row.count; ++k) {
    MissileRecord& m = row.lasers[side][k];
    LockMarkerRecord& point = row.points[side][k];
    if (m.active) Steer(row, side, m, point);
    if (LaserEnds(m, kLaserWindowRight)) ParkHoming(m);
    if (!m.active || !ReachesMarker(m, point, kLaserHitTop)) continue;
    ParkHoming(m);
    point.locked = 0;
    point.x = kParkedPointX;
    point.y = kParkedPointY;
    row.mark();
    AddScore(kHitPoints);
    row.boss->hitPoints -= row.drainPerHit * FrameSeconds;
  }
}

}  // namespace

void DrawLeftHomingLaserAtBoss1() { Draw(kBoss1Lasers, kLeftSet); }
void DrawRightHomingLaserAtBoss1() { Draw(kBoss1Lasers, kRightSet); }
void DrawLeftHomingLaserAtAltBoss2() { Draw(kAltBoss2Lasers, kLeftSet); }
void DrawRightHomingLaserAtAltBoss2() { Draw(kAltBoss2Lasers, kRightSet); }
void DrawLeftHomingLaserAtBoss5() { Draw(kBoss5Lasers, kLeftSet); }
void DrawRightHomingLaserAtBoss5() { Draw(kBoss5Lasers, kRightSet); }
void DrawLeftHomingLaserAtBoss3() { Draw(kBoss3Lasers, kLeftSet); }
void DrawRightHomingLaserAtBoss3() { Draw(kBoss3Lasers, kRightSet); }
void DrawLeftHomingLaserAtBoss4() { Draw(kBoss4Lasers, kLeftSet); }
void DrawRightHomingLaserAtBoss4() { Draw(kBoss4Lasers, kRightSet); }
void DrawLeftHomingLaserAtAltBoss4() { Draw(kAltBoss4Lasers, kLeftSet); }
void DrawRightHomingLaserAtAltBoss4() { Draw(kAltBoss4Lasers, kRightSet); }
void DrawLeftHomingLaserAtBoss2() { Draw(kBoss2Lasers, kLeftSet); }
void DrawRightHomingLaserAtBoss2() { Draw(kBoss2Lasers, kRightSet); }
void DrawLeftHomingLaserAtAltBoss5() { Draw(kAltBoss5Lasers, kLeftSet); }
void DrawRightHomingLaserAtAltBoss5() { Draw(kAltBoss5Lasers, kRightSet); }

void ArmLeftHomingLaserAtBoss1() { Arm(kBoss1Lasers, kLeftSet); }
void ArmRightHomingLaserAtBoss1() { Arm(kBoss1Lasers, kRightSet); }
void ArmLeftHomingLaserAtAltBoss2() { Arm(kAltBoss2Lasers, kLeftSet); }
void ArmRightHomingLaserAtAltBoss2() { Arm(kAltBoss2Lasers, kRightSet); }
void ArmLeftHomingLaserAtBoss5() { Arm(kBoss5Lasers, kLeftSet); }
void ArmRightHomingLaserAtBoss5() { Arm(kBoss5Lasers, kRightSet); }
void ArmLeftHomingLaserAtBoss3() { Arm(kBoss3Lasers, kLeftSet); }
void ArmRightHomingLaserAtBoss3() { Arm(kBoss3Lasers, kRightSet); }
void ArmLeftHomingLaserAtBoss4() { Arm(kBoss4Lasers, kLeftSet); }
void ArmRightHomingLaserAtBoss4() { Arm(kBoss4Lasers, kRightSet); }
void ArmLeftHomingLaserAtAltBoss4() { Arm(kAltBoss4Lasers, kLeftSet); }
void ArmRightHomingLaserAtAltBoss4() { Arm(kAltBoss4Lasers, kRightSet); }
void ArmLeftHomingLaserAtBoss2() { Arm(kBoss2Lasers, kLeftSet); }
void ArmRightHomingLaserAtBoss2() { Arm(kBoss2Lasers, kRightSet); }
void ArmLeftHomingLaserAtAltBoss5() { Arm(kAltBoss5Lasers, kLeftSet); }
void ArmRightHomingLaserAtAltBoss5() { Arm(kAltBoss5Lasers, kRightSet); }

void MoveLeftHomingLaserAtBoss1() { Move(kBoss1Lasers, kLeftSet); }
void MoveRightHomingLaserAtBoss1() { Move(kBoss1Lasers, kRightSet); }
void MoveLeftHomingLaserAtAltBoss2() { Move(kAltBoss2Lasers, kLeftSet); }
void MoveRightHomingLaserAtAltBoss2() { Move(kAltBoss2Lasers, kRightSet); }
void MoveLeftHomingLaserAtBoss5() { Move(kBoss5Lasers, kLeftSet); }
void MoveRightHomingLaserAtBoss5() { Move(kBoss5Lasers, kRightSet); }
void MoveLeftHomingLaserAtBoss3() { Move(kBoss3Lasers, kLeftSet); }
void MoveRightHomingLaserAtBoss3() { Move(kBoss3Lasers, kRightSet); }
void MoveLeftHomingLaserAtBoss4() { Move(kBoss4Lasers, kLeftSet); }
void MoveRightHomingLaserAtBoss4() { Move(kBoss4Lasers, kRightSet); }
void MoveLeftHomingLaserAtAltBoss4() { Move(kAltBoss4Lasers, kLeftSet); }
void MoveRightHomingLaserAtAltBoss4() { Move(kAltBoss4Lasers, kRightSet); }
void MoveLeftHomingLaserAtBoss2() { Move(kBoss2Lasers, kLeftSet); }
void MoveRightHomingLaserAtBoss2() { Move(kBoss2Lasers, kRightSet); }
void MoveLeftHomingLaserAtAltBoss5() { Move(kAltBoss5Lasers, kLeftSet); }
void MoveRightHomingLaserAtAltBoss5() { Move(kAltBoss5Lasers, kRightSet); }
