// RepeatedSum against the loop it stands for: the same float, bit for bit,
// at every count checked, across binades, signs, ties to even, numbers below
// the normal range, overflow and values that are not finite.
#include "engine/effects/repeated_sum.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::uint32_t Bits(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

std::string Show(float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a (0x%08x)", static_cast<double>(v), static_cast<unsigned>(Bits(v)));
  return text;
}

// The same float, or both not a number (their payloads are the compiler's choice).
::testing::AssertionResult Same(float want, float got) {
  if (Bits(want) == Bits(got) || (std::isnan(want) && std::isnan(got))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "want " << Show(want) << ", got " << Show(got);
}

// Steps start by step up to `last` times and checks RepeatedSum at every
// count up to 64 and at the counts `checked` picks after that; once a step
// changes nothing, at the last count and at the largest.
template <class Checked>
void ExpectLoop(float start, float step, long long last, Checked checked) {
  float x = start;
  for (long long n = 0; n <= last; ++n) {
    if (n <= 64 || checked(n)) {
      ASSERT_TRUE(Same(x, RepeatedSum(start, step, n))) << start << " + " << step << " x " << n;
    }
    const float next = x + step;
    if (Bits(next) == Bits(x)) {
      for (long long m : {last, LLONG_MAX}) {
        ASSERT_TRUE(Same(x, RepeatedSum(start, step, m))) << start << " + " << step << " x " << m;
      }
      return;
    }
    x = next;
  }
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(RepeatedSum, MatchesTheLoopOnChosenSteps) {
  struct Case {
    float start, step;
  };
  const Case cases[] = {
      {1.0f, 1.0f},                  // whole numbers up to 2^24, where they stop
      {7.5f, 0.01f},                 // a zoom growing by rows
      {-3.0f, 0.001f},               // up through 0
      {100.0f, -0.37f},              // down through 0 and on
      {1.0f, 0x1.8p-23f},            // a unit and a half: a tie at every step
      {0x1.000002p0f, 0x1.4p-22f},   // two and a half units from an odd one
      {-1.0f, 0x1p-24f},             // towards 0, into the binade below
      {0x1p-140f, -0x3p-149f},       // below the normal range, through 0
      {-0x1.8p-126f, 0x1.f4p-140f},  // from normal numbers into the smallest
      {0.0f, 0x1p-149f},             // the smallest step of all
      {3e38f, 1e37f},                // on to infinity
      {-3e38f, 1e32f},               // across every binade, through 0 to infinity
      {1e30f, -1e-30f},              // a step too small to count
      {-0.0f, 0.0f},                 // 0 less its sign
      {-0.0f, -0.0f},
      {1.0f, kNaN},
      {kNaN, 1.0f},
      {kInf, -kInf},
      {1.0f, kInf},
      {-kInf, 1e38f},
  };
  for (const Case& c : cases) {
    ExpectLoop(c.start, c.step, (1 << 25) + 3, [](long long n) { return n % 4099 == 0 || (n & (n - 1)) == 0; });
  }
}

TEST(RepeatedSum, MatchesTheLoopOnRandomSteps) {
  std::mt19937 rng(20240611);
  auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int trial = 0; trial < 100; ++trial) {
    // Any sign and exponent, and a step 2^0 to 2^-30 of it, of either sign.
    const float start = std::ldexp(std::uniform_real_distribution<float>(1.0f, 2.0f)(rng), uniform(-149, 127)) *
                        (uniform(0, 1) ? 1.0f : -1.0f);
    const float step = std::ldexp(start, -uniform(0, 30)) * std::uniform_real_distribution<float>(-2.0f, 2.0f)(rng);
    SCOPED_TRACE(trial);
    ExpectLoop(start, step, 1 << 20, [&](long long) { return uniform(0, 999) == 0; });
    if (HasFatalFailure()) return;
  }
}

// The cost does not grow with the count (a blit's hidden rows reach 2^32):
// no loop gets through this one. ExpectLoop asks the same of every case.
TEST(RepeatedSum, CountsNoLoopCouldFinish) {
  EXPECT_TRUE(Same(16777216.0f, RepeatedSum(1.0f, 1.0f, LLONG_MAX)));
  EXPECT_TRUE(Same(-1.0f, RepeatedSum(-1.0f, 2.0f, 0)));
  EXPECT_TRUE(Same(-1.0f, RepeatedSum(-1.0f, 2.0f, -5)));
}

}  // namespace
