#include "enemies/kind_draw.h"

#include "engine/blits.h"
#include "engine/convert.h"
#include "game/asset_handles.h"

namespace {

constexpr int kSightSize = 60;

void DrawFlames(const EnemyRecord& ship, const FlameRow& flames, int px, int py) {
  const int left = kFlameWidth * ship.animFrame;
  for (int i = 0; i < flames.count; ++i) {
    engDraw::Put(px + flames.at[i].dx, py + flames.at[i].dy, *flames.strip, left, 0, left + kFlameWidth, kFlameHeight);
  }
}

}  // namespace

void DrawShip(EnemyRecord& ship, const ShipLook& look) {
  const int px = TruncToInt(ship.x), py = TruncToInt(ship.y);
  const FlameRow& flames = look.flames;
  if (flames.strip && flames.underShip) DrawFlames(ship, flames, px, py);
  engDraw::Put(px, py, *look.picture, 0, 0, look.width, look.height);
  if (flames.strip && !flames.underShip) DrawFlames(ship, flames, px, py);
  if (!flames.strip) return;
  ship.animFrame += 1;
  if (ship.animFrame >= kFlameCells) ship.animFrame = 0;
}

void UnlockSight(LockMarkerRecord& sight, int x, int y) {
  sight.locked = 0;
  sight.x = x;
  sight.y = y;
}

void DrawPlainSlot(EnemyRecord& ship, const ShipLook& look, const ExplosionRow& explosion) {
  if (ship.dying <= 0) {
    DrawShip(ship, look);
  } else {
    RunExplosion(ship, explosion);
  }
}

void DrawGuardedSlot(EnemyRecord& ship, const ShipLook& look, const ExplosionRow& explosion, LockMarkerRecord* sight,
                     const SightDraw& at) {
  if (ship.dying > 0 && ship.alive != 0) {
    if (RunExplosion(ship, explosion) && sight) UnlockSight(*sight, kSightRestX, at.restY);
    return;
  }
  if (ship.alive != 0) DrawShip(ship, look);
  if (sight && sight->locked != 0 && ship.alive != 0) {
    sight->x = TruncToInt(ship.x) + at.dx;
    sight->y = TruncToInt(ship.y) + at.dy;
    engDraw::Put(sight->x, sight->y, ImgRock1, 0, 0, kSightSize, kSightSize);
  }
}
