/*
 * Turns an aim vector into a heading, arms and aims shots at the player's ship, and steps a shot
 * along a heading by FrameSeconds. Arming sets the shot's position, so AimShot, which measures
 * from that position, has to follow ArmAimedShot.
 */
#include "enemies/shots/aim_rule.h"

#include <cmath>

#include "engine/frame_pacer.h"
#include "player/ship_state.h"

namespace {

constexpr float kStraightDown = static_cast<float>(kPi / 2);

float Turned(float heading, double turn) { return static_cast<float>(heading + turn); }

}  // namespace

float AimHeading(float dx, float dy, double turn, TurnOrder order) {
  // atan only spans the right half-plane, and dx 0 would divide by zero. For example, dx -3 and dy
  // 3 give atan(-1) = -pi/4, which becomes 3pi/4 (down and left) once pi is added.
  float heading = dx == 0 ? kStraightDown : std::atan(dy / dx);
  const bool backward = dx < 0 || (dx == 0 && dy <= 0);
  if (order == TurnOrder::kBeforePi) heading = Turned(heading, turn);
  // dx 0 with dy 0 or less counts as backward: straight down plus pi gives 3pi/2, which points
  // straight up, and a zero vector gets that heading too.
  if (backward) heading = Turned(heading, kPi);
  if (order == TurnOrder::kAfterPi) heading = Turned(heading, turn);
  return heading;
}

void ArmAimedShot(AimedShotRecord& shot, float x, float y, float speed) {
  shot.active = 1;
  shot.x = shot.spawnX = x;
  shot.y = shot.spawnY = y;
  shot.speed = speed;
}

// The aim vector is measured from the shot's current position. The same offset is added to both
// player coordinates, shifting the target diagonally.
void AimShot(AimedShotRecord& shot, float offset, double turn, TurnOrder order) {
  shot.aimDx = PlayerX + offset - shot.x;
  shot.aimDy = PlayerY + offset - shot.y;
  shot.heading = AimHeading(shot.aimDx, shot.aimDy, turn, order);
}

// Moving at speed 120 along pi/2 adds 120·FrameSeconds to y and nothing to x (up to rounding). A
// hand of -1 gives the opposite step.
void StepAlongHeading(float heading, float speed, float& x, float& y, float hand) {
  y += hand * std::sin(heading) * speed * FrameSeconds;
  x += hand * std::cos(heading) * speed * FrameSeconds;
}
