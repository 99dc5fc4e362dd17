// Sum tables: every pair of channel values must come out of the two tables
// exactly as given, and tables that cannot exist are refused.
#include "engine/effects/split_sums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/convert.h"

namespace {

// The alpha blend of one channel with n values, as float arithmetic gives it.
std::vector<std::uint8_t> AlphaResults(int n, float alpha) {
  const float dest = 1.0f - alpha;
  std::vector<std::uint8_t> r(static_cast<std::size_t>(n * n));
  for (int s = 0; s < n; ++s) {
    for (int d = 0; d < n; ++d) {
      const float mix = static_cast<float>(s) * alpha + static_cast<float>(d) * dest;
      const int v = TruncToInt(mix);
      r[static_cast<std::size_t>(s * n + d)] = static_cast<std::uint8_t>(v < 0 ? 0 : v >= n ? n - 1 : v);
    }
  }
  return r;
}

// The first pair whose table sum misses its result, or "" when none does.
std::string Miss(const std::vector<std::uint8_t>& r, int n, int bits, const std::uint16_t* p, const std::uint16_t* q) {
  for (int s = 0; s < n; ++s) {
    for (int d = 0; d < n; ++d) {
      const int sum = static_cast<std::uint16_t>(p[s] + q[d]) >> bits;
      if (sum != r[static_cast<std::size_t>(s * n + d)]) return std::to_string(s) + "," + std::to_string(d);
    }
  }
  return "";
}

}  // namespace

TEST(SplitSums, TablesGiveEveryPairExactly) {
  const struct { int n, bits; } kChannels[] = {{32, 11}, {64, 10}};
  int found = 0, tried = 0;
  for (const auto& ch : kChannels) {
    for (int i = 0; i <= 2000; ++i) {
      const float alpha = static_cast<float>(i) / 2000.0f;
      const std::vector<std::uint8_t> r = AlphaResults(ch.n, alpha);
      std::uint16_t p[64], q[64];
      ++tried;
      if (!SplitSums(r.data(), ch.n, ch.bits, alpha, 1.0f - alpha, p, q)) continue;
      ++found;
      ASSERT_EQ(Miss(r, ch.n, ch.bits, p, q), "") << "alpha " << alpha << " n " << ch.n;
    }
  }
  // Nearly every alpha splits (a handful of green ones do not).
  EXPECT_GT(found, tried - 20);
  for (float alpha : {0.0f, 0.3f, 0.5f, 1.0f}) {
    std::uint16_t p[64], q[64];
    EXPECT_TRUE(SplitSums(AlphaResults(64, alpha).data(), 64, 10, alpha, 1.0f - alpha, p, q)) << alpha;
  }
}

TEST(SplitSums, RefusesResultsNoSumGives) {
  // Odd when exactly one of s and d is: p0 + q0 and p1 + q1 below one unit,
  // p0 + q1 and p1 + q0 at least one, which no tables satisfy together.
  std::vector<std::uint8_t> r(32 * 32);
  for (int s = 0; s < 32; ++s) {
    for (int d = 0; d < 32; ++d) r[static_cast<std::size_t>(s * 32 + d)] = static_cast<std::uint8_t>((s ^ d) & 1);
  }
  std::uint16_t p[64], q[64];
  EXPECT_FALSE(SplitSums(r.data(), 32, 11, 0.5f, 0.5f, p, q));
}
