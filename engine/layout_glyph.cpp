#include "engine/layout_glyph.h"

#include <algorithm>
#include <cstring>

#include "engine/layout_text.h"
#include "engine/text.h"

namespace layout {

int CharLength(const char* text, int remaining) { return plat::Cp932CharLength(text, remaining); }

bool IsHanging(const char* text, int length) {
  for (const char* k : KinsokuTable)
    if (static_cast<int>(std::strlen(k)) == length && std::memcmp(k, text, static_cast<std::size_t>(length)) == 0)
      return true;
  return false;
}

bool IsNewline(const char* text, int length) { return length == 1 && text[0] == '\n'; }

plat::ColorRef VisibleColor(plat::ColorRef color) {
  const bool dark = (color & 0xFF) < 16 && ((color >> 8) & 0xFF) < 16 && ((color >> 16) & 0xFF) < 16;
  return dark ? 0x101010 : color;
}

void DrawCharacter(int x, int y, const char* text, int length, std::uint32_t flags, int shadowBase) {
  const bool right = (flags & kLayoutThickRight) != 0, down = (flags & kLayoutThickDown) != 0;
  if (flags & kLayoutShadow) {
    plat::SetTextColor(TextDc, VisibleColor(TextBackColor));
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

void Extend(RectI& r, int x, int y) {
  r.right = std::max(r.right, x);
  r.bottom = std::max(r.bottom, y);
}

void FinishLayout() {
  RevealCount = 0;
  RevealClock = 0.0f;
  LayoutBlitAfter = 1;
}

}  // namespace layout
