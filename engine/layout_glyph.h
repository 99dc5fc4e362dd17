// Pieces shared by the plain and the smooth layout.
#pragma once
#include <cstdint>

#include "engine/rect.h"
#include "platform/gdi.h"

namespace layout {

// Bytes of the character at `text`: 2 for a lead byte with its trail, else 1.
int CharLength(const char* text, int remaining);
bool IsHanging(const char* text, int length);
bool IsNewline(const char* text, int length);
// Text and shadow colours with a near-black one lifted off the colour key.
plat::ColorRef VisibleColor(plat::ColorRef color);
// Draws one character in TextDc with the flags' shadow and thickening; the
// shadow sits `shadowBase` pixels down-right, one more per thickened direction.
void DrawCharacter(int x, int y, const char* text, int length, std::uint32_t flags, int shadowBase);
plat::Size Measure(const char* text, int length);
// Grows a rectangle so that it reaches (x, y).
void Extend(RectI& r, int x, int y);
// Ends every layout: nothing shown of it yet, the next one copies its result again.
void FinishLayout();

}  // namespace layout
