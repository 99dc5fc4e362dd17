#include "enemies/shots/arm_strikes.h"

#include "engine/blits.h"
#include "engine/convert.h"

void FireArmStrike(const ArmStrikeGroup& group) {
  ArmStrikeState& s = *group.state;
  if (s.active != 0) return;
  s.active = 1;
  s.x = OwnerX(group.owner, 0) + group.x;
  s.y = OwnerY(group.owner, 0) + group.y;
  HitShipIfTouching(s.x, s.y, group.box);
}

// The count is not set back when a strike starts, only when one ends: the
// first strike after the stage reset starts from the reset's random count
// and may show fewer cells, or none.
void DrawArmStrike(const ArmStrikeGroup& group) {
  ArmStrikeState& s = *group.state;
  if (s.active == 0) return;
  const ShotPicture& p = group.picture;
  s.frame += 1;
  if (s.frame > p.cells) {
    s.frame = 0;
    s.active = 0;
    return;
  }
  const int left = p.left + p.width * (s.frame - 1);
  engDraw::Put(TruncToInt(s.x), TruncToInt(s.y), *p.handle, left, p.top, left + p.width, p.top + p.height);
}
