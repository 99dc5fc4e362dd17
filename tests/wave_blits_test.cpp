#include "engine/wave_blits.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/blits.h"
#include "engine/screen.h"
#include "tests/effects_fixture.h"

namespace {

using Golden = GoldenCase<void(int object)>;

// Three frames each, so that the animation state is part of the output.
// clang-format off
const Golden kGolden[] = {
    {"PutWave", [](int o) { engDraw::PutWave(100, 100, 9, 0, 700.0f, o, 0, 0, 40, 30, 0); }, 0x1061d0f9},
    {"PutWaveAlternate", [](int o) { engDraw::PutWave(100, 100, 6, 3, 500.0f, o, 0, 5, 40, 26, 1); }, 0xc9f29d32},
    {"PutTiledScroll", [](int o) { engDraw::PutTiledScroll(-90.0f, 45.0f, o, 0, 0, 40, 30); }, 0xd688195},
    {"PutWaveScroll", [](int o) { engDraw::PutWaveScroll(100, 100, 5, 2, 300.0f, 120.0f, o, 0, 2, 40, 30); }, 0x30eb66c1},
    {"PutWaveTile", [](int o) { engDraw::PutWaveTile(300, 390, 7, 0, 400.0f, -80.0f, o, 0, 0, 40, 30); }, 0x2b535302},
    {"PutRepeatLines", [](int o) { engDraw::PutRepeatLines(100, 100, 4, o, 0, 3, 40, 30); }, 0xfc8c40d6},
};
// clang-format on

class WaveTest : public EffectsTest {
 protected:
  int Stripes(int h) {
    return MakePicture(4, h, [](int, int y) { return static_cast<std::uint16_t>(0x100 + y); });
  }
};

}  // namespace

TEST_F(WaveTest, GoldenOutput) {
  for (const Golden& c : kGolden) {
    PutWavePhase = TiledScrollX = TiledScrollY = WaveScrollPhase = WaveScrollOffset = 0.0f;
    WaveTilePhase = WaveTileOffset = 0.0f;
    PutWaveSign = 1;
    std::uint32_t crc = 0;
    for (int frame = 0; frame < 3; ++frame) {
      PaintBackPattern();
      c.op(picture_);
      crc = crc * 31 + BackCrc();
    }
    EXPECT_EQ(crc, c.crc) << c.name << " 0x" << std::hex << crc;
  }
}

TEST_F(WaveTest, WaveWithoutAmplitudeIsAPlainCopy) {
  FillBack(0x1111);
  engDraw::Put(100, 100, picture_, 0, 0, 40, 30);
  std::uint32_t plain = BackCrc();
  FillBack(0x1111);
  engDraw::PutWave(100, 100, 0, 0, 90.0f, picture_, 0, 0, 40, 30, 1);
  EXPECT_EQ(BackCrc(), plain);
}

TEST_F(WaveTest, AlternateSignCarriesOverWithOddLines) {
  int stripes = Stripes(3);
  FillBack(0);
  // Phase 0, amplitude 2: every line's offset is about +-2 (cos of a few degrees).
  engDraw::PutWave(100, 100, 2, 1000, 0.0f, stripes, 0, 0, 4, 3, 1);
  EXPECT_EQ(Back(102, 100), 0x100);
  EXPECT_EQ(Back(98, 101), 0x101);
  EXPECT_EQ(Back(102, 102), 0x102);
  EXPECT_EQ(PutWaveSign, -1);
  FillBack(0);
  engDraw::PutWave(100, 100, 2, 1000, 0.0f, stripes, 0, 0, 4, 3, 1);
  EXPECT_EQ(Back(98, 100), 0x100);
}

TEST_F(WaveTest, PhaseWrapsOnceAt360) {
  int stripes = Stripes(1);
  FrameSeconds = 1.0f;
  PutWavePhase = 359.0f;
  engDraw::PutWave(100, 100, 0, 0, 1.0f, stripes, 0, 0, 4, 1, 0);
  EXPECT_EQ(PutWavePhase, 0.0f);
  FrameSeconds = 0.1f;
  PutWavePhase = 359.9f;
  engDraw::PutWave(100, 100, 0, 0, 2.0f, stripes, 0, 0, 4, 1, 0);
  EXPECT_NEAR(PutWavePhase, 0.1f, 1e-3);
}

TEST_F(WaveTest, TiledScrollCoversTheDisplayAndWraps) {
  int tile = MakePicture(40, 30, [](int x, int y) { return static_cast<std::uint16_t>(1 + x + 64 * y); });
  FillBack(0);
  engDraw::PutTiledScroll(-30.0f, 0.0f, tile, 0, 0, 40, 30);
  EXPECT_EQ(Back(0, 0), 1);
  EXPECT_EQ(Back(439, 599), 1 + 39 + 64 * 29);
  EXPECT_FLOAT_EQ(TiledScrollX, -0.5f);
  TiledScrollX = -39.9f;
  engDraw::PutTiledScroll(-30.0f, 0.0f, tile, 0, 0, 40, 30);
  EXPECT_NEAR(TiledScrollX, -0.4f, 1e-4);
}

TEST_F(WaveTest, WaveScrollRotatesTheBand) {
  int stripes = Stripes(10);
  FillBack(0);
  WaveScrollOffset = 1.0f;
  engDraw::PutWaveScroll(100, 100, 0, 0, 0.0f, 0.0f, stripes, 0, 0, 4, 10);
  EXPECT_EQ(Back(100, 100), 0x101);
  EXPECT_EQ(Back(100, 109), 0x100);
  // H = 1 in the tile strip repeats the single line everywhere.
  FillBack(0);
  engDraw::PutWaveTile(50, 60, 0, 0, 0.0f, 0.0f, stripes, 0, 4, 4, 5);
  for (int r = 50; r < 60; ++r) EXPECT_EQ(Back(200, r), 0x104) << r;
  EXPECT_EQ(Back(200, 60), 0);
}

TEST_F(WaveTest, RepeatLinesRoundsUpToWholeBlocks) {
  int stripes = Stripes(10);
  FillBack(0);
  engDraw::PutRepeatLines(100, 100, 4, stripes, 0, 0, 4, 10);
  const std::uint16_t want[13] = {0x100, 0x100, 0x100, 0x100, 0x104, 0x104, 0x104,
                                  0x104, 0x108, 0x108, 0x108, 0x108, 0};
  for (int r = 0; r < 13; ++r) EXPECT_EQ(Back(100, 100 + r), want[r]) << r;
}
