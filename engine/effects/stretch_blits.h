// Stretched, mirrored and line-by-line blits of a picture rectangle onto the
// back surface.
#pragma once

extern float SquashPhase;

namespace engDraw {
// (x, y, x + width, y + height) is the destination; keyed by the picture's key.
void PutStretched(int x, int y, int object, int sx1, int sy1, int sx2, int sy2, int width, int height);
void PutStretchedOpaque(int x, int y, int object, int sx1, int sy1, int sx2, int sy2, int width, int height);
// kind 0 as is, 1 mirrored left to right, 2 flipped top to bottom, 3 both.
int PutMirror(int x, int y, int kind, int object, int sx1, int sy1, int sx2, int sy2);
// Every n-th line (n > 0) or lines with random gaps of 1 to -n (n < 0).
void PutSkipLines(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2);
// Each line shifted sideways by -n to n - 1 at random.
void PutJitter(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2);
// Lines wrapped round a turning drum, opaque; speed in lines per second.
void PutSquash(int x, int y, int direction, float speed, int object, int sx1, int sy1, int sx2, int sy2);
}  // namespace engDraw
