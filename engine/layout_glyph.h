// What the plain and the smooth layout share.
#pragma once
#include <cstdint>

#include "engine/rect.h"
#include "platform/gdi.h"

namespace layout {

// One character of a CP932 text: a lead byte with its trail, else one byte.
struct Character {
  const char* text;
  int length;
  bool newline;
};
Character CharacterAt(const char* text, int at, int textLength);
bool IsHanging(const Character& c);
// Entry 0 at (x, y) and no cells yet; returns the line height the flags start with.
int StartLayout(int x, int y, std::uint32_t flags);
// Text and shadow colours with a near-black one lifted off the colour key.
plat::ColorRef VisibleColor(plat::ColorRef color);
// Draws one character in TextDc with the flags' shadow and thickening; the
// shadow sits `shadowBase` pixels down-right, one more per thickened direction.
void DrawCharacter(int x, int y, const Character& c, std::uint32_t flags, int shadowBase);
plat::Size Measure(const char* text, int length);
// The cell a character takes with the flags: its extent, for the double-size
// layout first rounded up to even; the shadow adds 1 (double size: 2) both
// ways and each thickening one pixel its way. A newline has no cell.
plat::Size Cell(const Character& c, std::uint32_t flags, bool doubleSize);
// Grows a rectangle so that it reaches (x, y).
void Extend(RectI& r, int x, int y);
// Ends every layout: nothing shown of it yet, the next one copies its result again.
void FinishLayout();

}  // namespace layout
