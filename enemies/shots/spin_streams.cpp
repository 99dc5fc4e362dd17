#include "enemies/shots/spin_streams.h"

#include "enemies/shots/aim_rule.h"

namespace {

constexpr double kSpinStep = (kPi + kPi) / kSpinSteps;

// The count on which `slot` fires, or -1 for a slot without a key.
int KeyOf(const SpinStreamGroup& group, int slot) {
  const int index = group.layout == SpinLayout::kRingsTogether ? slot % kSpinSteps : slot;
  if (index < group.keys.firstSlot) return -1;
  if (group.layout == SpinLayout::kTurnsInSequence && slot % kSpinSteps < group.keys.firstSlot) return -1;
  return group.keys.step * (index + group.keys.shift);
}

// The heading step Schedule arms a slot on: a run of turns starts each turn
// over from its first step; the other layouts pass the slot itself.
int StepOf(const SpinStreamGroup& group, int slot) {
  return group.layout == SpinLayout::kTurnsInSequence ? slot % kSpinSteps : slot;
}

}  // namespace

void ScheduleSpinStream(const SpinStreamGroup& group) {
  int& counter = *group.counter;
  counter = AdvanceCycle(counter, group.keys.threshold, group.keys.restart);
  for (int k = 0; k < group.slots; ++k) {
    if (counter == KeyOf(group, k)) SpawnSpinShot(group, k, StepOf(group, k));
  }
}

void SpawnSpinShot(const SpinStreamGroup& group, int slot, int step) {
  AimedShotRecord& r = group.shots[slot];
  if (r.active != 0) return;
  r.active = 1;
  r.x = OwnerX(group.owner, 0) + group.x;
  r.y = OwnerY(group.owner, 0) + group.y;
  r.speed = group.speeds[slot / kSpinSteps];
  r.heading = static_cast<float>(kSpinStep * group.sign * step);
}

// The sign turns the flight too: a -1 stream flies against its headings.
void MoveSpinStream(const SpinStreamGroup& group) {
  for (int k = 0; k < group.slots; ++k) {
    AimedShotRecord& r = group.shots[k];
    if (r.active == 0) continue;
    StepAlongHeading(r.heading, r.speed, r.x, r.y, static_cast<float>(group.sign));
    if (Cleared(r.x, r.y, group.rules)) ParkShot(r);
    HitShipIfTouching(r.x, r.y, group.rules.box);
  }
}

void DrawSpinStream(const SpinStreamGroup& group) {
  DrawShots(group.shots, group.slots, group.picture, DrawnSlots::kAll);
}
