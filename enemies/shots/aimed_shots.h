// Aimed shots: every ship of a kind has one shot of its own, sent from a fixed
// point of the ship toward the ship of the player at a speed drawn when it is
// armed. Shot k belongs to ship k.
#pragma once

#include <cstddef>

#include "enemies/enemy_record.h"
#include "enemies/shot_records.h"
#include "enemies/shots/fire_point.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

struct AimedShotGroup : FirePointStep<AimedShotGroup> {
  AimedShotRecord* shots;
  const EnemyRecord* ships;
  int count;
  float offsetX, offsetY;
  int speedBase, speedRange;  // base + Rand() % range, per armed shot
  float aimOffset;
  ShotPicture picture;  // only flying shots are drawn, so only they animate
  ShotRules rules;

  // At the ship's corner plus `offset` on both axes.
  constexpr AimedShotGroup AimedOff(float offset) const {
    AimedShotGroup group = *this;
    group.aimOffset = offset;
    return group;
  }
  // Leaving on all four sides with this margin, at this right edge.
  constexpr AimedShotGroup Leaving(float margin, RightEdge right) const {
    AimedShotGroup group = *this;
    group.rules.exit = LeavesAnySide(margin, right);
    return group;
  }
  // Killing with boxLeft to 30 across by boxTop to 30 down.
  constexpr AimedShotGroup KillingFrom(float boxLeft, float boxTop) const {
    AimedShotGroup group = *this;
    group.rules.box = {boxLeft, 30, boxTop, 30};
    return group;
  }
  constexpr AimedShotGroup ResetFrame(FrameRule frame) const {
    AimedShotGroup group = *this;
    group.rules.resetFrame = frame;
    return group;
  }
};

// base + Rand() % range px/s, drawn per armed shot.
struct ShotSpeed {
  int base, range;
};
constexpr ShotSpeed SpeedFrom(int base, int range) { return {base, range}; }

// One shot per ship, cleared by the bomb. Unless the steps say otherwise the
// shots leave on all four sides 30 px out, at the screen's right edge, kill
// with 0 to 30 across by 10 to 30 down (the 30 px shots), and the stage
// reset gives each a random frame.
template <std::size_t N>
constexpr AimedShotGroup AimedShots(AimedShotRecord (&shots)[N], const EnemyRecord (&ships)[N], ShotPicture picture,
                                    ShotSpeed speed) {
  return {{},
          shots,
          ships,
          static_cast<int>(N),
          0,
          0,
          speed.base,
          speed.range,
          0,
          picture,
          {LeavesAnySide(30, RightEdge::kScreen), {0, 30, 10, 30}, OnBomb::kClear, kFrameRandom10}};
}

void FireAimedShots(const AimedShotGroup& group);
void MoveAimedShots(const AimedShotGroup& group);
void DrawAimedShots(const AimedShotGroup& group);
