// Plain text on the back surface: select a font, set colours, write, release.
#pragma once
#include "platform/gdi.h"

extern plat::Font* TextFont;
extern plat::Font* TextPreviousFont;
extern plat::Dc TextDc;
extern int TextFontHeight;
extern plat::ColorRef TextColor;
extern plat::ColorRef TextBackColor;

constexpr int kFontMincho = 0;
constexpr int kFontGothic = 1;

// kind 0 standard Mincho, 1 standard Gothic, other: the face set before;
// weight 0 normal, 1 bold; angle in degrees counter-clockwise.
void SelectFontKind(int kind, int height, int angle, int weight, int italic, int underline);
// Face by its CP932 name; longer than 31 bytes is cut.
void SelectFontFace(const char* face, int height, int angle, int weight, int italic, int underline);
void ReleaseFont();
void SetTextColors(plat::ColorRef text, plat::ColorRef background, int transparent);
// Text (CP932) with the top-left of its cell at (x, y).
void TextOutAt(int x, int y, const char* text);
