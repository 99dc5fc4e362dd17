// The font block every font is made from, and the installed fonts listed at start-up.
#pragma once
#include <cstdint>

#include "platform/gdi.h"

struct FontListEntry {
  char face[36];  // CP932, empty in a free entry
  int fontClass;  // 1 Shift-JIS, 3 symbol, 2 other, -1 free
  std::uint8_t charSet;
};

constexpr int kFontListSize = 200;

// Points at the font block from InitFonts to ReleaseFonts, null otherwise.
extern plat::LogFont* TextLogFont;
extern FontListEntry FontList[kFontListSize];
extern int FontCount;

// Called once when the screen is made (after the back surface exists).
void InitFonts();
// Takes one face of the enumeration; returns 0 to stop it.
int EnumFontsCallback(const plat::FontFace& face, void* user);
void ReleaseFonts();
