// A displacement lens: under each opaque pixel of a picture rectangle, the
// back surface's pixel from up to 31 rows lower (red x level). 1 when done or
// nothing is visible, 0 when a surface cannot be locked.
#pragma once

namespace engDraw {
int PutDisplace(int x, int y, float level, int object, int sx1, int sy1, int sx2, int sy2);
}  // namespace engDraw
