#include "enemies/shots/aimed_fans.h"

namespace {

constexpr double kFanStep = 2 * kPi / 30;  // 12 degrees

int ShotCount(const AimedFanGroup& group) { return group.waves * group.waveShots; }

// A fan turns each shot by its place in its wave; a ring by its own slot
// index, which is its place in the ring modulo a full turn.
double TurnOf(const AimedFanGroup& group, int shot, int first) {
  if (group.shape == WaveShape::kRing) return shot * (2 * kPi / group.waveShots);
  return (shot - first - group.startSteps) * kFanStep;
}

}  // namespace

void ScheduleAimedFan(const AimedFanGroup& group) {
  for (int s = 0; s < ShotCount(group); ++s)
    group.shots[s].timer = AdvanceCycle(group.shots[s].timer, group.cycle.wrap, 0);
  for (int w = 0; w < group.waves; ++w) {
    const int first = w * group.waveShots;
    for (int s = first; s < first + group.waveShots; ++s)
      if (group.shots[s].timer == group.cycle.keys[w]) SpawnAimedFanShot(group, s, first);
  }
}

void SpawnAimedFanShot(const AimedFanGroup& group, int shot, int first) {
  AimedShotRecord& r = group.shots[shot];
  if (r.active != 0) return;
  ArmAimedShot(r, OwnerX(group.gun.owner, 0) + group.gun.x, OwnerY(group.gun.owner, 0) + group.gun.y, group.speed);
  AimShot(r, group.gun.aimOffset, TurnOf(group, shot, first), group.gun.turnOrder);
}

void MoveAimedFan(const AimedFanGroup& group) {
  for (int s = 0; s < ShotCount(group); ++s) {
    AimedShotRecord& r = group.shots[s];
    if (r.active == 0) continue;
    StepAlongHeading(r.heading, r.speed, r.x, r.y);
    ClearOrHit(r, group.rules);
  }
}

void DrawAimedFan(const AimedFanGroup& group) { DrawShots(group.shots, ShotCount(group), group.picture, group.drawn); }
