// Shot columns: every ship of a kind fires five shots from one point along one
// direction, shot j falling at 140 + 20j px/s, so the five string out into a
// line. Shots 5i to 5i + 4 belong to ship i.
#pragma once

#include <cstddef>

#include "enemies/enemy_record.h"
#include "enemies/shot_records.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

struct ShotColumnGroup {
  DropShotRecord* shots;
  const EnemyRecord* ships;
  int shipCount;
  float offsetX, offsetY;
  float sideBase, sideStep;  // sideways speed of shot j: base + step * j, signed
  ShotPicture picture;
  ShotRules rules;
};

// Every column leaves at y + margin < 0 or y > 600, with no side bound, kills
// with boxLeft <= x - PlayerX <= 30 and 10 <= y - PlayerY <= 30, and is
// cleared by the bomb.
template <std::size_t N, std::size_t S>
constexpr ShotColumnGroup ShotColumns(DropShotRecord (&shots)[N][S], const EnemyRecord (&ships)[N], ShotPicture picture,
                                      float offsetX, float offsetY, float sideBase, float sideStep, float margin,
                                      float boxLeft) {
  static_assert(S == kColumnShots, "five shots per ship");
  return {&shots[0][0], ships,   static_cast<int>(N),
          offsetX,      offsetY, sideBase,
          sideStep,     picture, {LeavesAboveOrBelow(margin), {boxLeft, 30, 10, 30}, OnBomb::kClear, kFrameRandom10}};
}

void FireShotColumns(const ShotColumnGroup& group);
void MoveShotColumns(const ShotColumnGroup& group);
void DrawShotColumns(const ShotColumnGroup& group);
