// Surfaces as the effects' lane paths take them: pitch equal to width, no
// side above kMaxSurfaceSide, zero-filled.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Surface, PitchIsTheWidthAndNoSideIsAboveTheLimit) {
  constexpr int kMax = plat::kMaxSurfaceSide;
  struct Case {
    int width, height;
    bool made;
  };
  // Each side may reach kMaxSurfaceSide but not pass it; zero, negative and INT_MAX sides are
  // refused and give a null surface.
  const Case cases[] = {
      {1, 1, true},         {440, 600, true}, {kMax, 1, true}, {3, kMax, true},           {kMax + 1, 1, false},
      {1, kMax + 1, false}, {0, 5, false},    {5, -1, false},  {INT_MAX, INT_MAX, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    plat::Surface* s = plat::CreateSurface(c.width, c.height);
    ASSERT_EQ(s != nullptr, c.made);
    if (!s) continue;
    EXPECT_EQ(s->width, c.width);
    EXPECT_EQ(s->height, c.height);
    EXPECT_EQ(s->pitch, s->width);
    EXPECT_EQ(s->pixels[0], 0);
    // The buffer's first pixel and its last, at pitch × height − 1, both read 0 on a new surface.
    EXPECT_EQ(s->pixels[static_cast<long>(s->pitch) * s->height - 1], 0);
    plat::DestroySurface(s);
  }
}

}  // namespace
