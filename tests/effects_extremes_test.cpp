// Every effect and picture blit fed extreme arguments, one at a time: no write
// leaves its surface (guard bands around the back surface and the picture show
// it in any build; AddressSanitizer sees reads too) and nothing overflows,
// hangs or crashes.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/blits.h"
#include "engine/effects/blend_effects.h"
#include "engine/effects/blur.h"
#include "engine/effects/displace.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/glow.h"
#include "engine/effects/polar_map.h"
#include "engine/effects/rotate.h"
#include "engine/effects/smear.h"
#include "engine/effects/stretch_blits.h"
#include "engine/effects/surface_effects.h"
#include "engine/effects/warp.h"
#include "engine/effects/wave_blits.h"
#include "engine/effects/weight_blends.h"
#include "engine/screen.h"
#include "tests/effects_fixture.h"
#include "tests/hang_guard.h"

namespace {

struct Args {
  int i[12];
  float f[3];
};

using Op = std::function<void(const Args&)>;

int Ten(int v) { return ClampInt(10LL * v); }

// A rotation's far corner from an argument of its own: (150, 210) at the
// baseline, either end of int at the extremes.
int Corner(int v) { return ClampInt(30LL * v); }

struct NamedOp {
  const char* name;
  Op op;
};

#define XY a.i[0], a.i[1]
#define SRC a.i[2], a.i[3], a.i[4], a.i[5], a.i[6]
#define BOX a.i[0], a.i[1], Corner(a.i[8]), Corner(a.i[9])

// clang-format off
const NamedOp kOps[] = {
    {"Put", [](const Args& a) { engDraw::Put(XY, SRC); }},
    {"PutHalf", [](const Args& a) { engDraw::PutHalf(XY, SRC); }},
    {"PutAlpha", [](const Args& a) { engDraw::PutAlpha(XY, a.f[0], SRC); }},
    {"PutAlphaRgb", [](const Args& a) { engDraw::PutAlphaRgb(XY, a.f[0], a.f[1], a.f[2], SRC); }},
    {"PutCrossfade", [](const Args& a) { engDraw::PutCrossfade(XY, a.i[7], SRC); }},
    {"PutCrossfadeEx", [](const Args& a) { engDraw::PutCrossfadeEx(XY, a.i[7], a.i[8], a.i[9], SRC); }},
    {"PutAlphaRamp",
     [](const Args& a) {
       engDraw::PutAlphaRamp(XY, a.f[0], a.f[1], a.f[2], a.i[10], static_cast<std::uint16_t>(a.i[8]), a.i[9], SRC);
     }},
    {"PutCrossfadeRamp",
     [](const Args& a) {
       engDraw::PutCrossfadeRamp(XY, a.i[7], a.i[8], a.i[9], a.i[10], static_cast<std::uint16_t>(a.i[11]), a.i[7],
                                 SRC);
     }},
    {"PutAdd", [](const Args& a) { engDraw::PutAdd(XY, SRC); }},
    {"PutAddLevel", [](const Args& a) { engDraw::PutAddLevel(XY, a.f[0], SRC); }},
    {"PutSub", [](const Args& a) { engDraw::PutSub(XY, SRC); }},
    {"PutSmooth", [](const Args& a) { engDraw::PutSmooth(XY, SRC); }},
    {"PutChannels", [](const Args& a) { engDraw::PutChannels(XY, a.i[7], a.i[8], a.i[9], SRC); }},
    {"PutBright", [](const Args& a) { engDraw::PutBright(XY, a.f[2], SRC); }},
    {"PutColorScale", [](const Args& a) { engDraw::PutColorScale(XY, a.f[0], a.f[1], a.f[2], SRC); }},
    {"PutSubLevel", [](const Args& a) { engDraw::PutSubLevel(XY, a.i[7], SRC); }},
    {"PutSubEx", [](const Args& a) { engDraw::PutSubEx(XY, a.i[7], a.i[8], a.i[9], SRC); }},
    {"PutBlur", [](const Args& a) { engDraw::PutBlur(XY, a.i[7], SRC); }},
    {"PutGreyscale", [](const Args& a) { engDraw::PutGreyscale(XY, SRC); }},
    {"PutWarp", [](const Args& a) { engDraw::PutWarp(XY, a.i[7], a.i[8], a.i[10], a.f[2], a.f[1], SRC); }},
    {"PutStretched", [](const Args& a) { engDraw::PutStretched(XY, SRC, a.i[8], a.i[9]); }},
    {"PutStretchedOpaque", [](const Args& a) { engDraw::PutStretchedOpaque(XY, SRC, a.i[9], a.i[8]); }},
    {"PutMirror", [](const Args& a) { engDraw::PutMirror(XY, a.i[7] & 3, SRC); }},
    {"PutMirrorKind", [](const Args& a) { engDraw::PutMirror(XY, a.i[7], SRC); }},
    {"PutSkipLines", [](const Args& a) { engDraw::PutSkipLines(XY, a.i[7], SRC); }},
    {"PutSkipLinesGaps", [](const Args& a) { engDraw::PutSkipLines(XY, a.i[10] == INT_MIN ? INT_MAX : -a.i[10], SRC); }},
    {"PutJitter", [](const Args& a) { engDraw::PutJitter(XY, a.i[7], SRC); }},
    {"PutSquash", [](const Args& a) { engDraw::PutSquash(XY, a.i[10], a.f[2] * 100.0f, SRC); }},
    {"PutSmear", [](const Args& a) { engDraw::PutSmear(XY, a.i[10] & 3, static_cast<std::uint16_t>(a.i[7]), SRC); }},
    {"PutSmearKind", [](const Args& a) { engDraw::PutSmear(XY, a.i[7], static_cast<std::uint16_t>(a.i[8]), SRC); }},
    {"PutDisplace", [](const Args& a) { engDraw::PutDisplace(XY, a.f[0], SRC); }},
    {"PutGlow", [](const Args& a) { engDraw::PutGlow(XY, a.i[7], a.i[8], a.i[9], a.i[11] | 0xFF, a.i[10], SRC); }},
    {"PolarMap",
     [](const Args& a) {
       engDraw::MakePolarMap(a.i[5], a.i[6], Ten(a.i[8]), Ten(a.i[9]), a.i[3], a.i[4], a.i[10], a.i[11] % 6,
                             a.i[7] % 8, a.i[7] % 7);
       engDraw::PutPolarMap(XY, a.i[7], a.i[8], a.i[2]);
     }},
    {"PutRotate", [](const Args& a) { engDraw::PutRotate(BOX, a.i[7], SRC); }},
    {"PutRotateEx", [](const Args& a) { engDraw::PutRotateEx(BOX, a.i[7], SRC); }},
    {"PutRotateZoom", [](const Args& a) { engDraw::PutRotateZoom(BOX, a.i[7], a.f[2], SRC); }},
    {"PutRotateZoomEx", [](const Args& a) { engDraw::PutRotateZoomEx(BOX, a.i[7], a.f[2], SRC); }},
    {"PutRotateZoomColor",
     [](const Args& a) {
       engDraw::PutRotateZoomColor(BOX, a.i[7], a.f[2], a.f[0], a.f[1], a.f[0], a.f[0], a.f[1], a.f[2], SRC);
     }},
    {"PutWave", [](const Args& a) { engDraw::PutWave(XY, a.i[7], a.i[8], a.f[2] * 1000.0f, SRC, a.i[10]); }},
    {"PutTiledScroll", [](const Args& a) { engDraw::PutTiledScroll(a.f[0] * 1e3f, a.f[1] * 1e3f, SRC); }},
    {"PutWaveScroll",
     [](const Args& a) { engDraw::PutWaveScroll(XY, a.i[7], a.i[8], a.f[0] * 100.0f, a.f[2] * 1e3f, SRC); }},
    {"PutWaveTile",
     [](const Args& a) { engDraw::PutWaveTile(XY, a.i[7], a.i[8], a.f[0] * 100.0f, a.f[2] * 1e3f, SRC); }},
    {"PutRepeatLines", [](const Args& a) { engDraw::PutRepeatLines(XY, a.i[7], SRC); }},
    {"RisingBlur", [](const Args& a) { engDraw::RisingBlur(XY, a.i[5], a.i[6]); }},
    {"RisingBlurFade", [](const Args& a) { engDraw::RisingBlurFade(a.i[7], a.i[8], a.i[9], XY, a.i[5], a.i[6]); }},
    {"BlurRect", [](const Args& a) { engDraw::BlurRect(XY, a.i[5], a.i[6]); }},
    {"BlurRectFade", [](const Args& a) { engDraw::BlurRectFade(a.i[7], a.i[8], a.i[9], XY, a.i[5], a.i[6]); }},
    {"ZoomRect2x", [](const Args& a) { engDraw::ZoomRect2x(XY, a.i[5], a.i[6], a.i[10]); }},
    {"ZoomRect4x", [](const Args& a) { engDraw::ZoomRect4x(XY, a.i[5], a.i[6], a.i[10]); }},
    {"CircleMosaic", [](const Args& a) { engDraw::CircleMosaic(XY, Ten(a.i[8]), a.i[7]); }},
    {"NoiseRect", [](const Args& a) { engDraw::NoiseRect(a.i[7], XY, a.i[5], a.i[6]); }},
    {"ChannelNoiseRect",
     [](const Args& a) { engDraw::ChannelNoiseRect(a.i[8], a.i[9], a.i[10], a.i[7], XY, a.i[5], a.i[6]); }},
};
// clang-format on

#undef XY
#undef SRC
#undef BOX

const int kInts[] = {INT_MIN, INT_MIN + 1, -(1 << 30), -100000, -601,   -1,      0,           1,
                     2,       46,          439,        600,     100000, 1 << 30, INT_MAX - 1, INT_MAX};
const float kFloats[] = {-std::numeric_limits<float>::infinity(),
                         -1e30f,
                         -1.0f,
                         0.0f,
                         0.5f,
                         1.0f,
                         33.0f,
                         1e30f,
                         std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};

// A surface's pixels moved into the middle of a larger block: a write before
// its first row or after its last lands in a guard band the test checks.
class GuardedPixels {
 public:
  explicit GuardedPixels(plat::Surface* surface) : surface_(surface), original_(surface->pixels) {
    const std::size_t size = static_cast<std::size_t>(surface->pitch) * surface->height;
    guard_ = 4 * static_cast<std::size_t>(surface->pitch);
    block_.assign(size + 2 * guard_, kSentinel);
    std::copy(original_, original_ + size, block_.begin() + static_cast<long>(guard_));
    surface->pixels = block_.data() + guard_;
  }
  ~GuardedPixels() { surface_->pixels = original_; }
  GuardedPixels(const GuardedPixels&) = delete;
  GuardedPixels& operator=(const GuardedPixels&) = delete;

