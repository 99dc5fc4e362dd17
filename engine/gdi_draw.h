// Small GDI-style drawing on the back surface. Coordinates are back-surface
// pixels: the view rectangle does not apply, only the surface clips.
#pragma once
#include "platform/gdi.h"

// The back surface's context between GetBackBufferDc and ReleaseBackBufferDc.
extern plat::Dc BackBufferDc;

namespace engDraw {

constexpr int kDcOk = 0;
constexpr int kDcFailed = -1;  // no back surface, or no context held

int GetBackBufferDc();
int ReleaseBackBufferDc();
// Outside the surface the colour reads as white (255, 255, 255).
void ReadPixel(int x, int y, int* red, int* green, int* blue);
void PlotPixel(int x, int y, plat::ColorRef color);
// The end point (x2, y2) is not drawn.
void DrawLine(int x1, int y1, int x2, int y2, plat::ColorRef color, int penWidth);
void DrawFilledRect(int left, int top, int right, int bottom, plat::ColorRef fill, plat::ColorRef pen, int penWidth);
// count is 3 x segments + 1.
void DrawBezier(const plat::Point* points, int count, plat::ColorRef color, int penWidth);
// fillMode 0 outline only, 1 diagonal hatch on the background colour, 2 hatch alone.
void DrawPolygon(const plat::Point* points, int count, plat::ColorRef color, plat::ColorRef background, int penWidth,
                 int fillMode);
void InvertRect(int left, int top, int right, int bottom);

}  // namespace engDraw
