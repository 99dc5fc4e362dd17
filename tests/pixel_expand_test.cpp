// Every RGB565 value widens to the same 32-bit pixel on the lane path and the
// baseline one, in both channel orders, whatever the row's length.
#include <gtest/gtest.h>

#include <vector>

#include "platform/pixel_expand.h"
#include "tests/lane_paths.h"

namespace {

std::uint32_t Expected(std::uint16_t p, plat::WideOrder order) {
  unsigned r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  r = (r << 3) | (r >> 2);
  g = (g << 2) | (g >> 4);
  b = (b << 3) | (b >> 2);
  return order == plat::WideOrder::kRgba ? 0xFF000000u | b << 16 | g << 8 | r : 0xFF000000u | r << 16 | g << 8 | b;
}

TEST(PixelExpand, EveryValueInBothOrdersOnEveryPath) {
  std::vector<std::uint16_t> all(65536);
  for (int i = 0; i < 65536; ++i) all[static_cast<size_t>(i)] = static_cast<std::uint16_t>(i);
  ForEachPath({LanePlace::kPixelWidening}, [&](const char* path, bool) {
    for (plat::WideOrder order : {plat::WideOrder::kRgba, plat::WideOrder::kBgra}) {
      std::vector<std::uint32_t> out(all.size());
      plat::ExpandRow565(out.data(), all.data(), 65536, order);
      for (int i = 0; i < 65536; ++i) {
        ASSERT_EQ(out[static_cast<size_t>(i)], Expected(static_cast<std::uint16_t>(i), order)) << i << " " << path;
      }
    }
  });
}

TEST(PixelExpand, KnownColoursAndRowEndsOnEveryPath) {
  ForEachPath({LanePlace::kPixelWidening}, [](const char* path, bool) {
    const std::uint16_t white = 0xFFFF, black = 0, red = 0xF800;
    std::uint32_t px[3];
    const std::uint16_t in[3] = {white, black, red};
    plat::ExpandRow565(px, in, 3, plat::WideOrder::kRgba);
    EXPECT_EQ(px[0], 0xFFFFFFFFu) << path;
    EXPECT_EQ(px[1], 0xFF000000u) << path;
    EXPECT_EQ(px[2], 0xFF0000FFu) << path;  // bytes FF 00 00 FF: red first
    // Lengths around the lane width write their pixels and no more.
    for (int n = 0; n <= 19; ++n) {
      std::vector<std::uint16_t> src(static_cast<size_t>(n), 0x1234);
      std::vector<std::uint32_t> dst(static_cast<size_t>(n) + 1, 7u);
      plat::ExpandRow565(dst.data(), src.data(), n, plat::WideOrder::kBgra);
      for (int x = 0; x < n; ++x)
        ASSERT_EQ(dst[static_cast<size_t>(x)], Expected(0x1234, plat::WideOrder::kBgra)) << path << " " << n;
      EXPECT_EQ(dst.back(), 7u) << path << " " << n;
    }
  });
}

}  // namespace
