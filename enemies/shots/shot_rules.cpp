/*
 * Tests shots against the field bounds, the bomb and the ship's box.
 */
#include "enemies/shots/shot_rules.h"

#include "player/bomb_state.h"
#include "player/ship_state.h"

bool LeftField(float x, float y, const FieldExit& exit) {
  // The bottom is always tested, strictly: y 600 stays and y 601 is gone. With margin 16 the top
  // is gone at y -17.
  if (y > FieldHeight || (exit.top == TopBound::kTested && y + exit.margin < 0)) return true;
  // The right bound depends on the build, for example 440, or 620 or 800 in full screen.
  return exit.sides == SideBounds::kTested && (x + exit.margin < 0 || x > RightBound(exit.right, kFullScreenBuild));
}

bool Cleared(float x, float y, const ShotRules& rules) {
  return LeftField(x, y, rules.exit) || (rules.bomb == OnBomb::kClear && BombActive == 1);
}

void HitShipIfTouching(float x, float y, const PlayerBox& box) {
  if (PlayerAlive == 0) return;
  const float dx = x - PlayerX, dy = y - PlayerY;
  // With box {14, 30, 10, 30}, dx 14 and dy 30 still hit.
  if (dx >= box.left && dx <= box.right && dy >= box.top && dy <= box.bottom) PlayerAlive = 0;
}
