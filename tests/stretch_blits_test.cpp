/*
 * Checks the stretching, mirrored, scan-line, jitter and squash blits of engDraw by painting into
 * the fixture's back surface. The golden test repeats every call on each drawing path and compares
 * a CRC of the whole surface. The other tests read single pixels to show scaling, colour-key
 * transparency, view clipping, refusal off the surface, mirrored edges, lost surfaces and the
 * squash phase that carries between calls.
 */
#include "engine/effects/stretch_blits.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/screen.h"
#include "tests/effects_fixture.h"

namespace {

using Golden = GoldenCase<void(int object)>;

// Each entry pairs a name, a call that draws the fixture picture and the expected CRC of the back
// surface after it.
const Golden kGolden[] = {
    {"PutStretched", [](int o) { engDraw::PutStretched(50, 60, o, 2, 3, 38, 27, 90, 41); }, 0x59109a02},
    {"PutStretchedOpaque", [](int o) { engDraw::PutStretchedOpaque(50, 60, o, 2, 3, 38, 27, 17, 60); }, 0xb1c43123},
    {"PutMirror0", [](int o) { engDraw::PutMirror(-7, 10, 0, o, 0, 0, 40, 30); }, 0x44178a62},
    {"PutMirror1", [](int o) { engDraw::PutMirror(-7, 10, 1, o, 0, 0, 40, 30); }, 0xe5bf9579},
    {"PutMirror2", [](int o) { engDraw::PutMirror(420, 590, 2, o, 0, 0, 40, 30); }, 0x8e52aace},
    {"PutMirror3", [](int o) { engDraw::PutMirror(100, 100, 3, o, 5, 5, 35, 25); }, 0x3b54a221},
    {"PutSkipLines", [](int o) { engDraw::PutSkipLines(100, 100, 3, o, 0, 0, 40, 30); }, 0xcf559538},
    {"PutSkipLinesRandom", [](int o) { engDraw::PutSkipLines(100, 100, -4, o, 0, 0, 40, 30); }, 0x46cc1752},
    {"PutJitter", [](int o) { engDraw::PutJitter(100, 100, 5, o, 0, 0, 40, 30); }, 0x49275722},
    {"PutSquash",
     [](int o) {
       // Three squashes stacked 40 rows apart with alternating modes; SquashPhase carries from one
       // call to the next, so their order is part of the golden result.
       for (int i = 0; i < 3; ++i) engDraw::PutSquash(100, 100 + 40 * i, i & 1, 300.0f, o, 0, 0, 40, 30);
     },
     0x2deadbcb},
};

class StretchTest : public EffectsTest {
 protected:
  // The source line shown on each row of column cx.
  int Stripes() {
    // Every pixel holds 0x100 plus its source row, so a back pixel tells which line of the picture
    // landed there.
    return MakePicture(4, 10, [](int, int y) { return static_cast<std::uint16_t>(0x100 + y); });
  }
};

}  // namespace

TEST_F(StretchTest, GoldenOutputOnEveryPath) {
  // The body runs once per drawing path the fixture offers; the bool it passes is not used.
  ForEachPath({LanePlace::kKeyedRows}, [&](const char* path, bool) {
    for (const Golden& c : kGolden) {
      // The back pattern, random seed and squash phase are restored before every case, so each CRC
      // depends only on its own call.
      PaintBackPattern();
      SeedRand(7);
      SquashPhase = 0.0f;
      c.op(picture_);
      std::uint32_t crc = BackCrc();
      EXPECT_EQ(crc, c.crc) << c.name << " (" << path << ") 0x" << std::hex << crc;
    }
  });
}

// A 10-by-10 source drawn at 20 by 20 doubles each pixel: back (13, 15) is offset (3, 5) from the
// origin, which maps to source (1, 2).
TEST_F(StretchTest, StretchedDoublesPixels) {
  FillBack(0x1111);
  engDraw::PutStretchedOpaque(10, 10, picture_, 0, 0, 10, 10, 20, 20);
  EXPECT_EQ(Back(10, 10), Pattern(0, 0));
  EXPECT_EQ(Back(13, 15), Pattern(1, 2));
  // Keyed: black source pixels leave the background; (0, 0) is transparent.
  FillBack(0x1111);
  engDraw::PutStretched(10, 10, picture_, 0, 0, 10, 10, 20, 20);
  // Back (11, 11) maps to source (0, 0), which is keyed out, so the 0x1111 background remains.
  EXPECT_EQ(Back(11, 11), 0x1111);
  EXPECT_EQ(Back(13, 15), Pattern(1, 2));
  // Not clipped to the view, but refused whole off the surface.
  engDraw::SetViewRect(100, 100, 200, 200);
  FillBack(0x1111);
  engDraw::PutStretchedOpaque(10, 10, picture_, 0, 0, 10, 10, 20, 20);
  EXPECT_EQ(Back(13, 15), Pattern(1, 2));
  long long refused = RefusedBlitCount;
  engDraw::PutStretchedOpaque(430, 10, picture_, 0, 0, 10, 10, 20, 20);
  // A blit that would leave the surface draws nothing and only raises RefusedBlitCount by one.
  EXPECT_EQ(RefusedBlitCount, refused + 1);
}

