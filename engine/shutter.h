// The view-rectangle shutter: narrows ViewRect and restores it afterwards.
#pragma once
#include "engine/rect.h"

extern int ShutterState;   // above 0 while a shutter runs
extern RectI SavedViewRect; // ViewRect before the shutter started
