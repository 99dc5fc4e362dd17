/*
 * Runs the stage time limit on engine wait slot 1 and draws the time-up bar. Each expiry of the
 * wait lowers TimeLeft by one and sets a 1000 wait for the next tick. When TimeLeft reaches 0, the
 * music stops and a 3000 wait holds off the return to the title. Running out of lives under the
 * limit also sets TimeUpFlag, with a 9000 wait.
 */
#include "game/time_limit.h"

#include "engine/convert.h"
#include "engine/effects/stretch_blits.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/midi.h"
#include "engine/state.h"
#include "game/asset_handles.h"
#include "game/score_state.h"

GAME_STATE int TimeUpFlag = 0;
GAME_STATE int TimeLeft = 0;
GAME_STATE int TimeLimitMode = 0;
GAME_STATE float TimeUpReturnClock = 0;
GAME_STATE float ZoomBarHeight = 0;

namespace {

constexpr int kTimeLimitSlot = 1;

void ReturnToTitle() {
  SceneNumber = 1;
  PreviousScene = 0;
}

}  // namespace

void RunTimeLimit() {
  // Once time is up, the next expiry of the slot's wait sends the game back to the title.
  if (engSystem::CheckWait(kTimeLimitSlot)) {
    if (TimeUpFlag == 0 && TimeLimitMode == 1) {
      TimeLeft -= 1;
      // Counting down from the 800 a stage reset gives, the 800th tick sets TimeUpFlag.
      if (TimeLeft == 0) {
        TimeUpFlag = 1;
        engSound::StopMidi();
        engSystem::SetWait(kTimeLimitSlot, 3000);
      } else {
        engSystem::SetWait(kTimeLimitSlot, 1000);
      }
    } else {
      ReturnToTitle();
    }
  }
  if (TimeUpFlag == 0 && TimeLimitMode == 1 && Lives <= 0) {
    // This adds one frame's seconds once, when the lives run out; after that TimeUpFlag is 1, so
    // this block does not run again.
    TimeUpReturnClock += FrameSeconds;
    TimeUpFlag = 1;
    engSound::StopMidi();
    engSystem::SetWait(kTimeLimitSlot, 9000);
  }
  if (TimeUpReturnClock >= 30) {
    TimeUpReturnClock = 0;
    ReturnToTitle();
  }
}

void DrawZoomBar() {
  if (!TimeUpFlag) return;
  // The bar is centred on a 480-row field: a height of 60 draws from y 210.
  int height = TruncToInt(ZoomBarHeight);
  engDraw::PutStretched(170, (480 - height) / 2, ImgMymy, 81, 70, 136, 80, 300, height);
  // The growth comes after the draw, so each frame shows the height from before, starting at 0; it
  // adds 30 pixels per second of frame time.
  ZoomBarHeight += 30.0f * FrameSeconds;
}
