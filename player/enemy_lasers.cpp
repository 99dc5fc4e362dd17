/*
 * Fires, steers and draws the homing lasers at locked enemy ships, laser k paired with the kind's
 * marker k. Arming launches from near the ship at every locked, visible marker whose laser is
 * free; straight lasers fly at 750, swinging ones at 600 or 700 by ship type and drift while
 * young. A laser that reaches its marker is parked, the marker unlocked and parked, slot k passed
 * to the kind's hit handling and 300 points added. Each kind's widen widens both the aim window
 * and the hit test.
 */
#include "player/enemy_lasers.h"

#include "enemies/kind_info.h"
#include "engine/frame_pacer.h"
#include "game/flow_state.h"
#include "game/score.h"
#include "player/homing.h"
#include "player/ship_state.h"

namespace {

constexpr int kKillPoints = 300;
constexpr float kClockRate = 260;
constexpr float kSwingUntil = 30;
constexpr float kSwingOver = 300;
constexpr int kParkedMarkerX = -500, kParkedMarkerY = 500;

// widen 20, for example, moves the right edge from 540 to 560.
int WindowRight(const KindInfo& kind) { return kLaserWindowRight + kind.lasers.widen; }

// Young records of the pool drift sideways and down; every laser that steers
// this frame swings them once more, flying or not.
void SwingYoungLasers(const KindInfo& kind) {
  for (int j = 0; j < kind.lasers.count; ++j) {
    MissileRecord& r = kind.lasers.records[j];
    // Only records with clock 30 or less drift, whether active or parked.
    if (!(r.clock <= kSwingUntil)) continue;
    // swing[j] sets each record's side and strength; the drift is half speed sideways and a tenth
    // of speed down.
    r.x += static_cast<float>(kind.lasers.swing[j]) * (FrameSeconds * r.speed / 2);
    r.y += FrameSeconds * r.speed / 10;
  }
}

void Steer(const KindInfo& kind, int k) {
  MissileRecord& m = kind.lasers.records[k];
  const LockMarkerRecord& marker = kind.markers[k];
  if (!MarkerVisible(marker, WindowRight(kind))) {
    FlyOn(m);
    return;
  }
  // Unlike the boss lasers, the swing comes before the aim here, so the aim this frame starts from
  // the drifted position.
  if (kind.lasers.form == kSwingingLaser) {
    m.clock += kClockRate * FrameSeconds;
    SwingYoungLasers(kind);
    if (m.clock > kSwingUntil) m.clock = kSwingOver;
  }
  AimAtMarker(m, marker);
  FlyOn(m);
}

}  // namespace

void DrawKindLaser(const KindInfo& kind) {
  for (int k = 0; k < kind.lasers.count; ++k) {
    const MissileRecord& m = kind.lasers.records[k];
    if (!m.active) continue;
    if (ShipType == 1) DrawLaserBolt(m);
    if (ShipType == 2) DrawLightning(m, kind.markers[k]);
  }
}

void ArmKindLaser(const KindInfo& kind) {
  for (int k = 0; k < kind.lasers.count; ++k) {
    MissileRecord& m = kind.lasers.records[k];
    const LockMarkerRecord& marker = kind.markers[k];
    if (!MarkerVisible(marker, WindowRight(kind)) || m.active || !marker.locked) continue;
    m.active = 1;
    m.x = PlayerX + 20;
    m.y = PlayerY + static_cast<float>(kind.lasers.startDy);
    // Straight lasers keep their old clock and launch offsets.
    if (kind.lasers.form == kStraightLaser) {
      m.speed = 750;
      continue;
    }
    m.speed = ShipType == 1 ? 600 : 700;
    m.clock = 0;
    // The launch offsets, from the start to the marker's centre 20 in, bend the lightning drawn
    // for ship type 2.
    m.launchDx = static_cast<float>(marker.x + 20) - m.x;
    m.launchDy = static_cast<float>(marker.y + 20) - m.y;
  }
}

void MoveKindLaser(const KindInfo& kind) {
  for (int k = 0; k < kind.lasers.count; ++k) {
    MissileRecord& m = kind.lasers.records[k];
    LockMarkerRecord& marker = kind.markers[k];
    if (m.active) Steer(kind, k);
    if (LaserEnds(m, WindowRight(kind))) ParkHoming(m);
    // The hit window's top is 20 plus the kind's widen.
    if (!m.active || !ReachesMarker(m, marker, kLaserHitTop + kind.lasers.widen)) continue;
    ParkHoming(m);
    marker.locked = 0;
    marker.x = kParkedMarkerX;
    marker.y = kParkedMarkerY;
    kind.hitSlot(k);
    AddScore(kKillPoints);
  }
}

void ArmEnemyLasers() {
  for (const KindInfo* kind : kEnemyKinds) {
    // A kind with no laser records has no lasers and is skipped.
    if (kind->lasers.records) ArmKindLaser(*kind);
  }
}
