#include "enemies/shots/gun_volley.h"

#include "enemies/shots/aim_rule.h"
#include "engine/random.h"
#include "player/ship_state.h"

namespace {

int ShotCount(const GunVolleyGroup& group) { return group.volleys * group.guns; }

// Every shot of the volley goes back to its gun, in flight or not; only the
// armed one gets a speed and an aim.
void ArmVolleyShot(const GunVolleyGroup& group, int shot, int first) {
  AimedShotRecord& armed = group.shots[shot];
  armed.active = 1;
  const float x = OwnerX(group.owner, 0), y = OwnerY(group.owner, 0);
  for (int g = 0; g < group.guns; ++g) {
    group.shots[first + g].x = x + group.at[g].x;
    group.shots[first + g].y = y + group.at[g].y;
  }
  armed.speed = static_cast<float>(group.speed.base + Rand() % group.speed.range);
  AimShot(armed, group.aimOffset);
}

}  // namespace

void ScheduleGunVolley(const GunVolleyGroup& group) {
  for (int s = 0; s < ShotCount(group); ++s) group.shots[s].timer = AdvanceCycle(group.shots[s].timer, group.wrap, 0);
  for (int v = 0; v < group.volleys; ++v) {
    const int first = v * group.guns;
    for (int s = first; s < first + group.guns; ++s) {
      if (group.shots[s].timer == group.keys[v] && group.shots[s].active == 0) ArmVolleyShot(group, s, first);
    }
  }
}

// A shot that hits the ship is used up, unlike the other families' shots.
void MoveGunVolley(const GunVolleyGroup& group) {
  for (int s = 0; s < ShotCount(group); ++s) {
    AimedShotRecord& r = group.shots[s];
    if (r.active != 0) StepAlongHeading(r.heading, r.speed, r.x, r.y);
    if (Cleared(r.x, r.y, group.rules)) ParkShot(r);
    if (PlayerAlive == 0) continue;
    HitShipIfTouching(r.x, r.y, group.rules.box);
    if (PlayerAlive == 0) ParkShot(r);
  }
}

void DrawGunVolley(const GunVolleyGroup& group) {
  DrawShots(group.shots, ShotCount(group), group.picture, DrawnSlots::kFlying);
}
