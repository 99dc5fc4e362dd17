// Fonts at a size and TextOut: monochrome FreeType glyphs on a device context.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/font/font_internal.h"
#include "platform/gdi.h"
#include "platform/gdi/raster.h"

namespace plat {

struct Font {
  FT_Face face;
  FT_Size size;
  int ascent;
  int descent;
  int cell;
  bool bold, italic, underline;
  double angle;  // radians, counter-clockwise
};

namespace {

// Far beyond any text the game draws; keeps glyph bitmaps small.
constexpr int kMaxHeight = 1024;
constexpr int kDefaultHeight = 16;

struct Glyph {
  char32_t code;
  int advance;  // whole pixels, as GDI places characters
};

std::vector<Glyph> Layout(Font& f, const char* text, int length, int& width) {
  std::vector<Glyph> glyphs;
  width = 0;
  FT_Activate_Size(f.size);
  FT_Set_Transform(f.face, nullptr, nullptr);
  for (int i = 0; i < length;) {
    int n = Cp932CharLength(text + i, length - i);
    char32_t code = font::DecodeCp932(text + i, n);
    i += n;
    FT_Fixed advance = 0;
    FT_Get_Advance(f.face, FT_Get_Char_Index(f.face, code), FT_LOAD_TARGET_MONO, &advance);
    int px = static_cast<int>((advance + 0x8000) >> 16) + (f.bold ? 1 : 0);
    glyphs.push_back(Glyph{code, px});
    width += px;
  }
  return glyphs;
}

void DrawBitmap(Surface& s, const FT_Bitmap& bm, long long left, long long top, std::uint16_t color) {
  for (unsigned row = 0; row < bm.rows; ++row) {
    long long y = top + row;
    if (y < 0 || y >= s.height) continue;
    const unsigned char* line = bm.buffer + static_cast<long>(row) * bm.pitch;
    for (unsigned col = 0; col < bm.width; ++col) {
      long long x = left + col;
      if (x < 0 || x >= s.width) continue;
      bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (line[col >> 3] >> (7 - (col & 7))) & 1 : line[col] >= 128;
      if (on) s.pixels[static_cast<size_t>(y) * s.pitch + static_cast<size_t>(x)] = color;
    }
  }
}

// A band along the baseline direction: `from` and `to` are distances below the
// top of the cell, `length` the text width.
void FillBand(Surface& s, double x, double y, double c, double sn, double length, double from, double to,
              const gdi::Paint& paint) {
  double ax = x + from * sn, ay = y + from * c, bx = x + to * sn, by = y + to * c;
  const double xs[4] = {ax, ax + length * c, bx + length * c, bx};
  const double ys[4] = {ay, ay - length * sn, by - length * sn, by};
  gdi::FillPolygon(s, xs, ys, 4, paint);
}

}  // namespace

Font* CreateFontIndirect(const LogFont& lf) {
  char name[sizeof(lf.lfFaceName) + 1];
  std::memcpy(name, lf.lfFaceName, sizeof(lf.lfFaceName));
  name[sizeof(lf.lfFaceName)] = 0;
  FT_Face face = font::FaceFor(name, lf.lfCharSet);
  FT_Size size = nullptr;
  if (!face || FT_New_Size(face, &size) != 0) return nullptr;
  FT_Activate_Size(size);
  FT_Size_RequestRec request{};
  long height = lf.lfHeight == 0 ? kDefaultHeight : std::min(std::labs(static_cast<long>(lf.lfHeight)), long{kMaxHeight});
  // A positive height is the whole cell, a negative one the character alone.
  request.type = lf.lfHeight >= 0 ? FT_SIZE_REQUEST_TYPE_CELL : FT_SIZE_REQUEST_TYPE_NOMINAL;
  request.height = height * 64;
  if (FT_Request_Size(face, &request) != 0) {
    FT_Done_Size(size);
    return nullptr;
  }
  Font* f = new Font{};
  f->face = face;
  f->size = size;
  f->descent = static_cast<int>((-size->metrics.descender + 32) >> 6);
  f->ascent = static_cast<int>((size->metrics.ascender + 32) >> 6);
  f->cell = lf.lfHeight >= 0 ? static_cast<int>(height) : f->ascent + f->descent;
  f->ascent = f->cell - f->descent;
  f->bold = lf.lfWeight >= 600;
  f->italic = lf.lfItalic != 0;
  f->underline = lf.lfUnderline != 0;
  f->angle = (lf.lfEscapement % 3600) * 3.14159265358979323846 / 1800.0;
  return f;
}

void DeleteFont(Font* font) {
  if (!font) return;
  FT_Done_Size(font->size);
  delete font;
}

Font* SelectFont(Dc& dc, Font* font) { return std::exchange(dc.font, font); }

int FontCellHeight(const Dc& dc) { return dc.font ? dc.font->cell : 0; }

Size GetTextExtentPoint32A(Dc& dc, const char* text, int length) {
  if (!dc.font || !text || length <= 0) return Size{0, FontCellHeight(dc)};
  int width = 0;
  Layout(*dc.font, text, length, width);
  return Size{width, dc.font->cell};
}

void TextOutA(Dc& dc, int x, int y, const char* text, int length) {
  if (!dc.surface || !dc.font || !text || length <= 0) return;
  Font& f = *dc.font;
  Surface& s = *dc.surface;
  int width = 0;
  std::vector<Glyph> glyphs = Layout(f, text, length, width);
  double c = std::cos(f.angle), sn = std::sin(f.angle);
  if (dc.bkMode == OPAQUE) FillBand(s, x, y, c, sn, width, 0, f.cell, gdi::SolidPaint(dc.bkColor));

  bool turned = f.angle != 0 || f.italic;
  FT_Matrix m{};
  if (turned) {
    // Rotation after a slant of 0.2 for italics (FreeType's y axis points up).
    double slant = f.italic ? 0.2 : 0;
    m.xx = static_cast<FT_Fixed>(c * 65536);
    m.xy = static_cast<FT_Fixed>((slant * c - sn) * 65536);
    m.yx = static_cast<FT_Fixed>(sn * 65536);
    m.yy = static_cast<FT_Fixed>((slant * sn + c) * 65536);
  }
  FT_Set_Transform(f.face, turned ? &m : nullptr, nullptr);
  std::uint16_t color = ColorRefTo565(dc.textColor);
  double baseX = x + f.ascent * sn, baseY = y + f.ascent * c;
  double along = 0;
  for (const Glyph& g : glyphs) {
    FT_GlyphSlot slot = f.face->glyph;
    if (FT_Load_Glyph(f.face, FT_Get_Char_Index(f.face, g.code), FT_LOAD_TARGET_MONO | (turned ? FT_LOAD_NO_BITMAP : 0)) == 0) {
      if (f.bold) FT_GlyphSlot_Embolden(slot);
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0) {
        long long penX = gdi::ClampCoord(std::floor(baseX + along * c + 0.5));
        long long penY = gdi::ClampCoord(std::floor(baseY - along * sn + 0.5));
        DrawBitmap(s, slot->bitmap, penX + slot->bitmap_left, penY - slot->bitmap_top, color);
      }
    }
    along += g.advance;
  }
  FT_Set_Transform(f.face, nullptr, nullptr);
  if (f.underline) {
    double below = f.ascent + std::max(1, f.descent / 2);
    FillBand(s, x, y, c, sn, width, below, below + std::max(1, f.cell / 20), gdi::SolidPaint(dc.textColor));
  }
}

}  // namespace plat
