// The smoothed layout: each line drawn at double size into the font buffer and
// shrunk into the font surface with its edges blended against the back surface.
#include <algorithm>
#include <cstring>

#include "engine/blits.h"
#include "engine/font_list.h"
#include "engine/layout_glyph.h"
#include "engine/layout_text.h"
#include "engine/object_table.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "engine/text.h"

namespace {

// Picture object 2 takes the finished text; object 3 is the double-size buffer each line segment
// is drawn into.
constexpr int kFontSurface = 2;
constexpr int kFontBuffer = 3;

void SelectIntoBuffer(bool transparent) {
  // Each select makes a new font from TextLogFont for the buffer's context; the transparent
  // background mode is set only when asked.
  TextFont = plat::CreateFontIndirect(*TextLogFont);
  TextDc = plat::GetDC(engDraw::ObjectSurface(kFontBuffer));
  TextPreviousFont = plat::SelectFont(TextDc, TextFont);
  if (transparent) plat::SetBkMode(TextDc, plat::TRANSPARENT);
}

// The plain select leaves the font in the back surface's context: move it to the font buffer's.
void MoveFontToBuffer() {
  if (!TextFont) return;
  // The back surface's context gets its previous font back before the font moves.
  plat::SelectFont(TextDc, TextPreviousFont);
  TextDc = plat::GetDC(engDraw::ObjectSurface(kFontBuffer));
  TextPreviousFont = plat::SelectFont(TextDc, TextFont);
}

// x and y place the segment in final pixels; segW and height measure what has been drawn into the
// buffer so far, in double-size pixels.
struct Line {
  int x, y, segW, height;
};

void Flush(const Line& line, int bottom, bool last) {
  ReleaseFont();
  int composeHeight = line.height;
  // When the line's halved height runs past bottom, the composed height is cut by twice the
  // overrun: a 40-high line at y 590 with bottom 600 overruns by 10 and composes 20 buffer rows,
  // 10 final rows.
  if (line.y + line.height / 2 > bottom) composeHeight = line.height - 2 * (line.y + line.height / 2 - bottom);
  layout::Extend(GlyphRects[0], line.x + line.segW / 2, line.y + composeHeight / 2);
  // The source starts at the buffer origin because each segment is drawn from x 0, row 0.
  ComposeSmoothText(line.x, line.y, 0, 0, line.segW, composeHeight);
  // Unless this was the last segment, the buffer is cleared and a font selected again so the next
  // segment starts blank.
  if (!last) engDraw::ClearObject(kFontBuffer);
  SelectIntoBuffer(!last);
}

// A surface can be used when it exists, is not lost and has pixels.
bool Usable(const plat::Surface* s) { return s && !s->lost && s->pixels; }

}  // namespace

void SelectFontKind2x(int kind, int height) {
  // The doubled height makes the buffer's text come out at the asked size once halved.
  SelectFontKind(kind, 2 * height, 0, 0, 0, 0);
  MoveFontToBuffer();
}

void SelectFontFace2x(const char* face, int height) {
  SelectFontFace(face, 2 * height, 0, 0, 0, 0);
  MoveFontToBuffer();
}

void ReleaseFont2x() { ReleaseFont(); }

void LayoutTextSmooth(int x, int y, int right, int bottom, const char* text, std::uint32_t flags) {
  if (!TextLogFont) return;
  // Both objects are cleared and the font moved into the buffer before the first character.
  engDraw::ClearObject(kFontSurface);
  ReleaseFont();
  engDraw::ClearObject(kFontBuffer);
  SelectIntoBuffer(true);
  const int baseHeight = layout::StartLayout(x, y, flags);
  Line line{x, y, 0, baseHeight};
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  for (int at = 0; at < length;) {
    const layout::Character ch = layout::CharacterAt(text, at, length);
    const int n = ch.length;
    const bool newline = ch.newline;
    // Each character goes into the buffer at the segment's current width, row 0, with a 2-pixel
    // shadow base for the double size.
    if (!newline) layout::DrawCharacter(line.segW, 0, ch, flags, 2);
    const plat::Size cell = layout::Cell(ch, flags, true);
    const int w = cell.cx, h = cell.cy;
    const bool recorded = GlyphCount < kGlyphRectCount;
    const int left = line.x + line.segW / 2;
    // The cell is recorded in final pixels: after segW 60 at line.x 100, a 30-wide character
    // covers x 130 to 145.
    if (recorded) GlyphRects[GlyphCount++] = {left, line.y, left + w / 2, line.y + h / 2};
    line.segW += w;
    line.height = std::max(line.height, h);
    const bool atEdge = line.x + line.segW / 2 >= right;
    // The segment grows while its halved width stays left of right, it fits ScreenWidth in buffer
    // pixels and no newline came; otherwise it is flushed.
    if (!atEdge && line.segW < ScreenWidth && !newline) {
      at += n;
      continue;
    }
    // The cell just recorded is taken back before deciding whether the character stays in this
    // segment.
    if (recorded) --GlyphCount;
    // Taken back and laid out again, unless it ends the line, may hang, or is
    // all the segment holds (a character wider than the line still goes).
    const bool keep = newline || (atEdge && layout::IsHanging(ch)) || line.segW == w;
    if (keep) {
      // Only a kept character that is neither a newline nor hanging at the edge gets its cell
      // back; a hanging one is drawn but has no cell.
      if (!newline && recorded && !(atEdge && layout::IsHanging(ch))) ++GlyphCount;
      at += n;
    } else {
      // A character not kept leaves the segment's width; Flush clears the buffer, so it is drawn
      // again at the start of the next segment.
      line.segW -= w;
    }
    Flush(line, bottom, false);
    // The next segment starts where this one ended; a new line starts only when the pending
    // character would reach right or a newline came.
    line.x += line.segW / 2;
    if (line.x + w / 2 >= right || newline) {
      line.x = x;
      // The line advances by half the tallest double-size cell of the segment.
      line.y += line.height / 2;
    }
    line.segW = 0;
    line.height = baseHeight;
    // Layout stops once a line's top reaches bottom.
    if (line.y >= bottom) break;
  }
  // What is left is flushed with last set, so the buffer is not cleared after it.
  if (line.segW != 0) Flush(line, bottom, true);
  // The bounding box is copied from the font surface to the same place on the back surface.
  if (LayoutBlitAfter)
    engDraw::Put(GlyphRects[0].left, GlyphRects[0].top, kFontSurface, GlyphRects[0].left, GlyphRects[0].top,
                 GlyphRects[0].right, GlyphRects[0].bottom);
  layout::FinishLayout();
}

