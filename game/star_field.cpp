#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/random.h"
#include "engine/state.h"
#include "game/asset_handles.h"
#include "game/backdrop.h"

GAME_STATE StarRecord StarField[kStarCount] = {};

namespace {

// Streak k of the small-digit picture: 3 x 10 pixels at x 139 + 3k, y 70.
void PutStar(const StarRecord& star) {
  int sx = 139 + 3 * star.kind;
  engDraw::Put(TruncToInt(star.x), TruncToInt(star.y), ImgMymy, sx, 70, sx + 3, 80);
}

}  // namespace

void DrawStarField(int a, int b) {
  for (StarRecord& star : StarField) {
    PutStar(star);
    star.y += star.speed * FrameSeconds;
    star.x += star.drift * FrameSeconds;
    star.drift = 0;
    if (star.y > 600) {
      // Four draws in this order; a zero spread would divide by zero.
      star.kind = Rand() % 7;
      star.x = static_cast<float>(Rand() % 640);
      star.y = static_cast<float>(-(Rand() % 50));
      int spread = Rand();
      star.speed = static_cast<float>(b + (a != 0 ? spread % a : 0));
    }
  }
}
