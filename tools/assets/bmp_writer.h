// Uncompressed 24-bit Windows bitmaps, rows bottom-up and padded to 4 bytes.
#pragma once

#include "tools/assets/bytes.h"
#include "tools/assets/canvas.h"

namespace assets {

Bytes EncodeBmp(const Canvas& canvas);

}  // namespace assets
