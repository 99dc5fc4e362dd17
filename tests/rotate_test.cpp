#include "engine/effects/rotate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/blits.h"
#include "tests/lane_paths.h"
#include "tests/pixel_fixture.h"

namespace {

constexpr int kSide = 30;
constexpr std::uint16_t kBackground = 0x5A5A;

class RotateTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    segment_ = engDraw::CreateObject(kSide, kSide, 1);
    plat::Surface* s = ObjectTable[segment_].surface;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) s->pixels[y * s->pitch + x] = Source(x, y);
    }
    engDraw::FillRect(0, 0, 440, 600, kBackground);
  }
  // Distinct everywhere; (7, 3) is transparent.
  static std::uint16_t Source(int x, int y) {
    return x == 7 && y == 3 ? 0 : static_cast<std::uint16_t>(0x400 + x + 32 * y);
  }
  // Destination (i, j) of the 30 x 30 box at (kX, kY) against an expectation.
  template <class Want>
  void ExpectBox(Want want) {
    for (int j = 0; j < kSide; ++j) {
      for (int i = 0; i < kSide; ++i) {
        int u = -1, v = -1;
        want(i, j, u, v);
        std::uint16_t p = u >= 0 && u < kSide && v >= 0 && v < kSide ? Source(u, v) : 0;
        ASSERT_EQ(Back(kX + i, kY + j), p == 0 ? kBackground : p) << "pixel " << i << "," << j;
      }
    }
  }
  int Rotate(int angle) {
    return engDraw::PutRotate(kX, kY, kX + kSide, kY + kSide, angle, segment_, 0, 0, kSide, kSide);
  }

  static constexpr int kX = 100, kY = 200;
  int segment_ = 0;
};

}  // namespace

TEST_F(RotateTest, WholeTurnsOfTheSegmentOnEveryPath) {
  struct Case {
    int angle;
    void (*map)(int i, int j, int& u, int& v);
  };
  const Case cases[] = {
      {0, [](int i, int j, int& u, int& v) { u = i, v = j; }},
      {360, [](int i, int j, int& u, int& v) { u = i, v = j; }},
      // Turned counter-clockwise: the pixel below the centre goes right of it.
      {90, [](int i, int j, int& u, int& v) { u = 30 - j, v = i; }},
      {450, [](int i, int j, int& u, int& v) { u = 30 - j, v = i; }},
      // Half a turn about pixel (15, 15): column and row 0 map outside the source.
      {180, [](int i, int j, int& u, int& v) { u = 30 - i, v = 30 - j; }},
      {-180, [](int i, int j, int& u, int& v) { u = 30 - i, v = 30 - j; }},
      {270, [](int i, int j, int& u, int& v) { u = j, v = 30 - i; }},
  };
  ForEachPath({LanePlace::kRotationRuns, LanePlace::kRotationTables}, [&](const char* path, bool) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(path) + " angle " + std::to_string(c.angle));
      engDraw::FillRect(0, 0, 440, 600, kBackground);
      ASSERT_EQ(Rotate(c.angle), 1);
      ExpectBox(c.map);
    }
  });
}

TEST_F(RotateTest, OnlyTheVisiblePartIsWrittenOnEveryPath) {
  ForEachPath({LanePlace::kRotationRuns, LanePlace::kRotationTables}, [&](const char* path, bool) {
    SCOPED_TRACE(path);
    engDraw::SetViewRect(0, 0, 115, 600);
    ASSERT_EQ(Rotate(0), 1);
    EXPECT_EQ(Back(114, 200), Source(14, 0));
    EXPECT_EQ(Back(115, 200), kBackground);
    // Entirely outside the view: nothing is locked, so even a lost picture gives 1.
    engDraw::SetViewRect(0, 0, 440, 600);
    ObjectTable[segment_].surface->lost = true;
    EXPECT_EQ(engDraw::PutRotate(-100, 10, -70, 40, 45, segment_, 0, 0, kSide, kSide), 1);
    EXPECT_EQ(Rotate(45), 0);
    ObjectTable[segment_].surface->lost = false;
    // Across the edge of the surface, with a view larger than it.
    engDraw::SetViewRect(-100, -100, 1000, 1000);
    EXPECT_EQ(engDraw::PutRotate(425, 590, 455, 620, 30, segment_, 0, 0, kSide, kSide), 1);
    EXPECT_EQ(engDraw::PutRotate(-15, -15, 15, 15, 200, segment_, 0, 0, kSide, kSide), 1);
    // A source rectangle outside the picture draws nothing.
    engDraw::FillRect(0, 0, 440, 600, kBackground);
    EXPECT_EQ(engDraw::PutRotate(kX, kY, kX + 30, kY + 30, 0, segment_, 0, 0, 31, 30), 1);
    ExpectBox([](int, int, int& u, int&) { u = -1; });
  });
}

