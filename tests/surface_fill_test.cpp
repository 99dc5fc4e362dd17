// Row fills take a byte fill or eight pixels at a time: every length fills
// exactly its pixels, for colours whose two bytes match and for those that differ.
#include <gtest/gtest.h>

#include <vector>

#include "platform/surface_blit.h"

namespace {

TEST(SurfaceFill, EveryLengthFillsItsPixelsAndNoMore) {
  constexpr std::uint16_t kGuard = 0x0F0F;
  for (std::uint16_t value : {std::uint16_t{0x1234}, std::uint16_t{0x0000}, std::uint16_t{0xABAB}}) {
    for (int n = 0; n <= 19; ++n) {
      std::vector<std::uint16_t> row(static_cast<size_t>(n) + 2, kGuard);
      plat::FillRow(row.data() + 1, n, value);
      EXPECT_EQ(row.front(), kGuard) << n;
      EXPECT_EQ(row.back(), kGuard) << n;
      for (int x = 1; x <= n; ++x) ASSERT_EQ(row[static_cast<size_t>(x)], value) << "length " << n << " at " << x;
    }
  }
}

}  // namespace
