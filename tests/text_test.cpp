/*
 * Tests the text layer on a headless 440x600 back surface: the font list built from enumeration,
 * font selection into the logical-font block, drawing with transparent and opaque backgrounds,
 * captions, clipping and degenerate input, and the frame-rate overlay. SetUp fills the surface
 * with kCanvas and loads the fonts, and TearDown releases them in reverse order. Most checks read
 * the result through Changed(), the bounding box and count of pixels that differ from kCanvas.
 * Face names and Japanese text go through ToCp932, because the engine compares and draws CP932
 * bytes.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "engine/caption.h"
#include "engine/font_list.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "headless_fixture.h"

namespace {

// The canvas colour that every drawn pixel is told apart from; it differs from both kWhite565 and
// kNavy565, so Changed() counts white and navy pixels alike.
constexpr std::uint16_t kCanvas = 0x0841;
constexpr std::uint16_t kWhite565 = 0xFFFF;
// The caption background that CaptionPaintsWhiteOnNavyInsideItsBox expects.
constexpr std::uint16_t kNavy565 = 0x0010;

// Converts a UTF-8 literal with iconv into a 256-byte buffer, then trims the buffer by outLeft,
// the space iconv left unused. For example, the eight characters tested in
// JapaneseAndAsciiTextAreDrawn come out as 16 bytes, two per character.
std::string ToCp932(const char* utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  std::string out(256, '\0');
  char* in = const_cast<char*>(utf8);
  size_t inLeft = std::strlen(utf8), outLeft = out.size();
  char* dst = &out[0];
  iconv(cd, &in, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

// The faces expected in FontList entries 0 and 1, converted once at namespace scope before any
// test runs.
const std::string kMincho = ToCp932("標準明朝");
const std::string kGothic = ToCp932("標準ゴシック");

// Inclusive on all sides. Because it starts at INT_MAX/INT_MIN, an empty box has left greater than
// right, so tests check count before trusting the edges.
struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
  int count = 0;
};

class TextTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The engine draws into the global BackSurface, and 440 is the row stride that Fill, At and
    // Changed hard-code.
    BackSurface = plat::CreateSurface(440, 600);
    ASSERT_NE(BackSurface, nullptr);
    Fill(kCanvas);
    // Fonts are loaded after the fill, so every test sees a clean canvas and a populated FontList.
    InitFonts();
  }
  void TearDown() override {
    ReleaseFonts();
    plat::DestroySurface(BackSurface);
    // Nulled so that no stale pointer to the destroyed surface remains for the base fixture's
    // teardown.
    BackSurface = nullptr;
    HeadlessTest::TearDown();
  }
  void Fill(std::uint16_t c) {
    for (int i = 0; i < 440 * 600; ++i) BackSurface->pixels[i] = c;
  }
  // Row-major with a stride of 440 and no bounds check: callers keep x in 0..439 and y in 0..599.
  std::uint16_t At(int x, int y) const { return BackSurface->pixels[y * 440 + x]; }
  Box Changed() const {
    Box b;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 440; ++x)
        if (At(x, y) != kCanvas) {
          b.left = std::min(b.left, x);
          b.right = std::max(b.right, x);
          b.top = std::min(b.top, y);
          b.bottom = std::max(b.bottom, y);
          ++b.count;
        }
    return b;
  }
  // Returns a copy of the whole surface, so two Draw results can still be compared after later
  // draws overwrite the surface.
  std::vector<std::uint16_t> Pixels() const { return {BackSurface->pixels, BackSurface->pixels + 440 * 600}; }
  // White text, transparent background, at (10, 10).
  std::vector<std::uint16_t> Draw(int kind, const std::string& text) {
    // Refilling first means each call's copy holds only its own text.
    Fill(kCanvas);
    SelectFontKind(kind, 24, 0, 0, 0, 0);
    // The last argument 1 gives a transparent background; OpaqueBackgroundFillsTheCell passes 0 to
    // fill the cell instead.
    SetTextColors(0xFFFFFF, 0, 1);
    TextOutAt(10, 10, text.c_str());
    ReleaseFont();
    return Pixels();
  }
};

// The list starts with the two standard CP932 faces: Mincho with fontClass 1 and Gothic with the
// Shift-JIS character set. Slots from FontCount onwards hold fontClass -1, and IPAGothic must be
// among the enumerated faces.
TEST_F(TextTest, FontListStartsWithTheStandardFaces) {
  ASSERT_GE(FontCount, 2);
  EXPECT_LE(FontCount, kFontListSize);
  EXPECT_EQ(FontList[0].face, kMincho);
  EXPECT_EQ(FontList[1].face, kGothic);
  EXPECT_EQ(FontList[0].fontClass, 1);
  EXPECT_EQ(FontList[1].charSet, plat::SHIFTJIS_CHARSET);
  for (int i = FontCount; i < kFontListSize; ++i) EXPECT_EQ(FontList[i].fontClass, -1);
  bool ipaGothic = false;
  for (int i = 0; i < FontCount; ++i) ipaGothic |= std::strcmp(FontList[i].face, "IPAGothic") == 0;
  EXPECT_TRUE(ipaGothic);
}

// Empties the list, then feeds 250 made-up faces to EnumFontsCallback, summing its return values
// as acceptances; only 200 are kept, in arrival order. Faces 0 and 1 show how the character set
// maps to a class: face 0 (0 % 3 == 0) is a symbol face and gets class 3, and face 1 is an ANSI
// face and gets class 2.
TEST_F(TextTest, FontListKeepsTheFirst200Faces) {
  FontCount = 0;
  plat::FontFace face{};
  int accepted = 0;
  for (int i = 0; i < 250; ++i) {
    std::snprintf(face.name, sizeof(face.name), "Face %d", i);
    face.charSet = static_cast<std::uint8_t>(i % 3 == 0 ? plat::SYMBOL_CHARSET : plat::ANSI_CHARSET);
    accepted += EnumFontsCallback(face, nullptr);
  }
  EXPECT_EQ(accepted, 200);
  EXPECT_EQ(FontCount, 200);
  EXPECT_STREQ(FontList[199].face, "Face 199");
  EXPECT_EQ(FontList[0].fontClass, 3);
  EXPECT_EQ(FontList[1].fontClass, 2);
}

// Changes only its 12-pixel text box, in white and navy only.
TEST_F(TextTest, CaptionPaintsWhiteOnNavyInsideItsBox) {
  // The text has 15 characters, so a box wider than 4 and narrower than 12 pixels per character
  // shows it was laid out at about caption size; its 12 rows run from y 180 to 191.
  engDraw::DrawCaption(100, 180, "STAFF Roll 2026");
  Box b = Changed();
  ASSERT_GT(b.count, 0);
  EXPECT_EQ(b.left, 100);
  EXPECT_EQ(b.top, 180);
  EXPECT_EQ(b.bottom, 191);
  EXPECT_GT(b.right, 100 + 15 * 4);
  EXPECT_LT(b.right, 100 + 15 * 12);
  // Every pixel in the box must be white or navy, and navy outnumbering white shows that the
  // background fills the box around the glyphs.
  int white = 0, navy = 0;
  for (int y = b.top; y <= b.bottom; ++y)
    for (int x = b.left; x <= b.right; ++x) {
      std::uint16_t p = At(x, y);
      ASSERT_TRUE(p == kWhite565 || p == kNavy565) << x << "," << y;
      white += p == kWhite565;
      navy += p == kNavy565;
    }
  EXPECT_GT(white, 40);
  EXPECT_GT(navy, white);
  // Once DrawCaption returns, no font is selected and no surface is bound to the text device
  // context.
  EXPECT_EQ(TextFont, nullptr);
  EXPECT_EQ(TextDc.surface, nullptr);
}

TEST_F(TextTest, JapaneseAndAsciiTextAreDrawn) {
  std::string japanese = ToCp932("日本語のテキスト");
  // Sixteen bytes confirms that the conversion produced eight double-byte characters.
  ASSERT_EQ(japanese.size(), 16u);
  std::vector<std::uint16_t> drawnJapanese = Draw(kFontMincho, japanese);
  // Changed() is read right after each Draw, because the next Draw refills the canvas.
  Box jb = Changed();
  std::vector<std::uint16_t> drawnAscii = Draw(kFontGothic, "Hello, World");
  Box ab = Changed();
  std::vector<std::uint16_t> drawnUnknown = Draw(kFontMincho, "????????");
  EXPECT_GT(jb.count, 150);
  EXPECT_GT(ab.count, 80);
  // Double-byte characters are full width: 8 of them at 24 pixels.
  EXPECT_GT(jb.right - jb.left, 8 * 20);
  // The glyphs stay inside the 24-pixel cell that starts at y 10.
  EXPECT_LE(jb.bottom, 10 + 23);
  EXPECT_GE(jb.top, 10);
  EXPECT_NE(drawnJapanese, drawnUnknown);
  EXPECT_NE(drawnJapanese, drawnAscii);
  // Only text pixels change with a transparent background.
  for (size_t i = 0; i < drawnJapanese.size(); ++i)
    ASSERT_TRUE(drawnJapanese[i] == kCanvas || drawnJapanese[i] == kWhite565);
}

// With an opaque background (last argument 0), the whole text cell is filled in blue. The changed
// box therefore equals the extent that GetTextExtentPoint32A reports, and count is exactly cx *
// cy.
TEST_F(TextTest, OpaqueBackgroundFillsTheCell) {
  SelectFontKind(kFontGothic, 16, 0, 0, 0, 0);
  SetTextColors(0xFFFFFF, 0x0000FF, 0);
  TextOutAt(20, 30, "ab");
  // Measured while the font is still selected, before ReleaseFont.
  plat::Size size = plat::GetTextExtentPoint32A(TextDc, "ab", 2);
  ReleaseFont();
  EXPECT_EQ(size.cy, 16);
  Box b = Changed();
  EXPECT_EQ(b.left, 20);
  EXPECT_EQ(b.top, 30);
  EXPECT_EQ(b.right, 20 + size.cx - 1);
  EXPECT_EQ(b.bottom, 30 + 15);
  EXPECT_EQ(b.count, size.cx * size.cy);
}

// An angle of 90 is stored as an escapement of 900, in tenths of a degree, and bold flag 1 becomes
// weight 700.
TEST_F(TextTest, SelectFillsTheFontBlock) {
  SelectFontKind(kFontMincho, 16, 90, 1, 0, 0);
  EXPECT_EQ(TextLogFont->lfFaceName, kMincho);
  EXPECT_EQ(TextLogFont->lfEscapement, 900);
  EXPECT_EQ(TextLogFont->lfWeight, 700);
  EXPECT_EQ(TextFontHeight, 16);
  SetTextColors(0xFFFFFF, 0, 1);
  TextOutAt(200, 300, "ABCDEFGH");
  ReleaseFont();
  Box b = Changed();
  EXPECT_GT(b.bottom - b.top, 3 * (b.right - b.left));  // turned upright
  EXPECT_LT(b.bottom, 300 + 16);                        // runs upwards from the cell's top-left

  // A kind other than 0 or 1 keeps the face, any other weight is "don't care".
  SelectFontKind(7, 10, 0, 5, 1, 1);
  EXPECT_EQ(TextLogFont->lfFaceName, kMincho);
  EXPECT_EQ(TextLogFont->lfWeight, 0);
  EXPECT_EQ(TextLogFont->lfItalic, 1);
  ReleaseFont();
}

// A face name that is not in the list gets the Shift-JIS character set; a listed face gets its
// FontList entry's charSet.
TEST_F(TextTest, SelectFontFaceTakesTheListedCharacterSet) {
  SelectFontFace("No Such Face Anywhere", 12, 0, 0, 0, 0);
  EXPECT_EQ(TextLogFont->lfCharSet, plat::SHIFTJIS_CHARSET);
  EXPECT_NE(TextFont, nullptr);  // fontconfig always finds a stand-in
  ReleaseFont();
  // Overwrites entry 5 so that the lookup finds a face whose character set is ANSI.
  std::strcpy(FontList[5].face, "Some Latin Face");
  FontList[5].charSet = plat::ANSI_CHARSET;
  SelectFontFace("Some Latin Face", 12, 0, 0, 0, 0);
  EXPECT_EQ(TextLogFont->lfCharSet, plat::ANSI_CHARSET);
  ReleaseFont();
  // A long name is cut to 31 bytes, never inside a double-byte character.
  std::string longName = "A";
  // The leading A puts every double-byte character at an odd offset (1, 3, ... 31), so a 31-byte
  // cut ends on a character boundary and the length is exactly 31.
  for (int i = 0; i < 20; ++i) longName += kMincho;
  SelectFontFace(longName.c_str(), 12, 0, 0, 0, 0);
  EXPECT_EQ(std::strlen(TextLogFont->lfFaceName), 31u);
  SelectFontFace(std::string(100, 'x').c_str(), 12, 0, 0, 0, 0);  // no release between: replaces the font
  EXPECT_EQ(std::string(TextLogFont->lfFaceName), std::string(31, 'x'));
  ReleaseFont();
  ReleaseFont();
}

// Feeds 1000 W's plus a number through DrawCaptionFormat. The caption keeps 255 bytes, still runs
// past the right edge and is clipped at x 439, and its 12 rows end at 511.
TEST_F(TextTest, FormattedCaptionIsCutAt255Bytes) {
  std::string big(1000, 'W');
  DrawCaptionFormat(0, 500, "%s%d", big.c_str(), 7);
  Box b = Changed();
  EXPECT_EQ(b.right, 439);  // runs off the surface and is clipped
  EXPECT_EQ(b.bottom, 511);
  // A double-byte character split by the cut is dropped, not drawn half.
  char text[300];
  // 254 ASCII bytes followed by the Gothic name, so bytes 254 and 255 form one double-byte
  // character that a 255-byte cut would split.
  std::memset(text, 'a', 254);
  std::strcpy(text + 254, kGothic.c_str());
  char kept[300];
  std::memcpy(kept, text, sizeof(kept));
  kept[255] = 0;  // where a 256-byte format buffer ends
  // CutCp932 on a copy shows the rule: the half character is dropped, leaving 254 bytes.
  plat::CutCp932(kept, 255);
  EXPECT_EQ(std::strlen(kept), 254u);
  // Draws the full text through the formatted path with the split character; nothing is asserted
  // about its pixels.
  DrawCaptionFormat(0, 0, "%s", text);
}

// Extreme coordinates, a null string, and INT_MAX or INT_MIN heights and escapement must all leave
// the canvas untouched. After ReleaseFonts, any text or caption call must draw nothing.
TEST_F(TextTest, TextOffTheSurfaceAndWithoutFontsDrawsNothing) {
  SelectFontKind(kFontGothic, 12, 0, 0, 0, 0);
  SetTextColors(0xFFFFFF, 0x800000, 0);
  TextOutAt(INT_MAX - 5, INT_MIN, "off the surface");
  TextOutAt(-100000, 10, "left of it");
  TextOutAt(10, 10, nullptr);
  ReleaseFont();
  SelectFontKind(kFontGothic, INT_MAX, 0, 0, 0, 0);
  // y 700 lies below the 600-row surface.
  TextOutAt(0, 700, "X");
  SelectFontKind(kFontGothic, INT_MIN, INT_MAX, 1, 1, 1);
  SetTextColors(0xFFFFFF, 0x800000, 1);
  TextOutAt(INT_MIN, INT_MIN, "X");
  ReleaseFont();
  EXPECT_EQ(Changed().count, 0);
  ReleaseFonts();
  SelectFontKind(kFontGothic, 12, 0, 0, 0, 0);  // after the fonts are gone
  TextOutAt(10, 10, "late");
  engDraw::DrawCaption(10, 10, "late");
  EXPECT_EQ(Changed().count, 0);
}

// DrawFpsCounter runs on the headless clock and reports nothing until a full two-second window has
// passed. The first call at 5000 ms opens the window, and 1980 ms of steps later there is still no
// value. After another 2000 ms the value is exactly 60, which is also the minimum and the maximum.
TEST_F(TextTest, FrameRateOverlayCountsTwoSecondWindows) {
  static const int kSteps[3] = {17, 17, 16};  // 60 frames per second
  plat::headless::SetMilliseconds(5000);
  DrawFpsCounter();
  EXPECT_EQ(FpsValue, 0.0f);
  EXPECT_EQ(FpsMin, 999.9f);
  int frame = 0;
  // Advances the clock in a 17, 17, 16 ms cycle (50 ms per three frames) until at least ms have
  // passed, calling the counter once per step. frame carries over between calls, so the cycle
  // continues where it stopped.
  auto runFor = [&](int ms) {
    for (int t = 0; t < ms; t += kSteps[frame % 3]) {
      plat::headless::AdvanceMilliseconds(kSteps[frame++ % 3]);
      DrawFpsCounter();
    }
  };
  runFor(1980);
  EXPECT_EQ(FpsValue, 0.0f);
  EXPECT_EQ(FpsMin, 999.9f);
  runFor(2000);
  EXPECT_EQ(FpsValue, 60.0f);
  EXPECT_EQ(FpsMax, 60.0f);
  EXPECT_EQ(FpsMin, 60.0f);
  // The overlay is drawn within the top 12 rows.
  EXPECT_LT(Changed().bottom, 12);
}

}  // namespace

namespace {

// Every double-byte character of CP932 at a few sizes: more glyphs than are kept.
TEST_F(TextTest, LongTextsOfManyGlyphsDrawWhole) {
  std::string all;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail)
      if (trail != 0x7F) {
        all += static_cast<char>(lead);
        all += static_cast<char>(trail);
      }
  }
  for (int height : {5, 6}) {
    SelectFontKind(kFontGothic, height, 0, 0, 0, 0);
    SetTextColors(0xFFFFFF, 0x800000, 1);
    for (size_t at = 0; at < all.size(); at += 2 * 400) TextOutAt(0, 10 + height * 2, all.substr(at, 2 * 400).c_str());
    TextOutAt(0, 0, all.c_str());
    ReleaseFont();
  }
  EXPECT_GT(Changed().count, 400);
}

}  // namespace
