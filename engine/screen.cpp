#include "engine/screen.h"

#include "engine/state.h"

GAME_STATE plat::Surface* BackSurface = nullptr;
GAME_STATE int ScreenWidth = 0;
GAME_STATE int ScreenHeight = 0;
GAME_STATE RectI ViewRect = {0, 0, 0, 0};
GAME_STATE int FullScreenDepth = 16;
GAME_STATE long long RefusedBlitCount = 0;
