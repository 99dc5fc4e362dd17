// A screen as SDL shows it at a logical size: scaled to fit the window, its
// aspect kept, centred, each of its pixels drawn as the nearest window pixels.
#pragma once
#include <algorithm>
#include <cmath>

struct Letterbox {
  Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
      : scale(
            std::min(static_cast<double>(windowWidth) / screenWidth, static_cast<double>(windowHeight) / screenHeight)),
        width(static_cast<int>(screenWidth * scale)),
        height(static_cast<int>(screenHeight * scale)),
        left((windowWidth - width) / 2),
        top((windowHeight - height) / 2) {}

  // The window pixel at the middle of the screen pixel's patch.
  int X(int x) const { return left + static_cast<int>((x + 0.5) * scale); }
  int Y(int y) const { return top + static_cast<int>((y + 0.5) * scale); }
  // The window pixel whose corner lies nearest the middle of the patch: SDL
  // draws a window pixel by its middle, but maps a pointer back by its corner.
  int PointerX(int x) const { return left + static_cast<int>(std::ceil((x + 0.5) * scale - 0.5)); }
  int PointerY(int y) const { return top + static_cast<int>(std::ceil((y + 0.5) * scale - 0.5)); }
  // Whether a window pixel shows the screen, not the black beside it.
  bool Shows(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }

  double scale;
  int width, height;  // the screen's, as shown
  int left, top;      // where it stands in the window
};
