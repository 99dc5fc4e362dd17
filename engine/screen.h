// The display: back surface, size, the view rectangle every blit clips to and
// the set-up that creates them.
#pragma once
#include "engine/rect.h"
#include "platform/surface.h"

extern plat::Surface* BackSurface;
extern int ScreenWidth;
extern int ScreenHeight;
extern RectI ViewRect;
extern int FullScreenDepth;  // bits per pixel of the full-screen display mode
extern int FullScreenDepthFallback1;
extern int FullScreenDepthFallback2;
extern int StretchAvailable;
extern RectI PresentSourceRect;
// Blits that survived clipping to the view but were refused because a rectangle
// lay outside its picture or surface.
extern long long RefusedBlitCount;

// Bits per pixel of every surface we create (RGB565).
constexpr int kSurfaceDepth = 16;

namespace engDraw {
// Creates the back surface, the internal objects 0 to 3, the pixel-format
// values and the lookup tables; width -1 takes the desired client size.
// 1 on success, 0 after an error box.
int Screen(int width, int height, int type);
void SetViewRect(int left, int top, int right, int bottom);
void SetFullScreenDepth(int depth, int fallback1, int fallback2);
}  // namespace engDraw
