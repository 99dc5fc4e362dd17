/*
 * Checks the per-line blit effects three ways. Fixed CRCs cover three animated frames on each CPU
 * lane path. A draw-log reference run is compared with every path over random inputs. Small
 * striped pictures, whose row values name their source row, show where each line lands. The blits
 * keep their animation state in globals (phases, offsets and a sign) that each call advances, so
 * tests reset it, or save and restore it, before comparing runs.
 */
#include "engine/effects/wave_blits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/blits.h"
#include "engine/object_table.h"
#include "engine/screen.h"
#include "platform/cpu_lanes.h"
#include "platform/headless_log.h"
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
  // A 4-pixel-wide picture whose row y holds 0x100 + y, so a destination pixel's value names its
  // source row.
  int Stripes(int h) {
    return MakePicture(4, h, [](int, int y) { return static_cast<std::uint16_t>(0x100 + y); });
  }
};

// The line blits' animation state, saved and put back between runs.
struct WaveState {
  // One field per global that the blits advance; Same compares them exactly, so every path must
  // reach the same float values.
  float wavePhase, scrollPhase, scrollOffset, tilePhase, tileOffset;
  int sign;
  static WaveState Now() {
    return {PutWavePhase, WaveScrollPhase, WaveScrollOffset, WaveTilePhase, WaveTileOffset, PutWaveSign};
  }
  void Restore() const {
    PutWavePhase = wavePhase, WaveScrollPhase = scrollPhase, WaveScrollOffset = scrollOffset;
    WaveTilePhase = tilePhase, WaveTileOffset = tileOffset, PutWaveSign = sign;
  }
  bool Same(const WaveState& o) const {
    return wavePhase == o.wavePhase && scrollPhase == o.scrollPhase && scrollOffset == o.scrollOffset &&
           tilePhase == o.tilePhase && tileOffset == o.tileOffset && sign == o.sign;
  }
};

// Random inputs come from the fixture's rng_, so a trial's values repeat once rng_ is rewound.
class LineBlitTest : public RandomEffectsTest {
 protected:
  // A coordinate near the picture or the screen, or now and then far off.
  int Place(int lo, int hi) {
    // Far values are the int limits, values five inside them, and plus or minus 100000, so
    // coordinate sums near the limits get exercised.
    static const int kFar[] = {INT_MIN, INT_MIN + 5, INT_MAX, INT_MAX - 5, -100000, 100000};
    return Chance(8) ? kFar[Uniform(0, 5)] : Uniform(lo, hi);
  }
};

}  // namespace

// The line blits with the blit log on are the reference for the runs with it
// off, on each lane path. Pixels, refusals and the animation state must
// agree, over random pictures, colour keys, views (some reaching past the
// back surface, where Put refuses), places and arguments.
TEST_F(LineBlitTest, LineBlitsMatchPutPerLineOnEveryPath) {
  // The whole back surface, pitch times height, including any padding at row ends.
  const std::size_t size = static_cast<std::size_t>(BackSurface->pitch) * BackSurface->height;
  for (int trial = 0; trial < 400; ++trial) {
    const int w = Uniform(1, 300), h = Uniform(1, 60);
    const int slot = RandomPicture(w, h);
    plat::Surface* picture = ObjectTable[slot].surface;
    // The colour key is -1, 0, or the picture's own first pixel, a colour certain to occur in it.
    picture->colorKey = std::vector<int>{-1, 0, picture->pixels[0]}[Uniform(0, 2)];
    RandomView();
    if (Chance(30)) engDraw::SetViewRect(Uniform(-80, 0), Uniform(-80, 0), Uniform(440, 520), Uniform(600, 680));
    // Source rectangles may start before the picture, end past it, or be empty or reversed, since
    // sx2 can be as low as sx1 - 1.
    const int sx1 = Uniform(-5, w - 1), sy1 = Uniform(-2, h - 1);
    const int sx2 = sx1 + Uniform(-1, w + 5), sy2 = sy1 + Uniform(-1, h + 2);
    const int x = Place(-350, 450), y = Place(-120, 620), amplitude = Chance(10) ? Place(0, 0) : Uniform(-40, 40);
    const int div = Uniform(-2, 6), kind = Uniform(0, 3), n = Uniform(-1, 8);
    const float phaseSpeed = static_cast<float>(Uniform(-900, 900)),
                scrollSpeed = static_cast<float>(Uniform(-200, 200));
    auto draw = [&] {
      switch (kind) {
        case 0:
          // PutWave's last argument is drawn inside the lambda, which is why each replay needs
          // rng_ rewound.
          return engDraw::PutWave(x, y, amplitude, div, phaseSpeed, slot, sx1, sy1, sx2, sy2, Uniform(0, 1));
        case 1:
          return engDraw::PutWaveScroll(x, y, amplitude, div, phaseSpeed, scrollSpeed, slot, sx1, sy1, sx2, sy2);
        case 2:
          // The end row is y plus up to 700, computed in long long and capped at INT_MAX so that a
          // y near the limit does not overflow int.
          return engDraw::PutWaveTile(y, static_cast<int>(std::min<long long>(INT_MAX, y + 0LL + Uniform(0, 700))), amplitude, div, phaseSpeed, scrollSpeed, slot, sx1, sy1,
                                      sx2, sy2);
        default:
          return engDraw::PutRepeatLines(x, y, n, slot, sx1, sy1, sx2, sy2);
      }
    };
    const std::vector<std::uint16_t> before(BackSurface->pixels, BackSurface->pixels + size);
    const WaveState start = WaveState::Now();
    const std::mt19937 drawRng = rng_;  // the draws inside `draw` repeat on every run
    // Reset so that the count holds only this draw's refusals.
    RefusedBlitCount = 0;
    plat::headless::SetDrawLog(true);
    draw();
    plat::headless::SetDrawLog(false);
    const std::vector<std::uint16_t> want(BackSurface->pixels, BackSurface->pixels + size);
    const long long refused = RefusedBlitCount;
    const WaveState end = WaveState::Now();
    // Each lane path replays from the same pixels, animation state and rng_, and must match the
    // reference in pixels, refusal count and state.
    ForEachPath({LanePlace::kKeyedRows}, [&](const char* path, bool) {
      std::copy(before.begin(), before.end(), BackSurface->pixels);
      start.Restore();
      rng_ = drawRng;
      RefusedBlitCount = 0;
      draw();
      const std::string what = "trial " + std::to_string(trial) + " kind " + std::to_string(kind) + " (" + path + ")";
      // The first differing index is split by pitch into the x,y that the message prints.
      const auto differ = std::mismatch(want.begin(), want.end(), BackSurface->pixels);
      ASSERT_TRUE(differ.first == want.end())
          << what << ": pixel " << (differ.first - want.begin()) % BackSurface->pitch << ","
          << (differ.first - want.begin()) / BackSurface->pitch;
      ASSERT_EQ(RefusedBlitCount, refused) << what;
      ASSERT_TRUE(WaveState::Now().Same(end)) << what;
    });
    // An ASSERT inside the lambda leaves only the lambda, so this check stops the trial loop after
    // a fatal failure.
    if (HasFatalFailure()) return;
    // Frees the slot that RandomPicture took, before the next trial.
    engDraw::ReleaseObject(slot);
  }
}