  // Pixels of the bands before and after the surface that were written.
  int Overwritten() const {
    int n = 0;
    for (std::size_t i = 0; i < guard_; ++i) {
      n += block_[i] != kSentinel;
      n += block_[block_.size() - 1 - i] != kSentinel;
    }
    return n;
  }

 private:
  static constexpr std::uint16_t kSentinel = 0xA55A;
  plat::Surface* surface_;
  std::uint16_t* original_;
  std::size_t guard_ = 0;
  std::vector<std::uint16_t> block_;
};

class ExtremesTest : public EffectsTest {
 protected:
  Args Baseline() const { return Args{{100, 100, picture_, 0, 0, 40, 30, 3, 5, 7, 1, 2}, {0.5f, 0.7f, 1.5f}}; }
  // Every argument of every operation through every extreme value, one at a time.
  void RunAll() {
    for (const NamedOp& op : kOps) {
      SCOPED_TRACE(op.name);
      op.op(Baseline());
      for (int k = 0; k < 12; ++k) {
        for (int v : kInts) {
          Args a = Baseline();
          a.i[k] = v;
          op.op(a);
        }
      }
      for (int k = 0; k < 3; ++k) {
        for (float v : kFloats) {
          Args a = Baseline();
          a.f[k] = v;
          op.op(a);
        }
      }
    }
  }
};

}  // namespace

