#include "enemies/shots/curve_streams.h"

#include "engine/convert.h"
#include "engine/frame_pacer.h"

namespace {

// At most one window holds the clock: they do not overlap.
const CurveStep* StepAt(const CurveTable& table, float clock) {
  for (int i = 0; i < table.count; ++i) {
    const CurveStep& step = table.steps[i];
    if (step.from <= clock && clock <= step.to) return &step;
  }
  return nullptr;
}

}  // namespace

void ScheduleCurveStream(const CurveStreamGroup& group) {
  int& counter = *group.counter;
  counter += 1;
  for (int k = 1; k < group.slots; ++k)
    if (counter == group.period * k) SpawnCurveShot(group, k);
  if (counter == group.period * group.slots) counter = 0;
}

void SpawnCurveShot(const CurveStreamGroup& group, int slot) {
  CurveShotRecord& s = group.shots[slot];
  if (s.active != 0) return;
  s.active = 1;
  s.x = TruncToInt(OwnerX(group.owner, 0)) + group.x;
  s.y = TruncToInt(OwnerY(group.owner, 0)) + group.y;
}

// The steps are whole pixels a frame; only the clock follows the frame time,
// so the size of the hook follows the frame rate.
void MoveCurveStream(const CurveStreamGroup& group) {
  const int side = group.hand == CurveHand::kLeft ? 1 : -1;
  for (int k = 0; k < group.slots; ++k) {
    CurveShotRecord& s = group.shots[k];
    if (s.active != 0) {
      s.phaseClock += group.clockRate * FrameSeconds;
      if (const CurveStep* step = StepAt(group.table, s.phaseClock)) {
        s.x += side * step->dx;
        s.y += step->dy;
      }
      // Freed where it stands: below the field, out of every box.
      if (LeftField(static_cast<float>(s.x), static_cast<float>(s.y), group.rules.exit)) {
        s.active = 0;
        s.phaseClock = 0;
      }
    }
    if (group.ship == ShipContact::kKills)
      HitShipIfTouching(static_cast<float>(s.x), static_cast<float>(s.y), group.rules.box);
  }
}

void DrawCurveStream(const CurveStreamGroup& group) {
  for (int k = 0; k < group.slots; ++k) {
    const CurveShotRecord& s = group.shots[k];
    if (s.active != 0) PutShotCell(group.picture, 0, s.x, s.y);
  }
}
