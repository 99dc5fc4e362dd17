/*
 * Lays out text character by character into the font surface, wraps at the right edge, records
 * each drawn character's cell in GlyphRects, and reveals those cells over time. LayoutText selects
 * a font into the font surface's context, draws and measures each character through the shared
 * layout helpers, copies the bounding box onto the back surface unless a NoBlit form cleared
 * LayoutBlitAfter, and then selects the font into the back surface. RevealTextStep works from the
 * cells and RevealCount a layout left and is called once per frame after it.
 */
#include "engine/layout_text.h"

#include <algorithm>
#include <cstring>

#include "engine/blits.h"
#include "engine/font_list.h"
#include "engine/frame_pacer.h"
#include "engine/layout_glyph.h"
#include "engine/object_table.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "engine/text.h"

GAME_STATE RectI GlyphRects[kGlyphRectCount];
GAME_STATE int GlyphCount = 1;
GAME_STATE int LayoutBlitAfter = 0;
GAME_STATE int RevealCount = 0;
GAME_STATE float RevealClock = 0.0f;
GAME_STATE LayoutMeasureFn LayoutMeasure = nullptr;

namespace {

constexpr int kFontSurface = 2;

void SelectInto(plat::Surface* surface) {
  TextFont = plat::CreateFontIndirect(*TextLogFont);
  TextDc = plat::GetDC(surface);
  TextPreviousFont = plat::SelectFont(TextDc, TextFont);
}

// Copies a rectangle from the font surface to the same place on the back surface.
void PutRect(const RectI& r) { engDraw::Put(r.left, r.top, kFontSurface, r.left, r.top, r.right, r.bottom); }

}  // namespace

void LayoutText(int x, int y, int right, int bottom, const char* text, std::uint32_t flags) {
  if (!TextLogFont) return;
  ReleaseFont();
  engDraw::ClearObject(kFontSurface);
  SelectInto(engDraw::ObjectSurface(kFontSurface));
  plat::SetBkMode(TextDc, plat::TRANSPARENT);
  int penX = x, penY = y;
  int lineHeight = layout::StartLayout(x, y, flags);
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  for (int at = 0; at < length;) {
    const layout::Character ch = layout::CharacterAt(text, at, length);
    const int n = ch.length;
    const bool newline = ch.newline;
    const plat::Size cell = layout::Cell(ch, flags, false);
    const int w = cell.cx, h = cell.cy;
    const bool recorded = GlyphCount < kGlyphRectCount;
    // The cell is recorded before the wrap test and taken back if the character moves on; past
    // kGlyphRectCount - 1 cells no more are recorded.
    if (recorded) GlyphRects[GlyphCount++] = {penX, penY, penX + w, penY + h};
    penX += w;
    lineHeight = std::max(lineHeight, h);
    // A character wider than the whole line stays on its own line instead of moving down forever.
    const bool alone = penX - w == x && !newline;
    // A character that crosses right, unless alone on its line, or a newline ends the line without
    // being drawn in place.
    if ((penX > right && !alone) || newline) {
      if (recorded) --GlyphCount;
      // A hanging character that crosses the edge is drawn past it and consumed without a cell;
      // any other crossing character is kept for the next line.
      if (penX > right && layout::IsHanging(ch)) {
        layout::DrawCharacter(penX - w, penY, ch, flags, 1);
        at += n;
      } else if (newline) {
        at += n;
      }
      penX = x;
      penY += lineHeight;
      // lineHeight is never reset, so lines step by the tallest cell so far; layout stops when the
      // next line would reach bottom, as with penY 580, lineHeight 20 and bottom 600.
      if (penY + lineHeight >= bottom) break;
      continue;
    }
    layout::DrawCharacter(penX - w, penY, ch, flags, 1);
    layout::Extend(GlyphRects[0], penX + w, penY + h);
    at += n;
    // A character drawn alone past the edge still ends its line.
    if (penX > right) {
      penX = x;
      penY += lineHeight;
      if (penY + lineHeight >= bottom) break;
    }
  }
  ReleaseFont();
  if (LayoutBlitAfter) PutRect(GlyphRects[0]);
  // The font goes back into the back surface's context so later text calls draw there.
  SelectInto(BackSurface);
  layout::FinishLayout();
}

void LayoutTextNoBlit(int x, int y, int right, int bottom, const char* text, std::uint32_t flags) {
  LayoutBlitAfter = 0;
  LayoutText(x, y, right, bottom, text, flags);
}

int RevealTextStep(float secondsPerChar) {
  // An interval of 0, or a reveal already complete, copies the whole box and marks every cell
  // shown.
  if (secondsPerChar == 0.0f || RevealCount > GlyphCount) {
    PutRect(GlyphRects[0]);
    RevealCount = GlyphCount + 1;
  } else {
    // Otherwise the cells shown so far are copied again on every call.
    for (int i = 1; i < RevealCount && i < kGlyphRectCount; ++i) PutRect(GlyphRects[i]);
  }
  if (RevealCount > GlyphCount) return 1;
  RevealClock += FrameSeconds;
  // The clock restarts at 0 rather than carrying over, so time beyond one interval is dropped.
  if (RevealClock >= secondsPerChar) {
    if (RevealCount <= GlyphCount) ++RevealCount;
    RevealClock = 0.0f;
  }
  return 0;
}