TEST_F(StretchTest, StretchedThroughGdiIsClippedToTheView) {
  // With StretchAvailable cleared, the stretch takes the GDI path, which, unlike the other path
  // above, does clip to the view's right edge.
  StretchAvailable = 0;
  engDraw::SetViewRect(0, 0, 15, 600);
  FillBack(0x1111);
  engDraw::PutStretchedOpaque(10, 10, picture_, 0, 0, 10, 10, 20, 20);
  EXPECT_EQ(Back(13, 15), Pattern(1, 2));
  EXPECT_EQ(Back(16, 15), 0x1111);
}

TEST_F(StretchTest, MirrorEdges) {
  FillBack(0x1111);
  // Mirrored, half past the left edge: the left half of the source shows.
  EXPECT_EQ(engDraw::PutMirror(-20, 0, 1, picture_, 0, 0, 40, 30), 1);
  // At x -20 the 40-wide mirror shows screen column c from source column 19 - c: column 0 gets 19
  // and column 2 gets 17.
  EXPECT_EQ(Back(0, 1), Pattern(19, 1));
  // Source (0, 1) may be black and keyed out, in which case the background shows through.
  EXPECT_EQ(Back(19, 1), Pattern(0, 1) ? Pattern(0, 1) : 0x1111);
  EXPECT_EQ(Back(2, 0), Pattern(17, 0));
  // Kind 4 draws nothing; wholly right of the view no lock is tried.
  std::uint32_t before = BackCrc();
  EXPECT_EQ(engDraw::PutMirror(100, 100, 4, picture_, 0, 0, 40, 30), 1);
  EXPECT_EQ(BackCrc(), before);
  // With the surface lost, a draw wholly right of the view still returns 1 because no lock is
  // tried, while one inside the view fails with 0.
  BackSurface->lost = true;
  EXPECT_EQ(engDraw::PutMirror(500, 100, 1, picture_, 0, 0, 40, 30), 1);
  EXPECT_EQ(engDraw::PutMirror(100, 100, 1, picture_, 0, 0, 40, 30), 0);
  BackSurface->lost = false;
}

TEST_F(StretchTest, ScanLines) {
  int stripes = Stripes();
  FillBack(0);
  engDraw::PutSkipLines(10, 10, 1, stripes, 0, 0, 4, 10);
  std::uint32_t everyOne = BackCrc();
  EXPECT_EQ(Back(10, 10), 0);
  EXPECT_EQ(Back(10, 11), 0x101);
  EXPECT_EQ(Back(10, 19), 0x109);
  FillBack(0);
  // A step of -1 gives the same picture as 1, so for a step of one the sign changes nothing.
  engDraw::PutSkipLines(10, 10, -1, stripes, 0, 0, 4, 10);
  EXPECT_EQ(BackCrc(), everyOne);
  // Jitter of 1 moves a line by -1 or 0, never +1.
  FillBack(0);
  engDraw::PutJitter(10, 10, 1, stripes, 0, 0, 4, 10);
  // Column 14 is just right of the 4-wide picture at x 10, so it stays empty if no line moves
  // right; column 12 stays covered for any shift of -1 or 0.
  for (int r = 10; r < 20; ++r) {
    EXPECT_EQ(Back(14, r), 0) << r;
    EXPECT_NE(Back(12, r), 0) << r;
  }
}

TEST_F(StretchTest, SquashCoversRowsFromTheFirstLine) {
  int stripes = Stripes();
  FillBack(0);
  SquashPhase = 0.0f;
  engDraw::PutSquash(10, 10, 1, 60.0f, stripes, 0, 0, 4, 10);
  for (int r = 0; r <= 10; ++r) EXPECT_EQ(Back(10, 10 + r), 0x100) << r;
  EXPECT_EQ(Back(10, 21), 0);
  EXPECT_FLOAT_EQ(SquashPhase, 1.0f);
  // Phase (H - 1) / 2: the first line covers row 0 only.
  FillBack(0);
  SquashPhase = 4.5f;
  engDraw::PutSquash(10, 10, 0, 0.0f, stripes, 0, 0, 4, 10);
  EXPECT_EQ(Back(10, 10), 0x100);
  EXPECT_NE(Back(10, 11), 0x100);
  // One line: nothing drawn, the phase still moves.
  FillBack(0);
  std::uint32_t empty = BackCrc();
  SquashPhase = 0.0f;
  engDraw::PutSquash(10, 10, 0, 60.0f, stripes, 0, 0, 4, 1);
  EXPECT_EQ(BackCrc(), empty);
  EXPECT_FLOAT_EQ(SquashPhase, 0.0f);  // -1 wrapped by the band of 1
}
