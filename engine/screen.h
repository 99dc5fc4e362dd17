// The display: back surface, size and the view rectangle every blit clips to.
#pragma once
#include "engine/rect.h"
#include "platform/surface.h"

extern plat::Surface* BackSurface;
extern int ScreenWidth;
extern int ScreenHeight;
extern RectI ViewRect;
extern int FullScreenDepth;  // bits per pixel of the full-screen display mode
// Blits that survived clipping to the view but were refused because a rectangle
// lay outside its picture or surface.
extern long long RefusedBlitCount;
