#include "engine/end_frame.h"

#include "engine/object_table.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "platform/surface.h"

GAME_STATE TransitionStateRecord TransitionState = {0, 0, 0, 0};
GAME_STATE int ScrollWindowShown = 0;
GAME_STATE int VsyncWait = 1;

namespace engDraw {

void SetVsyncWait(int on) {
  VsyncWait = on;
  plat::SetPresentVsync(on != 0);
}

int EndFrame() {
  if (VsyncWait) plat::WaitVerticalBlank();
  if (BackSurface && BackSurface->lost) {
    engDraw::RestoreSurfaces();
  } else if (BackSurface) {
    plat::PresentRect src{0, 0, BackSurface->width, BackSurface->height};
    plat::Present(*BackSurface, src);
  }
  return 1;
}

}  // namespace engDraw
