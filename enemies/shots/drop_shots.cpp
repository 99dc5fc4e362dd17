/*
 * Fire arms each idle drop i at ship i's corner plus the fire point; Move lets active drops fall
 * and drift, and ClearOrHit runs for every slot.
 */
#include "enemies/shots/drop_shots.h"

#include "engine/frame_pacer.h"
#include "engine/random.h"

void FireDropShots(const DropShotGroup& group) {
  for (int i = 0; i < group.count; ++i) {
    DropShotRecord& shot = group.shots[i];
    if (shot.active != 0) continue;
    shot.active = 1;
    shot.x = group.ships[i].x + group.offsetX;
    shot.y = group.ships[i].y + group.offsetY;
    const FallSpeed& fall = group.fall;
    // A range of 0 keeps base alone, so Rand() is not called.
    shot.vy = static_cast<float>(fall.range > 0 ? fall.base + Rand() % fall.range : fall.base);
    shot.vx = group.drift.speed;
  }
}

void MoveDropShots(const DropShotGroup& group) {
  for (int i = 0; i < group.count; ++i) {
    DropShotRecord& shot = group.shots[i];
    if (shot.active == 1) {
      shot.y += shot.vy * FrameSeconds;
      // The drift speed is a magnitude; the side gives its sign.
      if (group.drift.side == Drift::kLeft) shot.x -= shot.vx * FrameSeconds;
      if (group.drift.side == Drift::kRight) shot.x += shot.vx * FrameSeconds;
    }
    ClearOrHit(shot, group.rules);
  }
}

void DrawDropShots(const DropShotGroup& group) {
  DrawShots(group.shots, group.count, group.picture, DrawnSlots::kFlying);
}
