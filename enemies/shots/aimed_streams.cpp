/*
 * Fire arms each idle slot of each line at its ship's corner plus the gun point, with its slot's
 * speed and the line's shared aim; Move bends and steps active shots, frees them by the line's
 * rule and tests the ship.
 */
#include "enemies/shots/aimed_streams.h"

#include "engine/frame_pacer.h"

namespace {

int ShotCount(const AimedStreamGroup& group) { return group.lines * group.lineShots; }

int ShipOfLine(const AimedStreamGroup& group, int line) {
  return group.gun.ship == kLinePerShip ? line : group.gun.ship;
}

// The swing runs on the frame the clock reaches the limit too; from the next
// frame on the clock is held there and the shot flies straight.
void Bend(const LineBend& bend, AimedShotRecord& shot) {
  shot.bendClock += bend.rate * FrameSeconds;
  // Example: rate 60 with a 1/60 s frame adds 1 a frame, so limit 30 gives 30 swinging frames
  // after arming.
  if (shot.bendClock <= bend.limit) {
    shot.x += static_cast<float>(bend.side) * (shot.speed * FrameSeconds / bend.sideDivisor);
    shot.y += shot.speed * FrameSeconds / bend.downDivisor;
  }
  if (shot.bendClock > bend.limit) shot.bendClock = bend.limit;
}

}  // namespace

void FireAimedStream(const AimedStreamGroup& group) {
  const LineGun& gun = group.gun;
  for (int line = 0; line < group.lines; ++line) {
    const int ship = ShipOfLine(group, line);
    for (int k = 0; k < group.lineShots; ++k) {
      AimedShotRecord& shot = group.shots[line * group.lineShots + k];
      if (shot.active != 0) continue;
      ArmAimedShot(shot, OwnerX(gun.owner, ship) + gun.x, OwnerY(gun.owner, ship) + gun.y, group.speeds.of[k]);
      AimShot(shot, gun.aimOffset, gun.turn, gun.turnOrder);
      // Resetting the clock only for a bending line starts each armed shot's swing afresh.
      if (group.bend.side != 0) shot.bendClock = 0;
    }
  }
}

void MoveAimedStream(const AimedStreamGroup& group) {
  for (int line = 0; line < group.lines; ++line) {
    AimedShotRecord* shots = group.shots + line * group.lineShots;
    for (int k = 0; k < group.lineShots; ++k) {
      AimedShotRecord& shot = shots[k];
      if (shot.active != 0) {
        if (group.bend.side != 0) Bend(group.bend, shot);
        // The bend is added before the heading step, so both count in the same frame's position.
        StepAlongHeading(shot.heading, shot.speed, shot.x, shot.y);
      }
      // A whole line goes when its slot 0, already moved, has gone.
      const AimedShotRecord& probe = group.freeing == LineFreeing::kWholeLine ? shots[0] : shot;
      if (Cleared(probe.x, probe.y, group.rules)) {
        shot.active = 0;
        if (group.freed == FreedShots::kParked) ParkShot(shot);
      }
      // The ship test runs for every slot, whatever its state.
      HitShipIfTouching(shot.x, shot.y, group.rules.box);
    }
  }
}

void DrawAimedStream(const AimedStreamGroup& group) {
  DrawShots(group.shots, ShotCount(group), group.picture, group.drawn);
}
