// Text the engine lays out itself, character by character, into the font
// surface (picture object 2): line breaks at a right edge with punctuation
// allowed to hang past it, a smoothed double-size variant drawn through the
// font buffer (object 3), and a typewriter reveal of the laid-out cells.
#pragma once
#include <cstdint>

#include "engine/rect.h"
#include "platform/gdi.h"

constexpr int kGlyphRectCount = 3200;
constexpr int kKinsokuCount = 15;

// Characters (CP932) that may hang past the right edge instead of starting the next line.
constexpr const char* KinsokuTable[kKinsokuCount] = {"\x81\x41", "\x81\x42", "\x81\x43", "\x81\x44", "\x81\x45",
                                                     "\x81\x63", "\x81\x64", "\x81\x68", "\x81\x66", "\x81\x69",
                                                     "\x81\x76", ",",        ".",        "\x81\x40", " "};

// Layout flags: bits 0-7 extra line spacing; shadow in TextBackColor; thicken
// one pixel right; thicken one pixel down.
constexpr std::uint32_t kLayoutShadow = 0x100;
constexpr std::uint32_t kLayoutThickRight = 0x200;
constexpr std::uint32_t kLayoutThickDown = 0x400;

// Entry 0: the bounding box of the last layout; 1 to GlyphCount-1: each drawn character's cell.
extern RectI GlyphRects[kGlyphRectCount];
extern int GlyphCount;
extern int LayoutBlitAfter;  // copy the result onto the back surface (cleared for one call by the NoBlit forms)
extern int RevealCount;      // characters 1 to RevealCount-1 are shown
extern float RevealClock;

// Measures one character in TextDc; tests put fixed metrics here (null: the font's own).
using LayoutMeasureFn = plat::Size (*)(plat::Dc& dc, const char* text, int length);
extern LayoutMeasureFn LayoutMeasure;

void LayoutText(int x, int y, int right, int bottom, const char* text, std::uint32_t flags);
void LayoutTextNoBlit(int x, int y, int right, int bottom, const char* text, std::uint32_t flags);

// Fonts at twice the height, selected into the font buffer.
void SelectFontKind2x(int kind, int height);
void SelectFontFace2x(const char* face, int height);
void ReleaseFont2x();
void LayoutTextSmooth(int x, int y, int right, int bottom, const char* text, std::uint32_t flags);
void LayoutTextSmoothNoBlit(int x, int y, int right, int bottom, const char* text, std::uint32_t flags);
// Shrinks a double-size block of the font buffer into the font surface,
// blending its edges with the back surface; 0 when a surface is missing.
int ComposeSmoothText(int dstX, int dstY, int srcLeft, int srcTop, int srcRight, int srcBottom);

// Shows the laid-out text one more character per interval; 1 once all is shown.
int RevealTextStep(float secondsPerChar);

// Wrapped text in TextDc (between a select and a release): alignment 0 left,
// 1 centred, 2 right, anything else draws nothing.
void DrawTextBox(int left, int top, int right, int bottom, const char* text, int alignment);
// The height the wrapped text takes; draws nothing.
int MeasureTextBox(int left, int top, int right, int bottom, const char* text);