void LayoutTextSmoothNoBlit(int x, int y, int right, int bottom, const char* text, std::uint32_t flags) {
  LayoutBlitAfter = 0;
  LayoutTextSmooth(x, y, right, bottom, text, flags);
}

int ComposeSmoothText(int dstX, int dstY, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  plat::Surface* buffer = engDraw::ObjectSurface(kFontBuffer);
  plat::Surface* font = engDraw::ObjectSurface(kFontSurface);
  if (!Usable(buffer) || !Usable(font) || !Usable(BackSurface)) return 0;
  // Output is half the source block; an odd source side loses its last pixel.
  int w = (srcRight - srcLeft) >> 1, h = (srcBottom - srcTop) >> 1;
  RectI view = ViewRect;
  // No read or write may leave the three surfaces, whatever the view says.
  view.left = std::max(view.left, 0);
  view.top = std::max(view.top, 0);
  view.right = std::min({view.right, font->width, BackSurface->width});
  view.bottom = std::min({view.bottom, font->height, BackSurface->height});
  // The output is first cut at the view's right and bottom.
  if (dstX + w > view.right) w = view.right - dstX;
  if (dstY + h > view.bottom) h = view.bottom - dstY;
  // Cutting on the left moves the source two buffer pixels per final pixel: dstX -3 with view.left
  // 0 starts 6 pixels into the source and makes w 3 smaller.
  if (dstX < view.left) {
    srcLeft += 2 * (view.left - dstX);
    w -= view.left - dstX;
    dstX = view.left;
  }
  if (dstY < view.top) {
    srcTop += 2 * (view.top - dstY);
    h -= view.top - dstY;
    dstY = view.top;
  }
  // A negative source start composes nothing but still reports success.
  if (srcLeft < 0 || srcTop < 0) return 1;
  // The output is also held to what the buffer holds from the source start.
  w = std::min(w, (buffer->width - srcLeft) / 2);
  h = std::min(h, (buffer->height - srcTop) / 2);
  if (w <= 0 || h <= 0) return 1;
  // Each RGB565 channel is read as its top 5 bits at these shifts.
  const int shifts[3] = {RedShift5, GreenShift5, BlueShift5};
  auto at = [](const plat::Surface* s, int x, int y) { return s->pixels[y * s->pitch + x]; };
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const int sx = srcLeft + 2 * i, sy = srcTop + 2 * j;
      int n = 0, sums[3] = {0, 0, 0};
      for (int dy = -1; dy <= 1; ++dy) {
        // Each output pixel looks at the 3x3 block around its even source pixel; neighbours before
        // the block's first row or column are skipped.
        if ((dy < 0 && j == 0) || (dy > 0 && 2 * j >= 2 * h - 1)) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx < 0 && i == 0) || (dx > 0 && 2 * i >= 2 * w - 1)) continue;
          const std::uint16_t p = at(buffer, sx + dx, sy + dy);
          // Pixel value 0 is the buffer's blank and is not counted as text.
          if (p == 0) continue;
          ++n;
          for (int c = 0; c < 3; ++c) sums[c] += (p >> shifts[c]) & 31;
        }
      }
      // An output pixel with no text near it is not written.
      if (n == 0) continue;
      const std::uint16_t back = at(BackSurface, dstX + i, dstY + j);
      // The mean is over eight: a white term, the n text pixels and the back pixel for each of the
      // 8 - n slots left, clamped to 31; text channels of 31 on three pixels over a back of 0 give
      // (31 + 93) >> 3 = 15.
      for (int c = 0; c < 3; ++c) sums[c] += 31;
      for (; n < 8; ++n)
        for (int c = 0; c < 3; ++c) sums[c] += (back >> shifts[c]) & 31;
      std::uint16_t out = 0;
      for (int c = 0; c < 3; ++c) out |= static_cast<std::uint16_t>(std::min(sums[c] >> 3, 31) << shifts[c]);
      font->pixels[(dstY + j) * font->pitch + dstX + i] = out;
    }
  }
  return 1;
}
