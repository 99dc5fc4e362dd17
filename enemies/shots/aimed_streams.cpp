#include "enemies/shots/aimed_streams.h"

namespace {

int ShotCount(const AimedStreamGroup& group) { return group.lines * group.lineShots; }

int ShipOfLine(const AimedStreamGroup& group, int line) {
  return group.gun.ship == kLinePerShip ? line : group.gun.ship;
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
    }
  }
}

void MoveAimedStream(const AimedStreamGroup& group) {
  for (int line = 0; line < group.lines; ++line) {
    AimedShotRecord* shots = group.shots + line * group.lineShots;
    for (int k = 0; k < group.lineShots; ++k) {
      AimedShotRecord& shot = shots[k];
      if (shot.active != 0) StepAlongHeading(shot.heading, shot.speed, shot.x, shot.y);
      // A whole line goes when its slot 0, already moved, has gone.
      const AimedShotRecord& probe = group.freeing == LineFreeing::kWholeLine ? shots[0] : shot;
      if (Cleared(probe.x, probe.y, group.rules)) {
        shot.active = 0;
        if (group.freed == FreedShots::kParked) ParkShot(shot);
      }
      HitShipIfTouching(shot.x, shot.y, group.rules.box);
    }
  }
}

void DrawAimedStream(const AimedStreamGroup& group) {
  DrawShots(group.shots, ShotCount(group), group.picture, group.drawn);
}
