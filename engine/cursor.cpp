/*
 * Clips, releases and places the mouse cursor, keeping CursorClipped in step with each clip or
 * release. In windowed mode, screen rectangles and positions are offset by the window's origin.
 */
#include "engine/cursor.h"

#include "engine/globals.h"
#include "engine/screen.h"
#include "platform/messages.h"

namespace engSystem {

void ClipCursorRect(int left, int top, int right, int bottom) {
  plat::Rect r{left, top, right, bottom};
  plat::ClipCursor(&r);
  CursorClipped = 1;
}

void ClipCursorToClient() {
  if (FullScreen) {
    ClipCursorRect(0, 0, ScreenWidth, ScreenHeight);
  } else {
    ClipCursorRect(WindowOriginX, WindowOriginY, WindowOriginX + ScreenWidth, WindowOriginY + ScreenHeight);
  }
}

void UnclipCursor() {
  plat::ClipCursor(nullptr);
  CursorClipped = 0;
}

void ReleaseCursorClip() { UnclipCursor(); }

int IsCursorClipped() { return CursorClipped; }

// Takes client coordinates and always adds the window origin.
void SetMousePos(int x, int y) { plat::SetCursorPos(x + WindowOriginX, y + WindowOriginY); }

int IsWindowed() { return FullScreen == 0 ? 1 : 0; }

}  // namespace engSystem
