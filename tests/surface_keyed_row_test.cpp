// Keyed rows take 32, 16 or 8 pixels a step by what the processor has: each
// path copies exactly the pixels that are not the key, at every length and
// alignment, and leaves the pixels around the row alone.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/surface_blit.h"
#include "tests/lane_paths.h"

namespace {

class SurfaceKeyedRow : public ::testing::Test {
 protected:
  void TearDown() override { AllowEveryLanePath(); }
};

TEST_F(SurfaceKeyedRow, CopiesExactlyTheUnkeyedPixelsOnEveryPath) {
  constexpr std::uint16_t kGuard = 0x0F0F;
  std::mt19937 rng(7);
  ForEachPath({LanePlace::kKeyedRows}, [&](const char* path, bool) {
    for (std::uint16_t key : {std::uint16_t{0}, std::uint16_t{0xF81F}}) {
      for (int n = 0; n <= 70; ++n) {
        for (int offset = 0; offset < 3; ++offset) {
          std::vector<std::uint16_t> src(static_cast<size_t>(n + offset));
          for (auto& p : src) p = rng() % 5 < 2 ? key : static_cast<std::uint16_t>(rng());
          std::vector<std::uint16_t> dst(static_cast<size_t>(n + 2));
          for (auto& p : dst) p = static_cast<std::uint16_t>(rng());
          dst.front() = dst.back() = kGuard;
          std::vector<std::uint16_t> want = dst;
          for (int x = 0; x < n; ++x) {
            if (src[static_cast<size_t>(offset + x)] != key)
              want[static_cast<size_t>(x + 1)] = src[static_cast<size_t>(offset + x)];
          }
          plat::CopyRowKeyed(dst.data() + 1, src.data() + offset, n, key);
          ASSERT_EQ(dst, want) << path << " length " << n << " offset " << offset << " key " << key;
        }
      }
    }
  });
}

// A row copied onto itself shifted by a pixel reads pixels the copy wrote:
// the result is the eight-pixel order's on every machine. Rows that only
// touch (50 pixels apart) take the lanes.
TEST_F(SurfaceKeyedRow, OverlappingRowsKeepTheBaselineOrderOnEveryPath) {
  for (int shift : {-1, 1, -9, 9, -50, 50}) {
    std::vector<std::uint16_t> plain;
    ForEachPath({LanePlace::kKeyedRows}, [&](const char* path, bool lanes) {
      std::vector<std::uint16_t> row(170);
      for (size_t x = 0; x < row.size(); ++x) row[x] = x % 7 == 3 ? 0 : static_cast<std::uint16_t>(100 + x);
      std::uint16_t* base = row.data() + 60;
      plat::CopyRowKeyed(base + shift, base, 50, 0);
      if (!lanes) plain = row;
      EXPECT_EQ(row, plain) << path << " shift " << shift;
    });
  }
}

}  // namespace
