#include "engine/shutter.h"

#include "engine/state.h"

GAME_STATE int ShutterState = 0;
GAME_STATE RectI SavedViewRect = {0, 0, 0, 0};
