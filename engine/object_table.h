// The picture object table.
#pragma once

namespace engDraw {
// Releases every picture object and the display surfaces.
int ReleaseAll();
}
