// The warp against the plain per-pixel routine (libm's exp, sqrt and cos for
// every pixel) over random pictures, places, views and arguments, odd ones
// included; and its terms on the lane paths against libm's, float for float,
// with the pixels they must leave to libm: those whose result lies within
// the lanes' error bound of a point halfway between two floats.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/convert.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/warp.h"
#include "engine/effects/warp_terms.h"
#include "engine/screen.h"
#include "platform/cpu_lanes.h"
#include "tests/effects_fixture.h"

namespace {

void ReferenceWarp(int x, int y, int amplitude, int frequency, int step, float scale, float shear, int object, int sx1,
                   int sy1, int sx2, int sy2) {
  EffectFrame f;
  if (OpenEffectFrame(x, y, object, sx1, sy1, sx2, sy2, f) != FrameOpen::Ready) return;
  if (step < 1 || f.fullW < 1 || f.fullH < 1) return;
  const float fullW = static_cast<float>(f.fullW), fullH = static_cast<float>(f.fullH);
  for (int r = 0; r < f.h; r += step) {
    const std::uint16_t* src = f.SrcRow(r);
    for (int k = 0; k < f.w; k += step) {
      float nx = 2.0f / fullW * static_cast<float>(k) - 1.0f;
      float ny = 2.0f / fullH * static_cast<float>(r) - 1.0f;
      float e = static_cast<float>(std::exp(static_cast<double>(ny * ny - nx * nx)));
      float rho = static_cast<float>(std::sqrt(static_cast<double>(nx * nx + ny * ny)));
      float wave = static_cast<float>(std::cos(static_cast<double>(rho * static_cast<float>(frequency))));
      float v = (wave * e + 1.0f) * static_cast<float>(amplitude) / 2.0f + static_cast<float>(r);
      long long px =
          static_cast<long long>(f.x) + TruncToInt((static_cast<float>(k) + static_cast<float>(r) * shear) * scale);
      long long py = static_cast<long long>(f.y) + TruncToInt(v * scale);
      if (px < ViewRect.left || px >= ViewRect.right || py < ViewRect.top || py >= ViewRect.bottom) continue;
      if (!InsideSurface(f.dst, px, py)) continue;
      PixelAt(f.dst, px, py) = src[k];
    }
  }
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class WarpReferenceTest : public RandomEffectsTest {
 protected:
  template <std::size_t n>
  int Pick(const int (&odd)[n], int percent, int lo, int hi) {
    return Chance(percent) ? odd[Uniform(0, static_cast<int>(n) - 1)] : Uniform(lo, hi);
  }
  template <std::size_t n>
  float Pick(const float (&odd)[n], int percent, float lo, float hi) {
    return Chance(percent) ? odd[Uniform(0, static_cast<int>(n) - 1)]
                           : std::uniform_real_distribution<float>(lo, hi)(rng_);
  }
};

TEST_F(WarpReferenceTest, WarpMatchesThePlainRoutineOnEveryPath) {
  // Frequencies from 185364 on take some pixels' cos past the lanes' reach.
  static const int kFrequencies[] = {0, -7, 185364, 200000, 1 << 24, INT_MAX, INT_MIN};
  static const int kAmplitudes[] = {0, -1, 1000, 1 << 20, INT_MAX, INT_MIN};
  static const int kSteps[] = {0, -1, 7, 1000, INT_MAX};
  static const float kScales[] = {0.0f, -0.0f, -1.0f, 1e-30f, 1e30f, -1e30f, kInf, -kInf, kNaN};
  for (int trial = 0; trial < 400; ++trial) {
    const int w = Uniform(1, 260), h = Uniform(1, 120);
    const int slot = RandomPicture(w, h);
    RandomView();
    const Source s = RandomSource(w, h);
    const int x = Uniform(-150, 460), y = Uniform(-150, 620);
    const int amplitude = Pick(kAmplitudes, 15, -60, 60), frequency = Pick(kFrequencies, 20, -40, 40);
    const int step = Pick(kSteps, 10, 1, 4);
    const float scale = Pick(kScales, 20, -2.0f, 3.0f), shear = Pick(kScales, 20, -1.5f, 1.5f);
    ComparePaths(
        "trial " + std::to_string(trial) + " amplitude " + std::to_string(amplitude) + " frequency " +
            std::to_string(frequency) + " step " + std::to_string(step) + " scale " + std::to_string(scale) +
            " shear " + std::to_string(shear),
        {LanePlace::kWarp},
        [&] { engDraw::PutWarp(x, y, amplitude, frequency, step, scale, shear, slot, s.sx1, s.sy1, s.sx2, s.sy2); },
        [&] { ReferenceWarp(x, y, amplitude, frequency, step, scale, shear, slot, s.sx1, s.sy1, s.sx2, s.sy2); });
    if (HasFatalFailure()) return;
    engDraw::ReleaseObject(slot);
  }
}

TEST_F(WarpReferenceTest, RowsAndColumnsReachTheViewsEdgesOnEveryPath) {
  // Straight (amplitude 0) and waved rows across each edge of the view and
  // of the surface, drawn forwards and mirrored (scale -1): the first and
  // the last rows and columns drawn lie on the edges.
  const int slot = RandomPicture(60, 80);
  struct Case {
    int x, y, amplitude;
    float scale;
    RectI view;
  };
  const RectI whole{0, 0, 440, 600}, band{130, 130, 160, 160};
  const Case kCases[] = {
      {50, -30, 0, 1.0f, whole},  {50, 560, 0, 1.0f, whole},  {100, 100, 0, 1.0f, band},  {50, -30, 9, 1.0f, whole},
      {50, 560, 9, 1.0f, whole},  {100, 100, -9, 1.0f, band}, {-30, 50, 0, 1.0f, whole},  {410, 50, 0, 1.0f, whole},
      {-30, 50, 9, -1.0f, whole}, {410, 50, 9, -1.0f, whole}, {100, 100, 9, -1.0f, band},
  };
  for (const Case& c : kCases) {
    engDraw::SetViewRect(c.view.left, c.view.top, c.view.right, c.view.bottom);
    ComparePaths(
        "at " + std::to_string(c.x) + "," + std::to_string(c.y) + " amplitude " + std::to_string(c.amplitude) +
            " scale " + std::to_string(c.scale),
        {LanePlace::kWarp}, [&] { engDraw::PutWarp(c.x, c.y, c.amplitude, 5, 1, c.scale, 0.0f, slot, 0, 0, 60, 80); },
        [&] { ReferenceWarp(c.x, c.y, c.amplitude, 5, 1, c.scale, 0.0f, slot, 0, 0, 60, 80); });
  }
}

// --- the terms ---------------------------------------------------------------

std::uint32_t Bits(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Columns for WarpTerms, with the room past the last one that lanes read.
struct Columns {
  std::vector<float> nx2, column;
  std::vector<double> expNx2;

  explicit Columns(const std::vector<float>& values)
      : nx2(values), column(values.size() + kWarpBlock), expNx2(values.size() + kWarpBlock) {
    nx2.resize(values.size() + kWarpBlock);
    for (std::size_t j = 0; j < nx2.size(); ++j) expNx2[j] = ExpTerm(-nx2[j]);
  }

  WarpRow Row(float ny2, float frequency) const {
    return {ny2, ExpTerm(ny2), nx2.data(), expNx2.data(), column.data(), frequency, 1.0f, 0.0f, 0.0f, 1.0f};
  }
};

class WarpTermsTest : public ::testing::Test {
 protected:
  void TearDown() override { AllowEveryLanePath(); }

  // WarpTerms of [first, end) on one path against ExactWarpTerms; returns
  // how many pixels libm computed.
  static int CheckTerms(const std::string& what, const WarpRow& row, int first, int end) {
    std::vector<float> e(end + kWarpBlock), wave(end + kWarpBlock);
    const int exact = WarpTerms(row, first, end, e.data(), wave.data());
    for (int j = first; j < end; ++j) {
      float wantE, wantWave;
      ExactWarpTerms(row, j, wantE, wantWave);
      EXPECT_EQ(Bits(e[j]), Bits(wantE)) << what << " column " << j << " nx2 " << row.nx2[j] << " ny2 " << row.ny2;
      EXPECT_EQ(Bits(wave[j]), Bits(wantWave))
          << what << " column " << j << " nx2 " << row.nx2[j] << " frequency " << row.frequency;
    }
    return exact;
  }
};

TEST_F(WarpTermsTest, LanesGiveLibmsFloatsAndLeaveItFewOnEveryPath) {
  std::mt19937 rng(77);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  for (int trial = 0; trial < 2000; ++trial) {
    // The warp's own range, nearly equal squares (exp next to 1), tiny ones,
    // and some past the lanes' reach (|nx²| > 8, NaN).
    const int columns = std::uniform_int_distribution<int>(1, 70)(rng);
    const bool wide = trial % 4 == 0;  // squares up to ExpTerm's reach and past it
    const float ny2 = wide ? uniform(-10.0f, 10.0f) : uniform(0.0f, 1.0f);
    std::vector<float> values(columns);
    for (float& v : values) {
      switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
        case 0:
          v = std::nextafter(ny2, uniform(-1.0f, 1.0f));
          break;
        case 1:
          v = std::ldexp(uniform(0.0f, 1.0f), -std::uniform_int_distribution<int>(10, 140)(rng));
          break;
        case 2:
          v = trial % 3 == 0 ? uniform(-20.0f, 20.0f) : kNaN;
          break;
        default:
          v = wide ? uniform(-8.0f, 8.0f) : uniform(0.0f, 2.0f);
      }
    }
    // Frequencies as the warp has them (whole), and fractional ones; the
    // angle passes the lanes' reach (2^18) in some.
    const float frequency = trial % 7 == 0   ? uniform(-3e5f, 3e5f)
                            : trial % 2 == 0 ? std::round(uniform(-60.0f, 60.0f))
                                             : uniform(-1000.0f, 1000.0f);
    const Columns c(values);
    const int first = std::uniform_int_distribution<int>(0, columns - 1)(rng);
    ForEachPath({LanePlace::kWarp}, [&](const char* path, bool) {
      CheckTerms(std::string(path) + " trial " + std::to_string(trial), c.Row(ny2, frequency), first, columns);
    });
  }
  // On the warp's own range libm takes under one pixel in a thousand.
  std::vector<float> values;
  for (int k = 0; k < 400; ++k) {
    const float nx = 2.0f / 400.0f * static_cast<float>(k) - 1.0f;
    values.push_back(nx * nx);
  }
  const Columns c(values);
  ForEachPath({LanePlace::kWarp}, [&](const char* path, bool lanes) {
    int exact = 0, pixels = 0;
    for (int r = 0; r < 400; r += 3, pixels += 400) {
      const float ny = 2.0f / 400.0f * static_cast<float>(r) - 1.0f;
      exact += CheckTerms(path, c.Row(ny * ny, 6.0f), 0, 400);
    }
    if (lanes) {
      EXPECT_LT(exact * 1000, pixels) << path;
    }
  });
}

// The distance from v to the nearest point halfway between two floats,
// relative to v.
long double FromMidpoint(long double v) {
  const float nearest = static_cast<float>(v);
  const long double up = std::nextafter(nearest, kInf), down = std::nextafter(nearest, -kInf);
  const long double half = std::min(std::fabs(v - (nearest + up) / 2), std::fabs(v - (nearest + down) / 2));
  return half / std::fabs(v);
}

TEST_F(WarpTermsTest, LanesLeaveToLibmWhatLiesWithinTheirBoundOfAMidpointOnEveryPath) {
  // Arguments whose exp or cos lies within 2^-47 of a midpoint (libm must
  // take them) or just past 2^-44 (the lanes keep them: their margin, 2^7
  // ulps of a double, is not drawn wider). The tiny cos is 4e-9, next to a
  // zero.
  struct Case {
    bool cosine;
    float argument;
    bool nearMidpoint;
  };
  static const Case kCases[] = {
      {false, 0x1.b78498p-1f, true},  {false, -0x1.edfb24p-1f, true}, {false, 0x1p-24f, true},
      {false, 0x1.01187ap-1f, false}, {false, 0x1.19bc2ep-1f, false}, {true, 0x1.21497ep+1f, true},
      {true, 0x1.4b3ef8p+1f, true},   {true, 0x1.394dd8p+1f, false},  {true, 0x1.3d957p+1f, false},
      {true, 0x1.f9cbe2p+7f, false},
  };
  for (const Case& k : kCases) {
    const long double exact =
        k.cosine ? std::cos(static_cast<long double>(k.argument)) : std::exp(static_cast<long double>(k.argument));
    const std::string what = std::string(k.cosine ? "cos " : "exp ") + std::to_string(k.argument);
    if (k.nearMidpoint) {
      ASSERT_LT(FromMidpoint(exact), 0x1p-47L) << what;
    } else {
      ASSERT_GT(FromMidpoint(exact), 0x1p-44L) << what;
    }
    // exp: d = ny² - 0 with cos(0); cos: rho = 1 (nx² = ny² = 1/2), exp(0).
    const Columns c({k.cosine ? 0.5f : 0.0f});
    const WarpRow row = k.cosine ? c.Row(0.5f, k.argument) : c.Row(k.argument, 0.0f);
    ForEachPath({LanePlace::kWarp}, [&](const char* path, bool lanes) {
      EXPECT_EQ(CheckTerms(what + " " + path, row, 0, 1), lanes ? k.nearMidpoint : 1) << what << " " << path;
    });
  }
}

TEST_F(WarpTermsTest, LanesLeaveToLibmWhatLiesPastTheirReachOnEveryPath) {
  // cos at 2^18 and beyond; exp of 9 (past ExpTerm's 8) either way.
  const Columns c({0.5f, 0.5f, 0.5f, 9.0f, 0.0f});
  const WarpRow far = c.Row(0.5f, 0x1p18f), exp = c.Row(9.0f, 0.0f), near = c.Row(0.5f, 0x1.fffffep17f);
  ForEachPath({LanePlace::kWarp}, [&](const char* path, bool lanes) {
    EXPECT_EQ(CheckTerms(path, far, 0, 3), 3) << path;
    EXPECT_EQ(CheckTerms(path, exp, 4, 5), 1) << path;
    EXPECT_EQ(CheckTerms(path, near, 0, 3), lanes ? 0 : 3) << path;
  });
}

}  // namespace
