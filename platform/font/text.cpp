// Fonts at a size and TextOut: monochrome FreeType glyphs on a device context.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/font/font_internal.h"
#include "platform/gdi.h"
#include "platform/gdi/raster.h"

namespace plat {

// A font selected into a Dc. The face is shared through FaceFor's list, while the size object
// belongs to this Font alone. After CreateFontIndirect, ascent plus descent always equals cell.
// Escapement and angle hold the same lfEscapement: the integer keys the glyph cache and the
// radians drive drawing.
struct Font {
  FT_Face face;
  FT_Size size;
  long request;  // the size asked of FreeType (26.6), negative for a character height
  int ascent;
  int descent;
  // Pixel height of the text cell: the requested height for lfHeight ≥ 0, otherwise the rounded
  // ascent plus descent.
  int cell;
  bool bold, italic, underline;
  int escapement;
  double angle;  // radians, counter-clockwise
};

namespace {

// Far beyond any text the game draws; keeps glyph bitmaps small.
constexpr int kMaxHeight = 1024;
// Used when lfHeight is 0.
constexpr int kDefaultHeight = 16;
// Captions are redrawn every frame; rendered glyphs are kept up to this many.
constexpr std::size_t kMaxCachedGlyphs = 8192;

// Every Font field that changes a glyph's bitmap is part of the key. Underline is drawn separately
// and angle follows from escapement, so neither is needed. Two Fonts with the same face, request
// and style share entries.
struct GlyphKey {
  FT_Face face;
  long request;
  int escapement;
  bool bold, italic;
  char32_t code;
  bool operator==(const GlyphKey& o) const {
    return face == o.face && request == o.request && escapement == o.escapement && bold == o.bold &&
           italic == o.italic && code == o.code;
  }
};
struct GlyphKeyHash {
  std::size_t operator()(const GlyphKey& k) const {
    // Folds the fields in by multiply-and-xor. Bold and italic pack into one value from 0 to 3,
    // with bold worth 2 and italic 1.
    std::size_t h = std::hash<const void*>()(k.face);
    for (long v : {k.request, static_cast<long>(k.escapement), static_cast<long>(k.bold * 2 + k.italic),
                   static_cast<long>(k.code)})
      h = h * 1000003u ^ std::hash<long>()(v);
    return h;
  }
};
struct GlyphImage {
  int advance;                   // whole pixels, as GDI places characters
  int left, top, width, rows;    // bitmap placement from the pen position (y up)
  std::vector<std::uint8_t> on;  // width x rows, 1 where the glyph is drawn
};
// Shared by all Fonts and keyed by face pointer. Faces stay open to the end of the run, so keys
// never dangle.
std::unordered_map<GlyphKey, GlyphImage, GlyphKeyHash> glyphCache;

// The advance is measured untransformed, so it always runs along the baseline in whole pixels. It
// is 16.16 fixed point rounded with 0x8000, so 0x000A8000 (10.5) gives 11, and bold adds one pixel
// for the emboldening. A code with no glyph maps to index 0.
GlyphImage Render(Font& f, char32_t code) {
  GlyphImage image{};
  FT_UInt index = FT_Get_Char_Index(f.face, code);
  // Several Fonts may share one face, so this Font's size is activated first and any leftover
  // transform is cleared.
  FT_Activate_Size(f.size);
  FT_Set_Transform(f.face, nullptr, nullptr);
  FT_Fixed advance = 0;
  FT_Get_Advance(f.face, index, FT_LOAD_TARGET_MONO, &advance);
  image.advance = static_cast<int>((advance + 0x8000) >> 16) + (f.bold ? 1 : 0);

  bool turned = f.angle != 0 || f.italic;
  if (turned) {
    // Rotation after a slant of 0.2 for italics (FreeType's y axis points up).
    double c = std::cos(f.angle), sn = std::sin(f.angle), slant = f.italic ? 0.2 : 0;
    // Rotation times shear: the x axis maps to (c, sn) and the y axis to (slant·c − sn, slant·sn +
    // c), in 16.16 fixed point.
    FT_Matrix m{static_cast<FT_Fixed>(c * 65536), static_cast<FT_Fixed>((slant * c - sn) * 65536),
                static_cast<FT_Fixed>(sn * 65536), static_cast<FT_Fixed>((slant * sn + c) * 65536)};
    FT_Set_Transform(f.face, &m, nullptr);
  }
  FT_GlyphSlot slot = f.face->glyph;
  // Embedded bitmaps cannot be rotated or slanted, so outlines are forced when a transform is set.
  bool ok = FT_Load_Glyph(f.face, index, FT_LOAD_TARGET_MONO | (turned ? FT_LOAD_NO_BITMAP : 0)) == 0;
  if (ok && f.bold) FT_GlyphSlot_Embolden(slot);
  // On failure the image keeps zero size, and only the advance has any effect.
  if (ok && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0) {
    const FT_Bitmap& bm = slot->bitmap;
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    image.width = static_cast<int>(bm.width);
    image.rows = static_cast<int>(bm.rows);
    image.on.resize(static_cast<std::size_t>(bm.width) * bm.rows);
    // Mono bitmaps pack eight pixels per byte, most significant bit first: column 10 reads byte 1,
    // bit 5. Any other pixel mode is thresholded at half.
    for (unsigned row = 0; row < bm.rows; ++row) {
      const unsigned char* line = bm.buffer + static_cast<long>(row) * bm.pitch;
      for (unsigned col = 0; col < bm.width; ++col)
        image.on[row * bm.width + col] =
            bm.pixel_mode == FT_PIXEL_MODE_MONO ? (line[col >> 3] >> (7 - (col & 7))) & 1 : line[col] >= 128;
    }
  }
  // The face is shared, so no rotation is left on it for another Font.
  FT_Set_Transform(f.face, nullptr, nullptr);
  return image;
}

// Returns a reference into glyphCache. Rehashing does not invalidate it; only the clear in Layout
// does.
const GlyphImage& Glyph(Font& f, char32_t code) {
  GlyphKey key{f.face, f.request, f.escapement, f.bold, f.italic, code};
  auto found = glyphCache.find(key);
  if (found != glyphCache.end()) return found->second;
  return glyphCache.emplace(key, Render(f, code)).first->second;
}

// The glyphs of CP932 text; `width` receives the sum of their advances.
std::vector<const GlyphImage*> Layout(Font& f, const char* text, int length, int& width) {
  std::vector<const GlyphImage*> glyphs;
  width = 0;
  // Emptied only here: the glyphs of one text stay valid while it is drawn.
  if (glyphCache.size() + static_cast<std::size_t>(length) > kMaxCachedGlyphs) glyphCache.clear();
  // Steps one CP932 character at a time. A lone lead byte at the end counts as one byte, so i
  // always advances. The cache check above leaves room for every character, so the pointers
  // collected stay valid through this call and until the next Layout.
  for (int i = 0; i < length;) {
    int n = Cp932CharLength(text + i, length - i);
    const GlyphImage& g = Glyph(f, font::DecodeCp932(text + i, n));
    i += n;
    glyphs.push_back(&g);
    width += g.advance;
  }
  return glyphs;
}

// Only set pixels are written, each clipped to the surface. The coordinates are long long so a
// clamped pen plus a bitmap offset cannot overflow.
void DrawGlyph(Surface& s, const GlyphImage& g, long long left, long long top, std::uint16_t color) {
  for (int row = 0; row < g.rows; ++row) {
    long long y = top + row;
    if (y < 0 || y >= s.height) continue;
    for (int col = 0; col < g.width; ++col) {
      long long x = left + col;
      if (x >= 0 && x < s.width && g.on[static_cast<std::size_t>(row) * g.width + col])
        s.pixels[static_cast<size_t>(y) * s.pitch + static_cast<size_t>(x)] = color;
    }
  }
}

// A band along the baseline direction: `from` and `to` are distances below the
// top of the cell, `length` the text width.
void FillBand(Surface& s, double x, double y, double c, double sn, double length, double from, double to,
              const gdi::Paint& paint) {
  // On screen the baseline runs along (c, −sn), and (sn, c) points down into the cell. At angle 0
  // the corners are (x, y+from), (x+length, y+from), (x+length, y+to), (x, y+to).
  double ax = x + from * sn, ay = y + from * c, bx = x + to * sn, by = y + to * c;
  const double xs[4] = {ax, ax + length * c, bx + length * c, bx};
  const double ys[4] = {ay, ay - length * sn, by - length * sn, by};
  gdi::FillPolygon(s, xs, ys, 4, paint);
}

}  // namespace

Font* CreateFontIndirect(const LogFont& lf) {
  // The name is copied and terminated because lfFaceName may fill all 32 bytes with no null.
  char name[sizeof(lf.lfFaceName) + 1];
  std::memcpy(name, lf.lfFaceName, sizeof(lf.lfFaceName));
  name[sizeof(lf.lfFaceName)] = 0;
  FT_Face face = font::FaceFor(name, lf.lfCharSet);
  FT_Size size = nullptr;
  // Null when no face is found or FreeType refuses the size. The size made here is freed by
  // DeleteFont or by the failure path below.
  if (!face || FT_New_Size(face, &size) != 0) return nullptr;
  FT_Activate_Size(size);
  FT_Size_RequestRec request{};
  // The magnitude is capped, so lfHeight −2000 requests 1024 pixels.
  long height =
      lf.lfHeight == 0 ? kDefaultHeight : std::min(std::labs(static_cast<long>(lf.lfHeight)), long{kMaxHeight});
  // A positive height is the whole cell, a negative one the character alone.
  request.type = lf.lfHeight >= 0 ? FT_SIZE_REQUEST_TYPE_CELL : FT_SIZE_REQUEST_TYPE_NOMINAL;
  // 26.6 fixed point: 16 pixels becomes 1024.
  request.height = height * 64;
  if (FT_Request_Size(face, &request) != 0) {
    FT_Done_Size(size);
    return nullptr;
  }
  Font* f = new Font{};
  f->face = face;
  f->size = size;
  // The 26.6 metrics are rounded to whole pixels, and the descender is negative so it is negated:
  // −200 (−3.125 px) becomes (200+32)>>6 = 3.
  f->descent = static_cast<int>((-size->metrics.descender + 32) >> 6);
  f->ascent = static_cast<int>((size->metrics.ascender + 32) >> 6);
  f->cell = lf.lfHeight >= 0 ? static_cast<int>(height) : f->ascent + f->descent;
  // Recomputing the ascent puts the baseline inside the cell: cell 16 and descent 3 give ascent
  // 13.
  f->ascent = f->cell - f->descent;
  f->bold = lf.lfWeight >= 600;
  f->italic = lf.lfItalic != 0;
  f->underline = lf.lfUnderline != 0;
  // The sign keeps a cell request and a nominal request of equal size apart in the glyph cache.
  f->request = lf.lfHeight >= 0 ? request.height : -request.height;
  // The remainder keeps its sign, so −900 stays a clockwise quarter turn and 900 becomes π/2.
  f->escapement = lf.lfEscapement % 3600;
  f->angle = (lf.lfEscapement % 3600) * 3.14159265358979323846 / 1800.0;
  return f;
}

void DeleteFont(Font* font) {
  if (!font) return;
  // Only the size is freed; the face stays open for other Fonts.
  FT_Done_Size(font->size);
  delete font;
}

// No ownership moves: the caller still deletes both fonts.
Font* SelectFont(Dc& dc, Font* font) { return std::exchange(dc.font, font); }

int FontCellHeight(const Dc& dc) { return dc.font ? dc.font->cell : 0; }

Size GetTextExtentPoint32A(Dc& dc, const char* text, int length) {
  if (!dc.font || !text || length <= 0) return Size{0, FontCellHeight(dc)};
  int width = 0;
  // Measuring renders and caches the glyphs, since the width is the sum of their advances.
  Layout(*dc.font, text, length, width);
  return Size{width, dc.font->cell};
}

void TextOutA(Dc& dc, int x, int y, const char* text, int length) {
  if (!dc.surface || !dc.font || !text || length <= 0) return;
  Font& f = *dc.font;
  Surface& s = *dc.surface;
  int width = 0;
  std::vector<const GlyphImage*> glyphs = Layout(f, text, length, width);
  double c = std::cos(f.angle), sn = std::sin(f.angle);
  // The background covers the whole cell band, as wide as the advances.
  if (dc.bkMode == OPAQUE) FillBand(s, x, y, c, sn, width, 0, f.cell, gdi::SolidPaint(dc.bkColor));
  std::uint16_t color = ColorRefTo565(dc.textColor);
  // The baseline origin lies one ascent down from the cell's top-left, perpendicular to the
  // baseline.
  double baseX = x + f.ascent * sn, baseY = y + f.ascent * c;
  double along = 0;
  for (const GlyphImage* g : glyphs) {
    // Each pen position is rounded from the exact distance along the baseline, so rounding does
    // not accumulate along rotated text.
    long long penX = gdi::ClampCoord(std::floor(baseX + along * c + 0.5));
    long long penY = gdi::ClampCoord(std::floor(baseY - along * sn + 0.5));
    // Bitmap tops are measured upward from the pen, hence the subtraction on a y-down surface.
    DrawGlyph(s, *g, penX + g->left, penY - g->top, color);
    along += g->advance;
  }
  if (f.underline) {
    // With cell 16 and descent 3, the underline runs from 14 to 15 below the cell top: half the
    // descent below the baseline, and cell/20 thick, each at least 1.
    double below = f.ascent + std::max(1, f.descent / 2);
    FillBand(s, x, y, c, sn, width, below, below + std::max(1, f.cell / 20), gdi::SolidPaint(dc.textColor));
  }
}

}  // namespace plat
