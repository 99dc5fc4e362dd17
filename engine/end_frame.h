// The end of every frame: the running screen transition over the frame, the
// scroll window, the vertical-blank wait and the present.
#pragma once

struct TransitionStateRecord {
  int type;       // 0 tile fade, 1 to 12 wipes, 13 a pause without drawing
  int counter;    // 0 when none runs; else the current step
  int direction;  // -1 opening, +1 closing, 0 idle
  int steps;      // steps of an opening transition
};

extern TransitionStateRecord TransitionState;
extern int TransitionPatternObject;  // tile-fade pattern: ten 64 x 48 cells
extern int VsyncWait;

// The scroll window: an overlay the game never shows.
extern int ScrollWindowShown;
extern int ScrollContentHeight;
extern float ScrollY;
extern float ScrollTileX;
extern float ScrollTileY;
extern int ScrollTextObject;
extern int ScrollTileObject;

// Picture object 1 holds the snapshot the wipes draw.
constexpr int kSnapshotObject = 1;

namespace engDraw {
void SetVsyncWait(int on);
void EndFrame();
void StartCloseTransition();
// Starts a scene change with a transition: type 0 closes a tile fade and
// enters `target` afterwards; any other type snapshots the screen (13 does
// not), enters `target` at once and opens over `steps` frames.
void StartSceneTransition(int type, int steps, int target);
}  // namespace engDraw

void StartOpenTransition();
void LoadTransitionPattern(const char* name);
void LoadScrollWindow(const char* textPicture, const char* tilePicture, int contentHeight);
void ToggleScrollWindow();
