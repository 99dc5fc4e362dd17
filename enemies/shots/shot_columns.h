// Shot columns: every ship of a kind fires five shots from one point along one
// direction, shot j falling at 140 + 20j px/s, so the five string out into a
// line. Shots 5i to 5i + 4 belong to ship i.
#pragma once

#include <cstddef>

#include "enemies/enemy_record.h"
#include "enemies/shot_records.h"
#include "enemies/shots/fire_point.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

struct ShotColumnGroup : FirePointStep<ShotColumnGroup> {
  DropShotRecord* shots;
  const EnemyRecord* ships;
  int shipCount;
  float offsetX, offsetY;
  float sideBase, sideStep;  // sideways speed of shot j: base + step * j, signed
  ShotPicture picture;
  ShotRules rules;

  // Shot j moves sideways at base + step * j px/s.
  constexpr ShotColumnGroup Sideways(float base, float step) const {
    ShotColumnGroup group = *this;
    group.sideBase = base;
    group.sideStep = step;
    return group;
  }
  // Leaving at y + margin < 0 (or below).
  constexpr ShotColumnGroup Leaving(float margin) const {
    ShotColumnGroup group = *this;
    group.rules.exit = LeavesAboveOrBelow(margin);
    return group;
  }
  // Killing from `boxLeft` across (to 30).
  constexpr ShotColumnGroup KillingFrom(float boxLeft) const {
    ShotColumnGroup group = *this;
    group.rules.box.left = boxLeft;
    return group;
  }
};

// Every column leaves at y + margin < 0 or y > 600, with no side bound, kills
// with boxLeft <= x - PlayerX <= 30 and 10 <= y - PlayerY <= 30, and is
// cleared by the bomb. Unless the steps say otherwise a column falls straight
// from the ship's corner and has the needles' margin 16 and box left 14.
template <std::size_t N, std::size_t S>
constexpr ShotColumnGroup ShotColumns(DropShotRecord (&shots)[N][S], const EnemyRecord (&ships)[N],
                                      ShotPicture picture) {
  static_assert(S == kColumnShots, "five shots per ship");
  return {{},      &shots[0][0],
          ships,   static_cast<int>(N),
          0,       0,
          0,       0,
          picture, {LeavesAboveOrBelow(16), {14, 30, 10, 30}, OnBomb::kClear, kFrameRandom10}};
}

void FireShotColumns(const ShotColumnGroup& group);
void MoveShotColumns(const ShotColumnGroup& group);
void DrawShotColumns(const ShotColumnGroup& group);
