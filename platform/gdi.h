// GDI-style drawing on RGB565 surfaces: a device context with pen, brush,
// background and text state, and our own rasteriser. Every operation clips to
// the surface; no coordinate, however large or degenerate, writes outside it.
#pragma once
#include <cstdint>

#include "platform/surface.h"

namespace plat {

// Windows colour value 0x00BBGGRR.
using ColorRef = std::uint32_t;
constexpr ColorRef CLR_INVALID = 0xFFFFFFFFu;
constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// Nearest RGB565 colour, and back (565 channels widened to 0..255).
std::uint16_t ColorRefTo565(ColorRef c);
ColorRef Rgb565ToColorRef(std::uint16_t p);

struct Point {
  std::int32_t x, y;
};
struct Size {
  int cx, cy;
};

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

enum BrushStyle { BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2 };
enum HatchStyle {
  HS_HORIZONTAL = 0,
  HS_VERTICAL = 1,
  HS_FDIAGONAL = 2,
  HS_BDIAGONAL = 3,
  HS_CROSS = 4,
  HS_DIAGCROSS = 5
};

struct Pen {
  int width;  // 0 and 1 both draw one pixel wide
  ColorRef color;
};
struct Brush {
  int style;  // BrushStyle
  ColorRef color;
  int hatch;  // HatchStyle, for BS_HATCHED
};

// The LOGFONTA layout (60 bytes); the face name is a CP932 string.
struct LogFont {
  std::int32_t lfHeight;  // > 0 cell height, < 0 character height, 0 default
  std::int32_t lfWidth;
  std::int32_t lfEscapement;  // tenths of a degree, counter-clockwise
  std::int32_t lfOrientation;
  std::int32_t lfWeight;  // 700 and above bold
  std::uint8_t lfItalic;
  std::uint8_t lfUnderline;
  std::uint8_t lfStrikeOut;
  std::uint8_t lfCharSet;
  std::uint8_t lfOutPrecision;
  std::uint8_t lfClipPrecision;
  std::uint8_t lfQuality;
  std::uint8_t lfPitchAndFamily;
  char lfFaceName[32];
};
constexpr std::uint8_t SHIFTJIS_CHARSET = 128;
constexpr std::uint8_t SYMBOL_CHARSET = 2;
constexpr std::uint8_t ANSI_CHARSET = 0;

// The two standard faces, as CP932 bytes: 標準明朝 (IPAMincho) and 標準ゴシック (IPAGothic).
constexpr const char* kStandardMinchoFace = "\x95\x57\x8F\x80\x96\xBE\x92\xA9";
constexpr const char* kStandardGothicFace = "\x95\x57\x8F\x80\x83\x53\x83\x56\x83\x62\x83\x4E";

struct Font;  // a FreeType face at a size; made by CreateFontIndirect

// Plain data, so engine globals may hold one.
struct Dc {
  Surface* surface;  // null: every operation draws nothing
  Pen pen;
  Brush brush;
  int bkMode;
  ColorRef bkColor;
  ColorRef textColor;
  Point current;  // MoveToEx position
  Font* font;     // null: text draws nothing
};

// A context on `surface` in the default state: black 1-pixel pen, white solid
// brush, opaque white background, black text, no font.
Dc GetDC(Surface* surface);

ColorRef GetPixel(const Dc& dc, int x, int y);  // CLR_INVALID outside the surface
void SetPixel(Dc& dc, int x, int y, ColorRef color);

Pen SelectPen(Dc& dc, Pen pen);  // return the previous one
Brush SelectBrush(Dc& dc, Brush brush);
int SetBkMode(Dc& dc, int mode);
ColorRef SetBkColor(Dc& dc, ColorRef color);
ColorRef SetTextColor(Dc& dc, ColorRef color);

void MoveToEx(Dc& dc, int x, int y);
// Line with the pen from the current position; the end point is not drawn.
void LineTo(Dc& dc, int x, int y);
// Outline with the pen and inside with the brush, covering [left, right) x [top, bottom).
void Rectangle(Dc& dc, int left, int top, int right, int bottom);
// Cubic segments; count must be 3 x segments + 1, otherwise nothing is drawn.
bool PolyBezier(Dc& dc, const Point* points, int count);
// Closed polygon, filled (alternate rule) with the brush and outlined with the pen.
bool Polygon(Dc& dc, const Point* points, int count);
// Flips every bit of the pixels of [left, right) x [top, bottom).
void InvertRect(Dc& dc, int left, int top, int right, int bottom);
// Copy with nearest-neighbour scaling; a negative size mirrors.
void StretchBlt(Dc& dst, int x, int y, int w, int h, const Dc& src, int sx, int sy, int sw, int sh);

// Fonts and text (FreeType, monochrome glyphs).
Font* CreateFontIndirect(const LogFont& lf);
void DeleteFont(Font* font);
Font* SelectFont(Dc& dc, Font* font);  // returns the previous font
// Draws CP932 bytes with the top-left of the text cell at (x, y).
void TextOutA(Dc& dc, int x, int y, const char* text, int length);
Size GetTextExtentPoint32A(Dc& dc, const char* text, int length);
// Cell height of the selected font (0 without one).
int FontCellHeight(const Dc& dc);

// Installed faces (fontconfig's families) with the two standard faces first.
struct FontFace {
  char name[36];  // CP932
  std::uint8_t charSet;
};
// Calls `proc` for every face until it returns 0.
using FontEnumProc = int (*)(const FontFace& face, void* user);
void EnumFonts(FontEnumProc proc, void* user);
// Starts fontconfig's first reading on a thread, once a run, so that the
// first font call does not pay for it; the font calls wait for it.
void PrepareFonts();

bool IsCp932LeadByte(unsigned char c);
// CP932 text: the length in bytes of the character starting at `text`
// (1 or 2; a lead byte with no trail byte counts as 1).
int Cp932CharLength(const char* text, int remaining);
// Cuts a CP932 string to at most maxBytes without splitting a character.
void CutCp932(char* text, int maxBytes);

}  // namespace plat