TEST_F(ExtremesTest, EveryArgumentOutOfRangeOnEveryPath) {
  GuardedPixels back(BackSurface);
  GuardedPixels picture(ObjectTable[picture_].surface);
  // Every walk but the polar map's, which takes a map made first.
  const LanePlaces places = {LanePlace::kKeyedRows,    LanePlace::kBlur,     LanePlace::kGlow,
                             LanePlace::kWarp,         LanePlace::kDisplace, LanePlace::kRotationTables,
                             LanePlace::kRotationRuns, LanePlace::kBlends,   LanePlace::kWeightBlends};
  ForEachPath(places, [&](const char* path, bool) {
    engDraw::SetViewRect(0, 0, 440, 600);
    FrameSeconds = 1.0f / 60.0f;
    RunAll();
    // With a view larger than the back surface nothing may leave it either.
    engDraw::SetViewRect(-1000, -1000, 5000, 5000);
    RunAll();
    // With a huge frame time the animation states run far and wrap.
    FrameSeconds = 0.1f;
    RunAll();
    EXPECT_EQ(back.Overwritten(), 0) << path;
    EXPECT_EQ(picture.Overwritten(), 0) << path;
  });
}

// 2^30 rows above the view, each of which steps the zooms: a row at a time
// took most of a second a call, a minute or more for these. The draws must
// end well within the guard's span: healthy, they take milliseconds under the
// sanitizers.
TEST_F(ExtremesTest, RotationsFarAboveTheViewReturnAtOnce) {
  const HangGuard guard("failed: the draws did not return", 10);
  for (int k = 0; k < 100; ++k) {
    ASSERT_EQ(engDraw::PutRotateZoomColor(100, -(1 << 30), 140, 20, 7 * k, 1.5f, 0.001f, 1.5f, -0.002f, 1.0f, 1.0f,
                                          1.0f, picture_, 0, 0, 40, 30),
              1);
  }
}

TEST_F(ExtremesTest, LostSurfacesDrawNothing) {
  // Blits through Put restore the surface; the effects that lock give up.
  for (const NamedOp& op : kOps) {
    BackSurface->lost = true;
    op.op(Baseline());
  }
  BackSurface->lost = true;
  EXPECT_EQ(engDraw::PutGlow(100, 100, 0, 0, 0, 0xFF, 1, picture_, 0, 0, 40, 30), 0);
  EXPECT_EQ(engDraw::NoiseRect(0, 10, 10, 4, 4), 0);
  EXPECT_EQ(engDraw::PutPolarMap(0, 0, 0, 0, picture_), 0);
  BackSurface->lost = false;
  EXPECT_EQ(engDraw::PutHalf(100, 100, picture_, 0, 0, 40, 30), 1);
  ObjectTable[picture_].surface->lost = true;
  EXPECT_EQ(engDraw::PutHalf(100, 100, picture_, 0, 0, 40, 30), 0);
  EXPECT_EQ(engDraw::RisingBlur(10, 10, 20, 20), 1);
}
