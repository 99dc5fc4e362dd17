/*
 * Fires and moves five-shot columns, one column per ship, with ship i owning slots 5i to 5i + 4.
 * Fire arms only free slots, and it gives each slot a speed that depends on its index j.
 */
#include "enemies/shots/shot_columns.h"

#include "engine/frame_pacer.h"

namespace {

constexpr float kFallBase = 140, kFallStep = 20;

int ShotCount(const ShotColumnGroup& group) { return group.shipCount * kColumnShots; }

}  // namespace

void FireShotColumns(const ShotColumnGroup& group) {
  for (int i = 0; i < group.shipCount; ++i) {
    for (int j = 0; j < kColumnShots; ++j) {
      DropShotRecord& shot = group.shots[i * kColumnShots + j];
      // A flying shot keeps its course, and only its free column slots are re-armed.
      if (shot.active != 0) continue;
      shot.active = 1;
      shot.x = group.ships[i].x + group.offsetX;
      shot.y = group.ships[i].y + group.offsetY;
      // Shot 4 falls at 140 + 80 = 220 px/s.
      shot.vy = kFallBase + kFallStep * static_cast<float>(j);
      shot.vx = group.sideBase + group.sideStep * static_cast<float>(j);
    }
  }
}

void MoveShotColumns(const ShotColumnGroup& group) {
  for (int k = 0; k < ShotCount(group); ++k) {
    DropShotRecord& shot = group.shots[k];
    if (shot.active != 0) {
      shot.y += shot.vy * FrameSeconds;
      shot.x += shot.vx * FrameSeconds;
    }
    // Free slots are also checked, at the parked position.
    ClearOrHit(shot, group.rules);
  }
}

void DrawShotColumns(const ShotColumnGroup& group) {
  DrawShots(group.shots, ShotCount(group), group.picture, DrawnSlots::kFlying);
}