TEST_F(RotateTest, RepeatingAndZoomedVariantsOnEveryPath) {
  ForEachPath({LanePlace::kRotationRuns, LanePlace::kRotationTables}, [&](const char* path, bool) {
    SCOPED_TRACE(path);
    engDraw::FillRect(0, 0, 440, 600, kBackground);
    // Twice the source: the repeat fills the whole box, mirrored on the left.
    ASSERT_EQ(engDraw::PutRotateEx(kX, kY, kX + 60, kY + 60, 0, segment_, 0, 0, kSide, kSide), 1);
    EXPECT_EQ(Back(kX + 15, kY + 15), Source(0, 0));    // offset 15 centres the source
    EXPECT_EQ(Back(kX + 14, kY + 15), Source(1, 0));    // mirrored: |-1|
    EXPECT_EQ(Back(kX + 59, kY + 59), Source(14, 14));  // 44 % 30

    engDraw::FillRect(0, 0, 440, 600, kBackground);
    ASSERT_EQ(engDraw::PutRotateZoom(kX, kY, kX + 60, kY + 60, 0, 2.0f, segment_, 0, 0, kSide, kSide), 1);
    EXPECT_EQ(Back(kX, kY), Source(0, 0));
    EXPECT_EQ(Back(kX + 1, kY + 1), Source(0, 0));
    EXPECT_EQ(Back(kX + 59, kY + 58), Source(29, 29));

    engDraw::FillRect(0, 0, 440, 600, kBackground);
    ASSERT_EQ(engDraw::PutRotateZoom(kX, kY, kX + 30, kY + 30, 0, 0.5f, segment_, 0, 0, kSide, kSide), 1);
    EXPECT_EQ(Back(kX + 6, kY + 6), kBackground);  // (30 - 15) >> 1 = 7 px of margin
    EXPECT_EQ(Back(kX + 7, kY + 7), Source(0, 0));
    EXPECT_EQ(Back(kX + 8, kY + 8), Source(2, 2));
    EXPECT_EQ(Back(kX + 21, kY + 21), Source(28, 28));
    EXPECT_EQ(Back(kX + 22, kY + 22), kBackground);

    // Unit colour scales give the zoomed repeat back, green's lowest bit aside.
    ASSERT_EQ(engDraw::PutRotateZoomEx(kX, kY, kX + 40, kY + 40, 33, 1.5f, segment_, 0, 0, kSide, kSide), 1);
    std::vector<std::uint16_t> plain;
    for (int j = 0; j < 40; ++j) {
      for (int i = 0; i < 40; ++i) plain.push_back(Back(kX + i, kY + j));
    }
    ASSERT_EQ(engDraw::PutRotateZoomColor(kX, kY, kX + 40, kY + 40, 33, 1.5f, 0.0f, 1.5f, 0.0f, 1.0f, 1.0f, 1.0f,
                                          segment_, 0, 0, kSide, kSide),
              1);
    for (int j = 0; j < 40; ++j) {
      for (int i = 0; i < 40; ++i) ASSERT_EQ(Back(kX + i, kY + j), plain[j * 40 + i] & ~0x20) << i << "," << j;
    }
    // A zero-sized source of a repeating variant draws nothing.
    EXPECT_EQ(engDraw::PutRotateEx(kX, kY, kX + 30, kY + 30, 0, segment_, 0, 0, 0, kSide), 1);
  });
}
