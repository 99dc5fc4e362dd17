/*
 * Tests the engine's drawing calls on a 64 x 48 RGB565 surface that the fixture makes the back
 * surface and fills with a canvas colour. Any pixel that no longer has that colour was drawn,
 * which lets tests count exactly what a call touched. Lines and rectangles leave their far end
 * undrawn; polygon outlines include their corners. Clipping covers extreme, far-off, empty and
 * null input, and there are no-surface and device-context checks, colour conversion and StretchBlt
 * scaling.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/gdi_draw.h"
#include "engine/screen.h"
#include "headless_fixture.h"

namespace {

// ColorRef keeps red in the low byte and blue in the high byte, so 0x0000FF is red and becomes
// 0xF800 in RGB565.
constexpr plat::ColorRef kWhite = 0xFFFFFF;
constexpr plat::ColorRef kRed = 0x0000FF;
constexpr plat::ColorRef kBlue = 0xFF0000;
constexpr std::uint16_t kWhite565 = 0xFFFF;
constexpr std::uint16_t kCanvas = 0x0841;  // a colour no test draws

class GdiDrawTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The fixture owns this surface and destroys it in TearDown; every coordinate below assumes 64
    // x 48.
    BackSurface = plat::CreateSurface(64, 48);
    ASSERT_NE(BackSurface, nullptr);
    Fill(kCanvas);
  }
  void TearDown() override {
    plat::DestroySurface(BackSurface);
    BackSurface = nullptr;
    HeadlessTest::TearDown();
  }
  void Fill(std::uint16_t c) {
    for (int i = 0; i < BackSurface->width * BackSurface->height; ++i) BackSurface->pixels[i] = c;
  }
  // Reads by pitch, while Fill and Changed walk width * height pixels in a row.
  std::uint16_t At(int x, int y) const { return BackSurface->pixels[y * BackSurface->pitch + x]; }
  // Pixels no longer of the canvas colour.
  int Changed() const {
    int n = 0;
    for (int i = 0; i < BackSurface->width * BackSurface->height; ++i) n += BackSurface->pixels[i] != kCanvas;
    return n;
  }
};

// A line's pixel count is the larger of |dx| and |dy|: start drawn, end skipped. For example, (20,
// 30) to (5, 20) gives dx 15 and dy 10, so 15 pixels.
TEST_F(GdiDrawTest, LinesLeaveTheirEndPointUndrawn) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{0, 0, 10, 0}, {10, 5, 0, 5}, {3, 2, 3, 12}, {1, 1, 9, 9}, {20, 30, 5, 20}};
  for (const Case& c : cases) {
    Fill(kCanvas);
    engDraw::DrawLine(c.x1, c.y1, c.x2, c.y2, kWhite, 1);
    EXPECT_EQ(At(c.x1, c.y1), kWhite565);
    EXPECT_EQ(At(c.x2, c.y2), kCanvas) << c.x2 << "," << c.y2;
    EXPECT_EQ(Changed(), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)));
  }
  // A zero-length line draws nothing.
  Fill(kCanvas);
  engDraw::DrawLine(7, 7, 7, 7, kWhite, 1);
  EXPECT_EQ(Changed(), 0);
}

TEST_F(GdiDrawTest, RowZeroFromZeroToTen) {
  engDraw::DrawLine(0, 0, 10, 0, kRed, 1);
  // Colours are compared after conversion, since the surface holds RGB565.
  for (int x = 0; x < 10; ++x) EXPECT_EQ(At(x, 0), plat::ColorRefTo565(kRed));
  EXPECT_EQ(At(10, 0), kCanvas);
}

TEST_F(GdiDrawTest, WidePenCoversBothSidesOfTheLine) {
  // A pen of width 5 on row 20 covers rows 18 to 22, two on each side; rows 16 and 24 stay canvas.
  engDraw::DrawLine(10, 20, 40, 20, kWhite, 5);
  for (int dy = -2; dy <= 2; ++dy) EXPECT_EQ(At(25, 20 + dy), kWhite565);
  EXPECT_EQ(At(25, 24), kCanvas);
  EXPECT_EQ(At(25, 16), kCanvas);
}

TEST_F(GdiDrawTest, InvertRectTwiceRestoresTheSurface) {
  // A varied pattern, so an inverted pixel always differs from its old value.
  for (int i = 0; i < 64 * 48; ++i) BackSurface->pixels[i] = static_cast<std::uint16_t>(i * 2654435761u >> 7);
  std::vector<std::uint16_t> before(BackSurface->pixels, BackSurface->pixels + 64 * 48);
  // The rectangle's right and bottom are exclusive: x 5 to 29 and y 6 to 19 invert.
  engDraw::InvertRect(5, 6, 30, 20);
  EXPECT_EQ(At(5, 6), static_cast<std::uint16_t>(~before[6 * 64 + 5]));
  EXPECT_EQ(At(29, 19), static_cast<std::uint16_t>(~before[19 * 64 + 29]));
  EXPECT_EQ(At(30, 19), before[19 * 64 + 30]);
  EXPECT_EQ(At(29, 20), before[20 * 64 + 29]);
  engDraw::InvertRect(5, 6, 30, 20);
  // Both whole-surface inversions clip to the same 64 x 48 area and cancel out, so the surface
  // ends as it began.
  engDraw::InvertRect(-100, -100, 1000, 1000);
  engDraw::InvertRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(std::vector<std::uint16_t>(BackSurface->pixels, BackSurface->pixels + 64 * 48), before);
}

TEST_F(GdiDrawTest, FilledRectHasOutlineAndInside) {
  // As called here, the first colour fills and the second outlines; the right and bottom edges are
  // exclusive, so 10 x 6 = 60 pixels change.
  engDraw::DrawFilledRect(10, 10, 20, 16, kBlue, kWhite, 1);
  const std::uint16_t blue = plat::ColorRefTo565(kBlue);
  EXPECT_EQ(At(10, 10), kWhite565);
  EXPECT_EQ(At(19, 10), kWhite565);
  EXPECT_EQ(At(19, 15), kWhite565);
  EXPECT_EQ(At(10, 15), kWhite565);
  EXPECT_EQ(At(15, 13), blue);
  EXPECT_EQ(At(11, 11), blue);
  EXPECT_EQ(At(20, 13), kCanvas);
  EXPECT_EQ(At(15, 16), kCanvas);
  EXPECT_EQ(At(9, 9), kCanvas);
  EXPECT_EQ(Changed(), 10 * 6);
}

// A square polygon in each fill mode: outline in the colour, inside as the mode says.
TEST_F(GdiDrawTest, PolygonFillModes) {
  const plat::Point square[4] = {{8, 8}, {40, 8}, {40, 40}, {8, 40}};
  const std::uint16_t red = plat::ColorRefTo565(kRed), blue = plat::ColorRefTo565(kBlue);
  for (int mode = 0; mode < 3; ++mode) {
    Fill(kCanvas);
    engDraw::DrawPolygon(square, 4, kRed, kBlue, 1, mode);
    // Unlike lines, the polygon outline includes every corner, from 8 through 40 on each side.
    for (int i = 8; i <= 40; ++i) {
      EXPECT_EQ(At(i, 8), red);
      EXPECT_EQ(At(40, i), red);
      EXPECT_EQ(At(i, 40), red);
      EXPECT_EQ(At(8, i), red);
    }
    std::set<std::uint16_t> inside;
    for (int y = 9; y < 40; ++y)
      for (int x = 9; x < 40; ++x) inside.insert(At(x, y));
    // Mode 0 leaves the inside untouched, mode 1 shows only red and blue there, and mode 2 only
    // red and canvas.
    std::set<std::uint16_t> expected = mode == 0   ? std::set<std::uint16_t>{kCanvas}
                                       : mode == 1 ? std::set<std::uint16_t>{red, blue}
                                                   : std::set<std::uint16_t>{red, kCanvas};
    EXPECT_EQ(inside, expected) << "mode " << mode;
    EXPECT_EQ(At(41, 20), kCanvas);
    EXPECT_EQ(At(20, 41), kCanvas);
  }
}

TEST_F(GdiDrawTest, FilledTriangleStaysInItsBounds) {
  const plat::Point tri[3] = {{5, 5}, {45, 5}, {5, 40}};
  engDraw::DrawPolygon(tri, 3, kWhite, kWhite, 1, 1);
  EXPECT_EQ(At(10, 10), kWhite565);
  // The point (40, 30) lies beyond the slanted edge from (45, 5) to (5, 40), so it stays canvas.
  EXPECT_EQ(At(40, 30), kCanvas);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      if (At(x, y) != kCanvas) {
        ASSERT_TRUE(x >= 5 && x <= 45 && y >= 5 && y <= 40) << x << "," << y;
      }
    }
}

TEST_F(GdiDrawTest, BezierFollowsItsControlPoints) {
  // Four collinear points form one cubic segment that is drawn like a line: x 0 to 8, nine pixels,
  // end excluded.
  const plat::Point straight[4] = {{0, 5}, {3, 5}, {6, 5}, {9, 5}};
  engDraw::DrawBezier(straight, 4, kWhite, 1);
  for (int x = 0; x < 9; ++x) EXPECT_EQ(At(x, 5), kWhite565);
  EXPECT_EQ(Changed(), 9);
  Fill(kCanvas);
  // Seven points make two segments that share (32, 40).
  const plat::Point arch[7] = {{2, 40}, {10, 0}, {30, 0}, {32, 40}, {40, 47}, {60, 30}, {62, 40}};
  engDraw::DrawBezier(arch, 7, kWhite, 1);
  EXPECT_GT(Changed(), 60);
  EXPECT_EQ(At(2, 40), kWhite565);
  // Three points are no whole segment: nothing is drawn.
  Fill(kCanvas);
  engDraw::DrawBezier(arch, 3, kWhite, 1);
  EXPECT_EQ(Changed(), 0);
}

TEST_F(GdiDrawTest, ReadPixelReadsPlottedColoursAndWhiteOutside) {
  engDraw::PlotPixel(3, 4, 0x00FF00);
  int r = -1, g = -1, b = -1;
  engDraw::ReadPixel(3, 4, &r, &g, &b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 0);
  // ReadPixel gives components from 0 to 255 and reports white for any point off the surface.
  for (const auto& outside : {std::pair{-1, 4}, std::pair{64, 0}}) {
    engDraw::ReadPixel(outside.first, outside.second, &r, &g, &b);
    EXPECT_EQ(r, 255) << outside.first << "," << outside.second;
    EXPECT_EQ(g, 255) << outside.first << "," << outside.second;
    EXPECT_EQ(b, 255) << outside.first << "," << outside.second;
  }
  // Plots off the surface write nothing, so only the one green pixel counts as changed.
  engDraw::PlotPixel(64, 0, kWhite);
  engDraw::PlotPixel(-1, -1, kWhite);
  EXPECT_EQ(Changed(), 1);
}

// Shapes far off the surface or reaching past it draw only their inside part.
TEST_F(GdiDrawTest, ShapesAreClippedToTheSurface) {
  // Extreme coordinates must clip without overflowing: the line still covers all 64 pixels of row
  // 5.
  engDraw::DrawLine(INT_MIN, 5, INT_MAX, 5, kWhite, 1);
  for (int x = 0; x < 64; ++x) EXPECT_EQ(At(x, 5), kWhite565);
  EXPECT_EQ(Changed(), 64);

  Fill(kCanvas);
  engDraw::DrawFilledRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kWhite, kWhite, 1);
  EXPECT_EQ(Changed(), 64 * 48);

  Fill(kCanvas);
  // The clipped diagonal keeps its slope: every (i, i) on the surface is drawn.
  engDraw::DrawLine(-50, -50, 100, 100, kWhite, 1);
  for (int i = 0; i < 48; ++i) EXPECT_EQ(At(i, i), kWhite565);

  Fill(kCanvas);
  const plat::Point huge[4] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
  engDraw::DrawPolygon(huge, 4, kWhite, kWhite, 1, 1);
  EXPECT_EQ(Changed(), 64 * 48);

  // Nothing of these lies on the surface; none may write or hang.
  Fill(kCanvas);
  engDraw::DrawLine(-10, -10, -10, 1000000000, kWhite, 9);
  engDraw::DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MIN, kWhite, 1000000);
  engDraw::DrawFilledRect(70, 70, 80, 80, kWhite, kWhite, 3);
  engDraw::DrawBezier(huge, 4, kWhite, 1);
  engDraw::DrawBezier(huge, 4, kWhite, 50);
  engDraw::DrawPolygon(huge, -3, kWhite, kWhite, 1, 1);
  engDraw::DrawPolygon(nullptr, 4, kWhite, kWhite, 1, 1);
  engDraw::DrawBezier(nullptr, 4, kWhite, 1);
  // A rectangle whose right and bottom lie before its left and top is empty.
  engDraw::InvertRect(10, 10, 5, 5);
  EXPECT_EQ(Changed(), 0);

  // A wide pen over the whole surface still ends at its edges.
  engDraw::DrawLine(0, 24, 63, 24, kWhite, 1000000);
  EXPECT_EQ(Changed(), 64 * 48);
}

TEST_F(GdiDrawTest, NoBackSurfaceDrawsNothing) {
  plat::Surface* keep = BackSurface;
  BackSurface = nullptr;
  engDraw::DrawLine(0, 0, 10, 0, kWhite, 1);
  engDraw::InvertRect(0, 0, 10, 10);
  // With no back surface, drawing is skipped and the device context cannot be taken.
  EXPECT_EQ(engDraw::GetBackBufferDc(), engDraw::kDcFailed);
  BackSurface = keep;
  EXPECT_EQ(Changed(), 0);
  // Once taken, the context refers to the surface and Release clears it to null, so Get and
  // Release go in pairs.
  EXPECT_EQ(engDraw::GetBackBufferDc(), engDraw::kDcOk);
  EXPECT_EQ(BackBufferDc.surface, BackSurface);
  EXPECT_EQ(engDraw::ReleaseBackBufferDc(), engDraw::kDcOk);
  EXPECT_EQ(BackBufferDc.surface, nullptr);
}

TEST(GdiColours, ColorRefMapsToNearestRgb565AndBack) {
  EXPECT_EQ(plat::ColorRefTo565(0xFFFFFF), 0xFFFF);
  // A blue byte of 128 scales to 5-bit 16, which is 0x0010.
  EXPECT_EQ(plat::ColorRefTo565(0x800000), 0x0010);  // navy
  EXPECT_EQ(plat::ColorRefTo565(0x0000FF), 0xF800);
  // Each RGB565 value survives the round trip through ColorRef unchanged.
  for (int p : {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x1234, 0x8410})
    EXPECT_EQ(plat::ColorRefTo565(plat::Rgb565ToColorRef(static_cast<std::uint16_t>(p))), p);
}

TEST(GdiStretch, ScalesMirrorsAndClips) {
  plat::Surface* src = plat::CreateSurface(2, 2);
  plat::Surface* dst = plat::CreateSurface(8, 8);
  src->pixels[0] = 1;
  src->pixels[1] = 2;
  src->pixels[2] = 3;
  src->pixels[3] = 4;
  plat::Dc s = plat::GetDC(src), d = plat::GetDC(dst);
  // A 2 x 2 source stretched to 4 x 4 doubles each pixel in both directions.
  plat::StretchBlt(d, 0, 0, 4, 4, s, 0, 0, 2, 2);
  EXPECT_EQ(dst->pixels[0], 1);
  EXPECT_EQ(dst->pixels[1], 1);
  EXPECT_EQ(dst->pixels[2], 2);
  EXPECT_EQ(dst->pixels[3 * 8 + 3], 4);
  // A negative source width starting at x 2 reads right to left, so the destination row is 2 then
  // 1.
  plat::StretchBlt(d, 4, 4, 2, 2, s, 2, 0, -2, 2);  // mirrored
  EXPECT_EQ(dst->pixels[4 * 8 + 4], 2);
  EXPECT_EQ(dst->pixels[4 * 8 + 5], 1);
  plat::StretchBlt(d, -100, -100, INT_MAX, INT_MAX, s, INT_MIN, 0, INT_MAX, 2);
  // Extreme rectangles and a copy from a surface onto itself must neither crash nor write outside;
  // (6, 6) takes the destination's own pixel at (0, 0), which is 1.
  plat::StretchBlt(d, 6, 6, 100, 100, d, 0, 0, 8, 8);
  EXPECT_EQ(dst->pixels[6 * 8 + 6], 1);
  plat::DestroySurface(src);
  plat::DestroySurface(dst);
}

}  // namespace