TEST_F(WaveTest, GoldenOutputOnEveryPath) {
  ForEachPath({LanePlace::kKeyedRows}, [&](const char* path, bool) {
    for (const Golden& c : kGolden) {
      // Every path and case starts from zeroed phases and offsets and sign 1. Three frames are
      // drawn over the fixture's pattern and folded as crc * 31 + frame CRC, so state carried
      // between frames changes the result.
      PutWavePhase = TiledScrollX = TiledScrollY = WaveScrollPhase = WaveScrollOffset = 0.0f;
      WaveTilePhase = WaveTileOffset = 0.0f;
      PutWaveSign = 1;
      std::uint32_t crc = 0;
      for (int frame = 0; frame < 3; ++frame) {
        PaintBackPattern();
        c.op(picture_);
        crc = crc * 31 + BackCrc();
      }
      EXPECT_EQ(crc, c.crc) << c.name << " (" << path << ") 0x" << std::hex << crc;
    }
  });
}

// Amplitude 0 shifts no line, giving the same back surface as a plain Put of the same rectangle.
TEST_F(WaveTest, WaveWithoutAmplitudeIsAPlainCopy) {
  FillBack(0x1111);
  engDraw::Put(100, 100, picture_, 0, 0, 40, 30);
  std::uint32_t plain = BackCrc();
  FillBack(0x1111);
  engDraw::PutWave(100, 100, 0, 0, 90.0f, picture_, 0, 0, 40, 30, 1);
  EXPECT_EQ(BackCrc(), plain);
}

// In alternate mode the offset's sign flips on each line: rows go +2, -2, +2 from x 100. Three
// lines leave PutWaveSign at -1, so the next call starts its first line at -2.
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

// The phase advances by speed times FrameSeconds and wraps once. 359 + 1 reaches 360 and becomes
// 0; 359.9 + 0.2 gives 360.1 and becomes about 0.1.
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

// The 40x30 tile repeats over the 440x600 display, 11 tiles across and 20 down, so the
// bottom-right pixel is the tile's last. A speed of -30 moves TiledScrollX by -0.5, which implies
// a frame time of 1/60 s. -39.9 - 0.5 = -40.4, which wraps by one tile width to -0.4.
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

// With offset 1, the 10-row band is rotated by one: row 100 shows source row 1, and row 109 wraps
// to source row 0.
TEST_F(WaveTest, WaveScrollRotatesTheBand) {
  int stripes = Stripes(10);
  FillBack(0);
  WaveScrollOffset = 1.0f;
  engDraw::PutWaveScroll(100, 100, 0, 0, 0.0f, 0.0f, stripes, 0, 0, 4, 10);
  EXPECT_EQ(Back(100, 100), 0x101);
  EXPECT_EQ(Back(100, 109), 0x100);
  // H = 1 in the tile strip repeats the single line everywhere.
  FillBack(0);
  // The source strip is row 4 alone (rows 4 to 5), so rows 50 to 59 all show 0x104 and row 60 is
  // left alone.
  engDraw::PutWaveTile(50, 60, 0, 0, 0.0f, 0.0f, stripes, 0, 4, 4, 5);
  for (int r = 50; r < 60; ++r) EXPECT_EQ(Back(200, r), 0x104) << r;
  EXPECT_EQ(Back(200, 60), 0);
}

// Each block of 4 destination rows shows the source row at its start, stepping 4 rows in the
// source. Ten source rows make 3 blocks, rounded up, which is 12 rows, so row 112 stays untouched.
TEST_F(WaveTest, RepeatLinesRoundsUpToWholeBlocks) {
  int stripes = Stripes(10);
  FillBack(0);
  engDraw::PutRepeatLines(100, 100, 4, stripes, 0, 0, 4, 10);
  const std::uint16_t want[13] = {0x100, 0x100, 0x100, 0x100, 0x104, 0x104, 0x104,
                                  0x104, 0x108, 0x108, 0x108, 0x108, 0};
  for (int r = 0; r < 13; ++r) EXPECT_EQ(Back(100, 100 + r), want[r]) << r;
}
