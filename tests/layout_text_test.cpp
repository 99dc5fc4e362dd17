/*
 * Tests the text layout routines with a fake measure that makes each byte 10 pixels wide and 16
 * high. It checks the glyph rectangles left in GlyphRects, the ink on the font surface (object
 * surface 2) and the back surface, the reveal stepping, the double-size smooth path through object
 * surface 3, and the wrapped text boxes. Each test first runs PixelTest's setup, then installs the
 * measure, a 16-pixel gothic font and white text on a blue shadow. Teardown releases the font
 * before the pixel fixture is torn down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/font_list.h"
#include "engine/frame_pacer.h"
#include "engine/layout_text.h"
#include "engine/text.h"
#include "tests/pixel_fixture.h"

// Found by argument lookup for RectI, which lives in the global namespace.
static bool operator==(const RectI& a, const RectI& b) {
  // EXPECT_EQ needs this to compare single rectangles and vectors of them.
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
// Lets failed comparisons print a rectangle as its four edges.
static std::ostream& operator<<(std::ostream& o, const RectI& r) {
  return o << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

namespace {

// Fixed metrics: every byte 10 pixels wide, every character 16 high.
plat::Size FakeMeasure(plat::Dc&, const char*, int length) { return plat::Size{10 * length, 16}; }

// Two bytes, so FakeMeasure makes it 20 pixels wide: it reaches from 50 to 70 when it follows five
// letters.
const char kComma[] = "\x81\x41";  // 、

class LayoutTextTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    // The reveal and no-blit tests later check that this flag is still 1, so it must start at 1.
    ASSERT_EQ(LayoutBlitAfter, 1);
    // Replaces the real measure so that every cell's width and height can be worked out from the
    // byte count.
    LayoutMeasure = FakeMeasure;
    SelectFontKind(kFontGothic, 16, 0, 0, 0, 0);
    SetTextColors(0xFFFFFF, 0x0000FF, 1);
  }
  void TearDown() override {
    ReleaseFont();
    PixelTest::TearDown();
  }
  // Entry 0 holds the whole block's bounds, and the cells run from 1 to GlyphCount - 1. For "ABC",
  // GlyphCount is 4 and this returns three rectangles.
  static std::vector<RectI> Cells() { return {GlyphRects + 1, GlyphRects + GlyphCount}; }
  // Whether any pixel of the rectangle is not 0.
  static bool Inked(const plat::Surface* s, int left, int top, int right, int bottom) {
    // The rectangle is half-open, and pitch counts pixels rather than bytes.
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (s->pixels[y * s->pitch + x] != 0) return true;
    return false;
  }
  static const plat::Surface* FontSurface() { return engDraw::ObjectSurface(2); }
};

TEST_F(LayoutTextTest, PunctuationHangsWhereALetterMovesDown) {
  // Width 50 holds exactly A to E. The comma that would overflow is drawn from 50 to 70 instead of
  // wrapping, so F opens the second line at (0, 16).
  LayoutText(0, 0, 50, 600, (std::string("ABCDE") + kComma + "FG").c_str(), 0);
  std::vector<RectI> hung = Cells();
  ASSERT_EQ(hung.size(), 7u);  // the hanging comma is drawn but has no cell
  EXPECT_EQ(hung[4], (RectI{40, 0, 50, 16}));
  EXPECT_EQ(hung[5], (RectI{0, 16, 10, 32}));
  EXPECT_EQ(GlyphRects[0], (RectI{0, 0, 60, 32}));
  EXPECT_TRUE(Inked(FontSurface(), 50, 0, 70, 16));

  // A letter in the comma's place wraps, which gives eight cells and no ink past the right edge.
  LayoutText(0, 0, 50, 600, "ABCDEXFG", 0);
  std::vector<RectI> moved = Cells();
  ASSERT_EQ(moved.size(), 8u);
  EXPECT_EQ(moved[5], (RectI{0, 16, 10, 32}));
  EXPECT_FALSE(Inked(FontSurface(), 50, 0, 70, 16));
  // The result is copied onto the back surface.
  EXPECT_TRUE(Inked(BackSurface, 0, 16, 10, 32));
}

TEST_F(LayoutTextTest, LineEndsAndBottom) {
  struct Case {
    const char* what;
    int right, bottom;
    const char* text;
    std::uint32_t flags;
    std::vector<RectI> cells;
  };
  // Traced: with right 20 and bottom 40, a third line at 32..48 would pass 40, so only two lines
  // are kept. Flags 0x300 grow each cell to 12 x 17. Flag 4 puts the second line at 20 instead of
  // 16. A trailing lead byte is measured alone as 10 wide, and a lead and trail pair makes one
  // 20-wide cell.
  const Case cases[] = {
      {"two newlines leave an empty line", 100, 600, "AB\n\nC", 0, {{0, 0, 10, 16}, {10, 0, 20, 16}, {0, 32, 10, 48}}},
      {"stops before a line reaching the bottom",
       20,
       40,
       "ABCDEF",
       0,
       {{0, 0, 10, 16}, {10, 0, 20, 16}, {0, 16, 10, 32}, {10, 16, 20, 32}}},
      {"the first line is drawn even when it does not fit", 100, 5, "AB", 0, {{0, 0, 10, 16}, {10, 0, 20, 16}}},
      {"shadow and thickening widen the cell", 100, 600, "AB", 0x300, {{0, 0, 12, 17}, {12, 0, 24, 17}}},
      {"extra spacing", 10, 600, "AB", 4, {{0, 0, 10, 16}, {0, 20, 10, 36}}},
      {"a glyph wider than the line still goes", 5, 600, "ABC", 0, {{0, 0, 10, 16}, {0, 16, 10, 32}, {0, 32, 10, 48}}},
      {"a lead byte at the end is one byte", 100, 600, "A\x82", 0, {{0, 0, 10, 16}, {10, 0, 20, 16}}},
      {"double-byte characters are one cell",
       100,
       600,
       "\x82\xA0"
       "A",
       0,
       {{0, 0, 20, 16}, {20, 0, 30, 16}}},
  };
  for (const Case& c : cases) {
    LayoutText(0, 0, c.right, c.bottom, c.text, c.flags);
    EXPECT_EQ(Cells(), c.cells) << c.what;
  }
}

TEST_F(LayoutTextTest, BlackTextIsLiftedOffTheColourKey) {
  SetTextColors(0x000000, 0x000000, 1);
  // Black text on a black shadow would produce 0, a pixel that Inked treats as empty, so every
  // drawn pixel must come out as 0x101010 in 565 form instead.
  LayoutTextNoBlit(0, 0, 100, 600, "W", 0x100);
  const std::uint16_t lifted = plat::ColorRefTo565(0x101010);
  int inked = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      std::uint16_t p = FontSurface()->pixels[y * FontSurface()->pitch + x];
      if (p == 0) continue;
      EXPECT_EQ(p, lifted);
      ++inked;
    }
  EXPECT_GT(inked, 0);
  // The no-blit variant leaves the back surface blank and the blit flag unchanged.
  EXPECT_FALSE(Inked(BackSurface, 0, 0, 100, 100));
  EXPECT_EQ(LayoutBlitAfter, 1);
}

TEST_F(LayoutTextTest, RevealShowsOneMoreCharacterPerInterval) {
  LayoutTextNoBlit(0, 0, 100, 600, "ABC", 0);
  ASSERT_EQ(GlyphCount, 4);
  FrameSeconds = 0.1f;
  // At 0.1 seconds per step against an interval of 0.1, the first step shows nothing. Each later
  // step inks one more 10-pixel cell, and the call returns 1 only from the sixth step, two steps
  // after the last character appears.
  const int results[] = {0, 0, 0, 0, 0, 1, 1};
  const int shown[] = {0, 0, 1, 2, 3, 3, 3};
  for (int step = 0; step < 7; ++step) {
    EXPECT_EQ(RevealTextStep(0.1f), results[step]) << step;
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(Inked(BackSurface, 10 * c, 0, 10 * c + 10, 16), c < shown[step]) << "step " << step << " char " << c;
  }
  // Interval 0 shows everything at once.
  LayoutTextNoBlit(0, 0, 100, 600, "DEF", 0);
  // A zero interval finishes in one call, setting RevealCount past the last cell.
  EXPECT_EQ(RevealTextStep(0.0f), 1);
  EXPECT_EQ(RevealCount, GlyphCount + 1);
}

TEST_F(LayoutTextTest, ComposeBlendsWithTheBackSurface) {
  // Object surface 3 is the double-size buffer that gets blended down onto the font surface.
  plat::Surface* buffer = engDraw::ObjectSurface(3);
  buffer->pixels[0] = 0xFFFF;
  BackSurface->pixels[0] = 0;
  // One text sample of nine: (31 + 31) / 8 = 7 per channel.
  ASSERT_EQ(ComposeSmoothText(0, 0, 0, 0, 2, 2), 1);
  EXPECT_EQ(FontSurface()->pixels[0], (7 << 11) | (7 << 6) | 7);
  // Text all round: full white; the corner sees four text samples and four of the back.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) buffer->pixels[y * buffer->pitch + x] = 0xFFFF;
  ASSERT_EQ(ComposeSmoothText(10, 10, 0, 0, 4, 4), 1);
  // The middle pixel sees only text samples, so all three channels are at full strength.
  EXPECT_EQ(FontSurface()->pixels[11 * FontSurface()->pitch + 11], (31 << 11) | (31 << 6) | 31);
  EXPECT_EQ(FontSurface()->pixels[10 * FontSurface()->pitch + 10], (19 << 11) | (19 << 6) | 19);
  // Blocks reaching past every surface stay inside them.
  EXPECT_EQ(ComposeSmoothText(400, 580, -100, -100, 5000, 5000), 1);
  EXPECT_EQ(ComposeSmoothText(-300, -300, 0, 0, 880, 1200), 1);
  // A lost buffer makes the call fail with 0. The flag is cleared again before the test ends.
  buffer->lost = true;
  EXPECT_EQ(ComposeSmoothText(0, 0, 0, 0, 2, 2), 0);
  buffer->lost = false;
}

TEST_F(LayoutTextTest, SmoothLayoutBreaksAtHalfSize) {
  // SetUp selected a normal font, so it is released before the double-size one is chosen.
  ReleaseFont();
  SelectFontKind2x(kFontGothic, 16);
  EXPECT_EQ(TextFontHeight, 32);
  EXPECT_EQ(TextDc.surface, engDraw::ObjectSurface(3));
  SetTextColors(0xFFFFFF, 0x0000FF, 1);
  // Double-size cells of 10 x 16 are 5 x 8 on the screen; lines are 16 apart.
  LayoutTextSmooth(0, 0, 25, 600, "ABCDEF", 0);
  std::vector<RectI> cells = Cells();
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[3], (RectI{15, 0, 20, 8}));
  EXPECT_EQ(cells[4], (RectI{0, 16, 5, 24}));
  EXPECT_TRUE(Inked(BackSurface, 0, 0, 25, 32));
  EXPECT_EQ(TextDc.surface, engDraw::ObjectSurface(3));

  // As in the first test, the comma after D hangs and gets no cell, so F is the fifth cell and
  // starts the next line.
  LayoutTextSmooth(0, 0, 25, 600, (std::string("ABCD") + kComma + "F").c_str(), 0);
  cells = Cells();
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[4], (RectI{0, 16, 5, 24}));
  // A character wider than the whole line, and one wider than the buffer, still make progress.
  LayoutTextSmooth(0, 0, 2, 600, "ABC", 0);
  EXPECT_EQ(Cells().size(), 3u);
  LayoutMeasure = [](plat::Dc&, const char*, int) { return plat::Size{2000, 16}; };
  LayoutTextSmooth(0, 0, 400, 600, "AB", 0);
  EXPECT_EQ(Cells().size(), 2u);
  ReleaseFont2x();
  EXPECT_EQ(TextFont, nullptr);
}

TEST_F(LayoutTextTest, TextBoxWrapsAtSpaces) {
  SelectFontKind(kFontGothic, 16, 0, 0, 0, 0);
  // At width 60, the 90-pixel text breaks at the space and gives two 16-pixel lines. Without a
  // space it still takes two lines. Three newline-separated letters take 48, and empty text takes
  // 0.
  EXPECT_EQ(MeasureTextBox(0, 0, 60, 600, "AAAA BBBB"), 32);
  EXPECT_EQ(MeasureTextBox(0, 0, 60, 600, "AAAAAAAAA"), 32);
  EXPECT_EQ(MeasureTextBox(0, 0, 60, 600, "A\nB\nC"), 48);
  EXPECT_EQ(MeasureTextBox(0, 0, 60, 600, ""), 0);
  EXPECT_FALSE(Inked(BackSurface, 0, 0, 100, 100));
  // Mode 3 draws nothing. With mode 2, the 40-pixel BBBB is inked within 20..60, against the right
  // edge, and not before 18.
  DrawTextBox(0, 0, 60, 600, "AAAA BBBB", 3);
  EXPECT_FALSE(Inked(BackSurface, 0, 0, 100, 100));
  DrawTextBox(0, 0, 60, 600, "AAAA BBBB", 2);
  EXPECT_TRUE(Inked(BackSurface, 20, 16, 60, 32));
  EXPECT_FALSE(Inked(BackSurface, 0, 16, 18, 32));
  // A bottom of 16 leaves room for one line only, so the second line is dropped.
  DrawTextBox(100, 0, 160, 16, "AAAA BBBB", 0);
  EXPECT_TRUE(Inked(BackSurface, 100, 0, 160, 16));
  EXPECT_FALSE(Inked(BackSurface, 100, 16, 160, 32));
}

}  // namespace
