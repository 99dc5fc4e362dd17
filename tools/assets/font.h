// A tiny 5 x 7 bitmap font, scaled by whole pixels.
#pragma once

#include <string>

#include "tools/assets/canvas.h"

namespace assets {

int TextWidth(const std::string& text, int scale);
// Draws text with its top-left at (x, y); a non-black edge surrounds every stroke.
void DrawText(Canvas& canvas, const std::string& text, float x, float y, int scale, const Paint& face, Rgb edge);
void DrawTextCentred(Canvas& canvas, const std::string& text, float cx, float y, int scale, const Paint& face,
                     Rgb edge);

}  // namespace assets
