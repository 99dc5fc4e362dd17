// Cursor clipping and placement.
#pragma once

namespace engSystem {
void ClipCursorRect(int left, int top, int right, int bottom);
void ClipCursorToClient();
void UnclipCursor();
void ReleaseCursorClip();
int IsCursorClipped();
void SetMousePos(int x, int y);
int IsWindowed();
}  // namespace engSystem
