// Word-wrapped text in a rectangle, as DrawText with DT_WORDBREAK: lines break
// after spaces and around double-byte characters; a word longer than the line
// is cut where it overflows. DT_NOPREFIX: '&' is an ordinary character. Lines
// starting at or below the bottom are not drawn (glyphs are not cut).
#include <cstring>

#include "engine/layout_glyph.h"
#include "engine/layout_text.h"
#include "engine/text.h"

namespace {

// Bytes of the next line from `text` (at least one character) and where the following one starts.
int TakeLine(const char* text, int length, int width, int* next) {
  int end = 0, lastBreak = -1, breakResume = -1;
  while (end < length && text[end] != '\n') {
    const int n = layout::CharacterAt(text, end, length).length;
    if (end > 0 && layout::Measure(text, end + n).cx > width) break;
    const bool wide = n == 2;
    if (wide && end > 0) lastBreak = breakResume = end;  // before a double-byte character
    end += n;
    if (text[end - n] == ' ' || wide) lastBreak = breakResume = end;
  }
  if (end >= length || text[end] == '\n') {
    *next = end < length ? end + 1 : end;
    return end;
  }
  int cut = lastBreak > 0 ? lastBreak : end;
  *next = lastBreak > 0 ? breakResume : end;
  while (*next < length && text[*next] == ' ') ++*next;  // spaces at a break vanish
  while (cut > 0 && text[cut - 1] == ' ') --cut;
  return cut;
}

// Lays the text out line by line; draws the lines that start above the bottom
// when alignment is 0 to 2. Returns the height.
int WrapText(int left, int top, int right, int bottom, const char* text, int alignment) {
  if (!text) return 0;
  const int length = static_cast<int>(std::strlen(text));
  const int lineHeight = plat::FontCellHeight(TextDc);
  const int width = right - left;
  int y = top, at = 0;
  while (at < length) {
    int next = at;
    const int bytes = TakeLine(text + at, length - at, width, &next);
    if (alignment >= 0 && alignment <= 2 && y < bottom) {
      const int w = layout::Measure(text + at, bytes).cx;
      const int x = alignment == 0 ? left : alignment == 1 ? left + (width - w) / 2 : right - w;
      plat::TextOutA(TextDc, x, y, text + at, bytes);
    }
    y += lineHeight;
    at += next;
  }
  return y - top;
}

}  // namespace

void DrawTextBox(int left, int top, int right, int bottom, const char* text, int alignment) {
  if (alignment < 0 || alignment > 2) return;
  WrapText(left, top, right, bottom, text, alignment);
}

int MeasureTextBox(int left, int top, int right, int bottom, const char* text) {
  return WrapText(left, top, right, bottom, text, -1);
}
