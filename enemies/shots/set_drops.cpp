/*
 * Arms, moves and draws drop shots kept in sets of setShots consecutive slots, where a slot's
 * place in its set picks its offsets, drift and picture cell. Schedule advances all timers
 * together and arms a set's free slots on the call that meets its key, while Fire arms every free
 * slot at once. Both go through SpawnSetDrop, which reads the owner's position and may rewrite the
 * whole set. Move drifts, drops, parks and tests the shots, and Draw blits every slot, free or
 * not.
 */
#include "enemies/shots/set_drops.h"

#include "engine/frame_pacer.h"

namespace {

// The pool's slot count; SetDrops' static_assert makes it the whole array.
int ShotCount(const SetDropGroup& group) { return group.sets * group.setShots; }

// Every slot, in flight or free, drifts by its place's amount, `times` over.
void Drift(const SetDropGroup& group, int times) {
  for (int s = 0; s < ShotCount(group); ++s) {
    // The place in the set: with sets of 5, slot 7 takes drift[2].
    const float drift = group.motion.drift[s % group.setShots];
    if (drift == 0) continue;
    // Adding `times` steps gives drift times `times` per frame: SlidingOpen's outer 20 at 5
    // additions moves 100 px/s.
    for (int a = 0; a < times; ++a) group.shots[s].x += drift * FrameSeconds;
  }
}

}  // namespace

void ScheduleSetDrops(const SetDropGroup& group) {
  // Every timer is advanced before any key is compared, so each set's slots are compared with the
  // same count.
  for (int s = 0; s < ShotCount(group); ++s)
    group.shots[s].timer = AdvanceCycle(group.shots[s].timer, group.cycle.wrap, group.cycle.restart);
  for (int v = 0; v < group.sets; ++v) {
    const int first = v * group.setShots;
    for (int s = first; s < first + group.setShots; ++s)
      if (group.shots[s].timer == group.cycle.keys[v]) SpawnSetDrop(group, s, first);
  }
}

void FireSetDrops(const SetDropGroup& group) {
  // Subtracting the place gives the set's first slot: slot 7 of sets of 5 gives 5.
  for (int s = 0; s < ShotCount(group); ++s) SpawnSetDrop(group, s, s - s % group.setShots);
}

// The whole-set writes reach shots of the set that are still falling: a
// pair's shots are put back side by side, a volley's back on its arc.
void SpawnSetDrop(const SetDropGroup& group, int shot, int first) {
  DropShotRecord& armed = group.shots[shot];
  // A flying slot is not re-armed, so its set's positions are not rewritten on its account.
  if (armed.active != 0) return;
  armed.active = 1;
  const SetArming& at = group.arming;
  // Ship index 0 is read, so a ships owner arms from its first ship.
  const float x = OwnerX(at.owner, 0), y = OwnerY(at.owner, 0);
  for (int k = 0; k < group.setShots; ++k) {
    DropShotRecord& r = group.shots[first + k];
    if (at.writeX == SetWrite::kWholeSet || first + k == shot) r.x = x + at.x[k];
    if (at.writeY == SetWrite::kWholeSet || first + k == shot) r.y = y + at.y[k];
  }
}

void MoveSetDrops(const SetDropGroup& group) {
  const SetMotion& m = group.motion;
  // A negative `additions` (kOncePerArmedShot) skips this and drifts inside the loop instead, once
  // per active slot.
  if (m.additions > 0) Drift(group, m.additions);
  for (int s = 0; s < ShotCount(group); ++s) {
    DropShotRecord& r = group.shots[s];
    if (r.active == 0) continue;
    if (m.additions == kOncePerArmedShot) Drift(group, 1);
    r.vy = m.fall;
    r.y += r.vy * FrameSeconds;
    if (m.sideways != 0) {
      r.vx = m.sideways;
      r.x += r.vx * FrameSeconds;
    }
    // Parking comes before the hit test, so a freed shot is tested at the parked position, not
    // where it left.
    if (Cleared(r.x, r.y, group.rules)) ParkShot(r);
    if (group.ship == ShipContact::kKills) HitShipIfTouching(r.x, r.y, group.rules.box);
  }
}

void DrawSetDrops(const SetDropGroup& group) {
  for (int v = 0; v < group.sets; ++v) {
    for (int j = 0; j < group.setShots; ++j) {
      const int k = group.look.order[j];
      DropShotRecord& r = group.shots[v * group.setShots + k];
      ShotPicture cell = group.look.picture;
      // Only a still picture is shifted by place: kSplitLook's 80 and 160 over 40 px cells show
      // cells 2 and 4.
      if (cell.cells <= 1) cell.left += group.look.left[k];
      DrawShotCell(cell, r.x, r.y, r.frame);
    }
  }
}
