/*
 * Per-character helpers that both the plain and the smooth layout call: reading one CP932
 * character, testing it against the hanging table, drawing it with shadow and thickening, and
 * measuring its cell. StartLayout and FinishLayout bracket each layout; the first resets
 * GlyphRects entry 0 and GlyphCount, the last resets the reveal state and LayoutBlitAfter.
 */
#include "engine/layout_glyph.h"

#include <algorithm>
#include <cstring>

#include "engine/layout_text.h"
#include "engine/text.h"

namespace layout {

Character CharacterAt(const char* text, int at, int textLength) {
  const char* p = text + at;
  // The character length is asked of the platform with only the bytes left in the text; a newline
  // counts only as a single byte '\n'.
  const int n = plat::Cp932CharLength(p, textLength - at);
  return Character{p, n, n == 1 && *p == '\n'};
}

bool IsHanging(const Character& c) {
  // Matches whole characters by byte length and content, so the single-byte ',' cannot match one
  // byte of a two-byte character.
  for (const char* k : KinsokuTable)
    if (static_cast<int>(std::strlen(k)) == c.length && std::memcmp(k, c.text, static_cast<std::size_t>(c.length)) == 0)
      return true;
  return false;
}

int StartLayout(int x, int y, std::uint32_t flags) {
  GlyphRects[0] = {x, y, x, y};
  GlyphCount = 1;
  return static_cast<int>(flags & 0xFF) + TextFontHeight;
}

plat::ColorRef VisibleColor(plat::ColorRef color) {
  // Only a colour with all three channels below 16 is raised to 0x101010; any other passes
  // unchanged.
  const bool dark = (color & 0xFF) < 16 && ((color >> 8) & 0xFF) < 16 && ((color >> 16) & 0xFF) < 16;
  return dark ? 0x101010 : color;
}

void DrawCharacter(int x, int y, const Character& c, std::uint32_t flags, int shadowBase) {
  const char* text = c.text;
  const int length = c.length;
  const bool right = (flags & kLayoutThickRight) != 0, down = (flags & kLayoutThickDown) != 0;
  if (flags & kLayoutShadow) {
    plat::SetTextColor(TextDc, VisibleColor(TextBackColor));
    // The shadow is drawn first so the main pass covers it; each thickening moves the shadow one
    // more pixel its way.
    plat::TextOutA(TextDc, x + shadowBase + (right ? 1 : 0), y + shadowBase + (down ? 1 : 0), text, length);
  }
  plat::SetTextColor(TextDc, VisibleColor(TextColor));
  plat::TextOutA(TextDc, x, y, text, length);
  if (right) {
    plat::TextOutA(TextDc, x + 1, y, text, length);
    if (down) plat::TextOutA(TextDc, x + 1, y + 1, text, length);
  }
  if (down) plat::TextOutA(TextDc, x, y + 1, text, length);
}

plat::Size Measure(const char* text, int length) {
  return LayoutMeasure ? LayoutMeasure(TextDc, text, length) : plat::GetTextExtentPoint32A(TextDc, text, length);
}

plat::Size Cell(const Character& c, std::uint32_t flags, bool doubleSize) {
  if (c.newline) return plat::Size{0, 0};
  plat::Size cell = Measure(c.text, c.length);
  if (doubleSize) {
    // Rounding to even lets the smooth layout halve cells exactly: a 13-pixel extent becomes 14,
    // which is 7 in the final text.
    cell.cx = (cell.cx + 1) & ~1;
    cell.cy = (cell.cy + 1) & ~1;
  }
  const int shadow = (flags & kLayoutShadow) ? (doubleSize ? 2 : 1) : 0;
  cell.cx += shadow + ((flags & kLayoutThickRight) ? 1 : 0);
  cell.cy += shadow + ((flags & kLayoutThickDown) ? 1 : 0);
  return cell;
}

void Extend(RectI& r, int x, int y) {
  // Only right and bottom grow; the top-left stays where StartLayout put it.
  r.right = std::max(r.right, x);
  r.bottom = std::max(r.bottom, y);
}

void FinishLayout() {
  // RevealCount 0 shows nothing until RevealTextStep counts up, and LayoutBlitAfter returns to 1
  // so a NoBlit form affects only its own call.
  RevealCount = 0;
  RevealClock = 0.0f;
  LayoutBlitAfter = 1;
}

}  // namespace layout
