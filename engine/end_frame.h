// The end of every frame: transition over the frame, vertical blank, present.
#pragma once

struct TransitionStateRecord {
  int type;       // 0 tile fade, 1 to 12 wipes
  int counter;    // 0 when none runs
  int direction;  // -1 opening, +1 closing, 0 idle
  int steps;
};

extern TransitionStateRecord TransitionState;
extern int ScrollWindowShown;
extern int VsyncWait;

namespace engDraw {
void SetVsyncWait(int on);
int EndFrame();
}  // namespace engDraw
