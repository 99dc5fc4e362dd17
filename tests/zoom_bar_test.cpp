// The bar that grows while the time is up.
#include <gtest/gtest.h>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/object_table.h"
#include "game/asset_handles.h"
#include "game/score_state.h"
#include "game/time_limit.h"
#include "tests/headless_fixture.h"
#include "tests/pixel_fixture.h"

using ZoomBar = PixelTest;

// The bar is 300 wide from x 170: it fits the 800-wide full-screen display;
// on the 440-wide field the blit refuses it, as the display did.
TEST_F(ZoomBar, GrowsFromTheMiddleOnlyWhileTheTimeIsUp) {
  ASSERT_EQ(engDraw::Screen(800, 600, 2), 1);
  WritePicture("MYMY.BMP", 224, 80, [](int x, int y) { return (y >= 70 && x >= 81 && x < 136) ? 0xF80000u : 0u; });
  ImgMymy = engDraw::LoadObject("MYMY.BMP", 2);
  ASSERT_GT(ImgMymy, 3);
  FrameSeconds = 0.5f;
  ZoomBarHeight = 20.0f;
  DrawZoomBar();
  EXPECT_EQ(Back(300, 235), 0);
  EXPECT_FLOAT_EQ(ZoomBarHeight, 20.0f);

  TimeUpFlag = 1;
  DrawZoomBar();
  EXPECT_EQ(Back(170, 230), 0xF800);  // (480 - 20) / 2
  EXPECT_EQ(Back(469, 249), 0xF800);
  EXPECT_EQ(Back(300, 229), 0);
  EXPECT_EQ(Back(300, 250), 0);
  EXPECT_EQ(Back(470, 240), 0);
  EXPECT_EQ(RefusedBlitCount, 0);
  EXPECT_FLOAT_EQ(ZoomBarHeight, 35.0f);
}
