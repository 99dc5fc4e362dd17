#include "enemies/shots/aimed_shots.h"

#include "enemies/shots/aim_rule.h"
#include "engine/random.h"

void FireAimedShots(const AimedShotGroup& group) {
  for (int k = 0; k < group.count; ++k) {
    AimedShotRecord& shot = group.shots[k];
    if (shot.active != 0) continue;
    shot.active = 1;
    shot.x = group.ships[k].x + group.offsetX;
    shot.y = group.ships[k].y + group.offsetY;
    shot.spawnX = shot.x;
    shot.spawnY = shot.y;
    shot.speed = static_cast<float>(group.speedBase + Rand() % group.speedRange);
    AimShot(shot, group.aimOffset);
  }
}

void MoveAimedShots(const AimedShotGroup& group) {
  for (int k = 0; k < group.count; ++k) {
    AimedShotRecord& shot = group.shots[k];
    if (shot.active != 0) StepAlongHeading(shot.heading, shot.speed, shot.x, shot.y);
    if (Cleared(shot.x, shot.y, group.rules)) ParkShot(shot);
    HitShipIfTouching(shot.x, shot.y, group.rules.box);
  }
}

void DrawAimedShots(const AimedShotGroup& group) {
  for (int k = 0; k < group.count; ++k) {
    AimedShotRecord& shot = group.shots[k];
    if (shot.active != 0) DrawShotCell(group.picture, shot.x, shot.y, shot.frame);
  }
}
