// Software blits that turn a picture rectangle by whole degrees about the
// centre of a destination rectangle on the back surface, with the integer sine
// table. Source pixels of value 0 are transparent; only pixels inside the view
// rectangle are written. 1 when drawn or nothing is visible, 0 when a surface
// cannot be locked.
#pragma once

namespace engDraw {
int PutRotate(int x1, int y1, int x2, int y2, int angle, int object, int sx1, int sy1, int sx2, int sy2);
// The source repeats (mirrored on the negative side) over the whole rectangle.
int PutRotateEx(int x1, int y1, int x2, int y2, int angle, int object, int sx1, int sy1, int sx2, int sy2);
int PutRotateZoom(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int sx1, int sy1, int sx2,
                  int sy2);
int PutRotateZoomEx(int x1, int y1, int x2, int y2, int angle, float zoom, int object, int sx1, int sy1, int sx2,
                    int sy2);
// Zoom factors that change row by row and per-channel colour scales.
int PutRotateZoomColor(int x1, int y1, int x2, int y2, int angle, float zoomX, float zoomXStep, float zoomY,
                       float zoomYStep, float redScale, float greenScale, float blueScale, int object, int sx1, int sy1,
                       int sx2, int sy2);
}  // namespace engDraw
