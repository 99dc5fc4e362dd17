// Sprite blits onto the back surface or a picture object, clipped to the view
// rectangle, and the colour fills.
#pragma once

namespace engDraw {
void Put(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
// Put for a picture whose refusal is expected: a refused copy is added to
// `refused` instead of RefusedBlitCount.
void PutCountingRefusals(int x, int y, int object, int sx1, int sy1, int sx2, int sy2, long long& refused);
void PutOpaque(int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
void PutToObject(int destination, int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
void PutOpaqueToObject(int destination, int x, int y, int object, int sx1, int sy1, int sx2, int sy2);
void CopyScreenToObject(int object, int left, int top, int right, int bottom);

void ClearScreen();
void ClearObject(int object);
void ClearRect(int left, int top, int right, int bottom);
void FrameRect(int left, int top, int right, int bottom);
void WhiteScreen();
void WhiteRect(int left, int top, int right, int bottom);
void FillRect(int left, int top, int right, int bottom, int colour);
// Blends the rectangle half and half with the colour; 0 when the back surface
// cannot be locked.
int TintRect(int left, int top, int right, int bottom, int colour);
}  // namespace engDraw
