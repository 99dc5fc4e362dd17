/*
 * Fire arms each idle shot k at ship k's corner plus the fire point and aims it; Move carries
 * active shots along their headings, and Draw shows only flying ones.
 */
#include "enemies/shots/aimed_shots.h"

#include "enemies/shots/aim_rule.h"
#include "engine/random.h"

void FireAimedShots(const AimedShotGroup& group) {
  for (int k = 0; k < group.count; ++k) {
    AimedShotRecord& shot = group.shots[k];
    if (shot.active != 0) continue;
    // For example, base 200 and range 100 give 200 to 299 px/s.
    const float speed = static_cast<float>(group.speedBase + Rand() % group.speedRange);
    ArmAimedShot(shot, group.ships[k].x + group.offsetX, group.ships[k].y + group.offsetY, speed);
    AimShot(shot, group.aimOffset);
  }
}

void MoveAimedShots(const AimedShotGroup& group) {
  for (int k = 0; k < group.count; ++k) {
    AimedShotRecord& shot = group.shots[k];
    if (shot.active != 0) StepAlongHeading(shot.heading, shot.speed, shot.x, shot.y);
    ClearOrHit(shot, group.rules);
  }
}

void DrawAimedShots(const AimedShotGroup& group) {
  DrawShots(group.shots, group.count, group.picture, DrawnSlots::kFlying);
}
