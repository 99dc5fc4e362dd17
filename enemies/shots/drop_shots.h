// Drop shots: every ship of a kind lets one small shot fall from a fixed point
// of its picture, at a fixed or random speed, straight down or drifting to one
// side. Shot i belongs to ship i.
#pragma once

#include <cstddef>

#include "enemies/enemy_record.h"
#include "enemies/shot_records.h"
#include "enemies/shots/fire_point.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

enum class Drift { kStraight, kLeft, kRight };

// base, plus Rand() % range drawn per armed shot when range is above 0.
struct FallSpeed {
  int base, range;
};
constexpr FallSpeed FallAt(int speed) { return {speed, 0}; }
constexpr FallSpeed FallFrom(int base, int range) { return {base, range}; }

struct DropDrift {
  Drift side;
  float speed;  // a magnitude; a straight group writes it (0) and never reads it
};
constexpr DropDrift Straight() { return {Drift::kStraight, 0}; }
constexpr DropDrift DriftLeft(float speed) { return {Drift::kLeft, speed}; }
constexpr DropDrift DriftRight(float speed) { return {Drift::kRight, speed}; }

struct DropShotGroup : FirePointStep<DropShotGroup> {
  DropShotRecord* shots;
  const EnemyRecord* ships;
  int count;
  float offsetX, offsetY;  // from the ship's corner
  FallSpeed fall;
  DropDrift drift;
  ShotPicture picture;  // 16 x 16: a still cell, or a 16-cell strip
  ShotRules rules;

  // Killing from `boxTop` down (to 30).
  constexpr DropShotGroup KillingFrom(float boxTop) const {
    DropShotGroup group = *this;
    group.rules.box.top = boxTop;
    return group;
  }
  constexpr DropShotGroup ResetFrame(FrameRule frame) const {
    DropShotGroup group = *this;
    group.rules.resetFrame = frame;
    return group;
  }
};

// Every drop shot leaves at y + 16 < 0 or y > 600, with no side bound, and
// kills with 14 <= x - PlayerX <= 30 and boxTop <= y - PlayerY <= 30, boxTop
// 24 unless KillingFrom says otherwise; the stage reset gives each a random
// frame unless ResetFrame says otherwise.
template <std::size_t N>
constexpr DropShotGroup DropShots(DropShotRecord (&shots)[N], const EnemyRecord (&ships)[N], ShotPicture picture,
                                  FallSpeed fall, DropDrift drift, OnBomb bomb) {
  return {{},      shots,
          ships,   static_cast<int>(N),
          0,       0,
          fall,    drift,
          picture, {LeavesAboveOrBelow(16), {14, 30, 24, 30}, bomb, kFrameRandom10}};
}

void FireDropShots(const DropShotGroup& group);
void MoveDropShots(const DropShotGroup& group);
void DrawDropShots(const DropShotGroup& group);
