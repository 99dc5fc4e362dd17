/*
 * Plays the launch of ship type 1 or 2 once. The type's picture stands at its start point for ten
 * frames, then climbs at 160 pixels a second, or 560 from frame 180. While it is above y 50 it
 * holds the ship at (290, 210); once it is above -380 it is parked and marked done.
 */
#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/state.h"
#include "game/flow_state.h"
#include "player/ship.h"
#include "player/ship_state.h"

GAME_STATE int ImgShipLaunch1 = 0;
GAME_STATE int ImgShipLaunch2 = 0;

namespace {

struct LaunchLook {
  const int* picture;
  int width, height;
  float x;
};
const LaunchLook kLaunchLooks[kShipLaunchCount] = {{&ImgShipLaunch1, 440, 380, 100}, {&ImgShipLaunch2, 480, 390, 80}};

}  // namespace

void ShowShipLaunch() {
  // Only the two flying types have a launch.
  if (ShipType != 1 && ShipType != 2) return;
  ShipLaunchRecord& launch = ShipLaunchState[ShipType - 1];
  const LaunchLook& look = kLaunchLooks[ShipType - 1];
  if (launch.done != 0) return;

  // The first call draws at the record's stored position, before the start point is set.
  engDraw::Put(TruncToInt(launch.x), TruncToInt(launch.y), *look.picture, 0, 0, look.width, look.height);
  launch.frameCounter += 1;
  if (launch.frameCounter <= 10) {
    launch.x = look.x;
    launch.y = 480;
  } else {
    launch.y -= 160 * FrameSeconds;
    if (launch.frameCounter >= 180) launch.y -= 400 * FrameSeconds;
  }
  if (launch.y < 50) {
    PlayerX = 290;
    PlayerY = 210;
  }
  if (launch.y < -380) {
    launch.x = -500;
    launch.y = -500;
    launch.frameCounter = 0;
    launch.done = 1;
  }
}
