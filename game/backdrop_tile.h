// Drawing one 480-high backdrop tile. A stage frame walks thousands of tiles of
// which one or two are in view: the vertical clip is settled here, before the
// call, so a tile off the field costs two compares.
#pragma once

#include "engine/blits.h"
#include "engine/screen.h"
#include "game/backdrop.h"
#include "game/unloaded_pictures.h"

// A cheap first test on the float y, with the view's rows taken once per
// pass: false only for a tile that the blit's clip would drop whole (NaN
// truncates to 0 and so may show).
struct BackdropTileWindow {
  float above, below;
  bool MayShow(float y) const { return (y > above && y < below) || y != y; }
};

inline BackdropTileWindow BackdropTileWindowOfView() {
  return {static_cast<float>(ViewRect.top - kBackdropTileHeight - 1), static_cast<float>(ViewRect.bottom) + 1};
}

// The sway layers' 640-wide tiles come from handles no load fills, so from the
// work surface: refused in the windowed build, and counted under their names.
inline void PutBackdropTile(int x, int y, const int& picture, int sourceWidth) {
  // The same test the blit's own clip makes: nothing is left of the rows.
  long long top = y, bottom = top + kBackdropTileHeight;
  if (bottom > ViewRect.bottom) bottom = ViewRect.bottom;
  if (top < ViewRect.top) top = ViewRect.top;
  if (bottom <= top) return;
  PutPicture(picture, x, y, 0, 0, sourceWidth, kBackdropTileHeight);
}
