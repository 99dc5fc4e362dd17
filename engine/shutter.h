// The view-rectangle shutter: opens or closes ViewRect like a shutter, in one
// of nine geometric kinds. The main loop ends a running shutter on a scene change.
#pragma once
#include "engine/rect.h"

extern int ShutterState;     // 0 idle, 1 opening, 2 closing, -1 held shut
extern RectI SavedViewRect;  // the full view the shutter opens to and closes from
extern int ShutterClosing;
extern int ShutterKind;     // 1 to 9
extern float ShutterSpeed;  // pixels per second
extern int ShutterGap;      // slit length of kinds 8 and 9
extern int ShutterOpened;
extern int ShutterClosed;

namespace engDraw {
int StartShutter(int closing, int kind, float speed, int gap);
void CloseShutter();
int StepShutter();
}  // namespace engDraw
