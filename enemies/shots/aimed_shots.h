// Aimed shots: every ship of a kind has one shot of its own, sent from a fixed
// point of the ship toward the ship of the player at a speed drawn when it is
// armed. Shot k belongs to ship k.
#pragma once

#include <cstddef>

#include "enemies/enemy_record.h"
#include "enemies/shot_records.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

struct AimedShotGroup {
  AimedShotRecord* shots;
  const EnemyRecord* ships;
  int count;
  float offsetX, offsetY;
  int speedBase, speedRange;  // base + Rand() % range, per armed shot
  float aimOffset;
  ShotPicture picture;  // only flying shots are drawn, so only they animate
  ShotRules rules;
};

// The shots leave on all four sides with the margin, are cleared by the bomb
// and kill inside the box (boxLeft to 30, boxTop to 30).
template <std::size_t N>
constexpr AimedShotGroup AimedShots(AimedShotRecord (&shots)[N], const EnemyRecord (&ships)[N], ShotPicture picture,
                                    float offsetX, float offsetY, int speedBase, int speedRange, float aimOffset,
                                    float margin, RightEdge right, float boxLeft, float boxTop, FrameRule resetFrame) {
  return {shots,
          ships,
          static_cast<int>(N),
          offsetX,
          offsetY,
          speedBase,
          speedRange,
          aimOffset,
          picture,
          {LeavesAnySide(margin, right), {boxLeft, 30, boxTop, 30}, OnBomb::kClear, resetFrame}};
}

void FireAimedShots(const AimedShotGroup& group);
void MoveAimedShots(const AimedShotGroup& group);
void DrawAimedShots(const AimedShotGroup& group);
