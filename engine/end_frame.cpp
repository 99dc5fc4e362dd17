/*
 * Ends each frame by advancing any running screen transition, drawing the scroll window over its
 * drifting tile backdrop, optionally waiting for vertical blank, and then presenting the back
 * surface's PresentSourceRect. TransitionState drives the transitions. StartSceneTransition and
 * StartOpenTransition set a counter that counts down, and StartCloseTransition sets one that
 * counts up from 1. EndFrame draws one step per frame while the counter is nonzero.
 * LoadScrollWindow loads the window's pictures, and ToggleScrollWindow shows the window only once
 * a content height is set.
 */
#include "engine/end_frame.h"

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/object_table.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "engine/transition_draw.h"
#include "platform/messages.h"
#include "platform/surface.h"

GAME_STATE TransitionStateRecord TransitionState = {0, 0, 0, 0};
GAME_STATE int TransitionPatternObject = 0;
GAME_STATE int VsyncWait = 1;
GAME_STATE int ScrollWindowShown = 0;
GAME_STATE int ScrollContentHeight = 0;
GAME_STATE float ScrollY = 0.0f;
GAME_STATE float ScrollTileX = 0.0f;
GAME_STATE float ScrollTileY = 0.0f;
GAME_STATE int ScrollTextObject = 0;
GAME_STATE int ScrollTileObject = 0;

namespace {

constexpr int kClosedStep = 10;  // a closing tile fade ends past this step

void AdvanceTransition() {
  TransitionStateRecord& t = TransitionState;
  // A type outside the table has nothing to draw and ends at once.
  if (t.type < 0 || t.type > 13) {
    t.counter = 0;
    t.direction = 0;
    return;
  }
  DrawTransition(t.type, t.counter, t.steps);
  t.counter += t.direction;
  // For example, an opening with counter 10 and direction -1 draws steps 10 down to 1 over ten
  // frames, then stops at 0. A close starting at 1 draws steps 1 to 10 and stops when the counter
  // reaches 11. A direction of 0 draws a single step and ends.
  if ((t.direction == -1 && t.counter < 1) || (t.direction == 1 && t.counter > kClosedStep) || t.direction == 0) {
    t.counter = 0;
    t.direction = 0;
  }
}

void DrawScrollWindow() {
  for (int i = 0; i <= 10; ++i) {
    for (int j = 0; j <= 10; ++j) {
      engDraw::Put(i * 64 + TruncToInt(ScrollTileX), j * 48 + TruncToInt(ScrollTileY), ScrollTileObject, 0, 0, 64, 48);
    }
  }
  int top = TruncToInt(ScrollY);
  engDraw::Put(ViewRect.left, ViewRect.top, ScrollTextObject, 0, top, ViewRect.right - ViewRect.left,
               top + ViewRect.bottom - ViewRect.top);
  // Both offsets drift by 10 pixels per second and wrap by one tile, which keeps them in (-64, 0]
  // and (-48, 0]. The 11 by 11 grid then still covers the area.
  ScrollTileX -= 10.0f * FrameSeconds;
  ScrollTileY -= 10.0f * FrameSeconds;
  if (ScrollTileX <= -64.0f) ScrollTileX += 64.0f;
  if (ScrollTileY <= -48.0f) ScrollTileY += 48.0f;
  switch (ScrollKey) {
    case plat::VK_UP:
      ScrollY -= 100.0f * FrameSeconds;
      break;
    case plat::VK_LEFT:
      ScrollY -= 300.0f * FrameSeconds;
      break;
    case plat::VK_DOWN:
      ScrollY += 100.0f * FrameSeconds;
      break;
    case plat::VK_RIGHT:
      ScrollY += 300.0f * FrameSeconds;
      break;
    default:
      break;
  }
  // The bottom limit is applied after the top one, so it wins whenever the content is shorter than
  // the view.
  if (ScrollY < 0.0f) ScrollY = 0.0f;
  float lowest = static_cast<float>(ScrollContentHeight - (ViewRect.bottom - ViewRect.top));
  if (lowest < ScrollY) ScrollY = lowest;
}

}  // namespace

namespace engDraw {

void SetVsyncWait(int on) {
  VsyncWait = on;
  plat::SetPresentVsync(on != 0);
}

void EndFrame() {
  if (TransitionState.counter != 0) AdvanceTransition();
  if (ScrollWindowShown) DrawScrollWindow();
  if (VsyncWait) plat::WaitVerticalBlank();
  // Without a back surface there is nothing to present.
  if (!BackSurface) return;
  if (BackSurface->lost) {
    RestoreSurfaces();  // the frame is not presented again
    return;
  }
  const RectI& src = PresentSourceRect;
  plat::Present(*BackSurface, plat::PresentRect{src.left, src.top, src.right, src.bottom});
}

void StartCloseTransition() {
  TransitionState.counter = 1;
  TransitionState.direction = 1;
}

void StartSceneTransition(int type, int steps, int target) {
  TransitionState.type = type;
  TransitionState.steps = steps;
  // Type 0 only records the target as PendingScene and counts up, leaving the scene number
  // unchanged here.
  if (type == 0) {
    PendingScene = target;
    StartCloseTransition();
    return;
  }
  // Every type except 13 snapshots the current screen into kSnapshotObject before the scene number
  // changes.
  if (type != 13) CopyScreenToObject(kSnapshotObject, 0, 0, ScreenWidth, ScreenHeight);
  SceneNumber = target;
  PreviousScene = 0;
  TransitionState.counter = steps;
  TransitionState.direction = -1;
}

}  // namespace engDraw

// The ten-step opening is a tile fade, so it sets that type itself.
void StartOpenTransition() {
  TransitionState.type = 0;
  TransitionState.counter = 10;
  TransitionState.direction = -1;
}

void LoadTransitionPattern(const char* name) {
  engDraw::SetLoadColorKey(0);
  TransitionPatternObject = engDraw::LoadObject(name, 2);
}

void LoadScrollWindow(const char* textPicture, const char* tilePicture, int contentHeight) {
  engDraw::SetLoadColorKey(0);
  // The first load creates both objects; later loads swap the pictures into the same object
  // numbers.
  if (ScrollTextObject == 0 && ScrollTileObject == 0) {
    ScrollTextObject = engDraw::LoadObject(textPicture, 2);
    ScrollTileObject = engDraw::LoadObject(tilePicture, 2);
  } else {
    engDraw::SwapObject(textPicture, ScrollTextObject, 2);
    engDraw::SwapObject(tilePicture, ScrollTileObject, 2);
  }
  ScrollY = 0.0f;
  ScrollContentHeight = contentHeight;
}

void ToggleScrollWindow() {
  if (ScrollWindowShown) {
    ScrollWindowShown = 0;
  } else if (ScrollContentHeight != 0) {
    ScrollWindowShown = 1;
  }
}
