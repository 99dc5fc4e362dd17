/*
 * Builds the list of installed fonts at start-up. InitFonts points TextLogFont at a cleared block
 * and marks every entry free. It then holds the back buffer's context while the platform
 * enumerates faces into EnumFontsCallback, which fills entries in order until the list is full.
 */
#include "engine/font_list.h"

#include <cstring>

#include "engine/gdi_draw.h"
#include "engine/layout_text.h"
#include "engine/state.h"
#include "engine/text.h"

GAME_STATE plat::LogFont TextLogFontBlock = {};
GAME_STATE plat::LogFont* TextLogFont = nullptr;
GAME_STATE FontListEntry FontList[kFontListSize] = {};
GAME_STATE int FontCount = 0;

void InitFonts() {
  std::memset(&TextLogFontBlock, 0, sizeof(TextLogFontBlock));
  TextLogFont = &TextLogFontBlock;
  for (FontListEntry& entry : FontList) {
    std::memset(entry.face, 0, sizeof(entry.face));
    entry.fontClass = -1;
    entry.charSet = 0;
  }
  engDraw::GetBackBufferDc();
  FontCount = 0;
  plat::EnumFonts(EnumFontsCallback, nullptr);
  engDraw::ReleaseBackBufferDc();
  LayoutBlitAfter = 1;
}

int EnumFontsCallback(const plat::FontFace& face, void*) {
  // Returning 0 once 200 faces are stored ends the enumeration, and any later faces are dropped.
  if (FontCount >= kFontListSize) return 0;
  FontListEntry& entry = FontList[FontCount];
  // The platform's names fit the field; cut anyway rather than trust it.
  std::memcpy(entry.face, face.name, sizeof(entry.face));
  entry.face[sizeof(entry.face) - 1] = 0;
  plat::CutCp932(entry.face, sizeof(entry.face) - 1);
  entry.fontClass = face.charSet == plat::SHIFTJIS_CHARSET ? 1 : face.charSet == plat::SYMBOL_CHARSET ? 3 : 2;
  entry.charSet = face.charSet;
  ++FontCount;
  return 1;
}

void ReleaseFonts() {
  ReleaseFont();
  TextLogFont = nullptr;
}
