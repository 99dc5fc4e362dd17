// The back surface's top-left part as a 24-bit Windows bitmap file.
#pragma once

namespace engDraw {
// Writes program folder + name; 0 when the back surface cannot be locked,
// otherwise 1 (also when the file cannot be written). A size beyond the
// back surface is cut to it.
int SaveScreenshotBmp(const char* name, int width, int height);
}  // namespace engDraw
