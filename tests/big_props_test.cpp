#include <gtest/gtest.h>

#include "engine/frame_pacer.h"
#include "game/big_props.h"
#include "tests/game_assets_fixture.h"

namespace {

class BigPropsTest : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    // Every boss picture is 8 x 8 here, so each of its reads in view is a
    // refused blit: the count tells how often it was drawn.
    WriteAssets();
    LoadGameAssets();
    FrameSeconds = 0.1f;
  }
};

}  // namespace

TEST_F(BigPropsTest, PropFallsAtItsSpeedAndLeavesAtTheBottom) {
  SpawnBigPropB();
  EXPECT_EQ(BigPropB.y, -300.0f);
  MoveBigPropB();  // the first move uses the speed left from before: 0
  EXPECT_EQ(BigPropB.y, -300.0f);
  MoveBigPropB();
  EXPECT_EQ(BigPropB.y, -278.0f);
  SpawnBigPropB();  // still falling: not put back
  EXPECT_EQ(BigPropB.y, -278.0f);
  BigPropB.y = 479;
  MoveBigPropB();
  EXPECT_EQ(BigPropB.active, 0);
  EXPECT_EQ(BigPropB.x, -500.0f);
  EXPECT_EQ(BigPropB.y, 2550.0f);
  EXPECT_EQ(BigPropA.active, 0);
}

TEST_F(BigPropsTest, BossPicturesComeOutOnTheirCounters) {
  for (int i = 0; i < 9; ++i) ScheduleBossPictures();
  EXPECT_EQ(BossPictures[0].active, 0);
  ScheduleBossPictures();
  EXPECT_EQ(BossPictures[0].active, 1);
  EXPECT_EQ(BossPictures[0].x, 100.0f);
  EXPECT_EQ(BossPictures[0].y, -360.0f);
  EXPECT_EQ(BossPictures[1].active, 0);

  BossPictures[0].y = 100;  // a release while it falls does not restart it
  for (auto& r : BossPictures) r.counter = 9;
  ScheduleBossPictures();
  EXPECT_EQ(BossPictures[0].y, 100.0f);

  for (auto& r : BossPictures) r.counter = kBossPictureCycle - 1;
  ScheduleBossPictures();
  EXPECT_EQ(BossPictures[5].counter, 0);

  MoveBossPictures();
  EXPECT_EQ(BossPictures[0].y, 100.0f);  // speed 0 until the first move set it
  MoveBossPictures();
  EXPECT_FLOAT_EQ(BossPictures[0].y, 117.8f);
  BossPictures[0].y = 481;
  MoveBossPictures();
  EXPECT_EQ(BossPictures[0].active, 0);
  EXPECT_EQ(BossPictures[0].y, 2550.0f);
}

TEST_F(BigPropsTest, EachActiveRecordDrawsTheWholeSet) {
  for (auto& r : BossPictures) r = {0, 0, -500, 2550, 0, 0, 0, 0};
  BossPictures[0] = {0, 0, 100, 50, 0, 0, 0, 1};
  BossPictures[3] = {0, 0, 100, 2550, 0, 0, 0, 1};
  long long before = RefusedBlitCount;
  DrawBossPictures();
  // Picture 0 lies in view and is read twice; picture 3 is parked out of view.
  EXPECT_EQ(RefusedBlitCount - before, 2);
}
