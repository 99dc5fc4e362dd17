/*
 * Fires a small spread from one point below its owner, then drifts, drops and tests it.
 */
#include "enemies/shots/small_spreads.h"

#include "engine/frame_pacer.h"

void FireSmallSpread(const SmallSpreadGroup& group) {
  for (int i = 0; i < group.count; ++i) {
    DropShotRecord& r = group.shots[i];
    if (r.active != 0) continue;
    r.active = 1;
    // Ship index 0 is read, so a ships owner fires from its first ship.
    r.x = OwnerX(group.owner, 0) + group.offsetX;
    r.y = OwnerY(group.owner, 0) + group.offsetY;
  }
}

void MoveSmallSpread(const SmallSpreadGroup& group) {
  for (int i = 0; i < group.count; ++i) {
    // Each pass adds every slot's part, so a trio's slot 0 drifts -13 times 3, which is -39 px/s
    // per Move.
    for (int s = 0; s < group.count; ++s) {
      if (group.part[s] != 0) group.shots[s].x += group.part[s] * FrameSeconds;
    }
    DropShotRecord& r = group.shots[i];
    if (r.active == 0) continue;
    r.vy = group.fall;
    r.y += r.vy * FrameSeconds;
    // Parked before the test, so a freed shot is tested at the parked position.
    if (Cleared(r.x, r.y, group.rules)) ParkShot(r);
    HitShipIfTouching(r.x, r.y, group.rules.box);
  }
}

void DrawSmallSpread(const SmallSpreadGroup& group) {
  DrawShots(group.shots, group.count, group.picture, DrawnSlots::kAll);
}
