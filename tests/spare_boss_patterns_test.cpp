// A few of the spare bosses' pattern rows on their templates: volleys that
// slide sideways as a whole while they open, wide rows opening at two speeds,
// and the rings of thirty on their uneven keys.
#include <gtest/gtest.h>

#include "stages/spare/alt_boss2_volleys.h"
#include "stages/spare/alt_boss4_drops.h"
#include "stages/spare/alt_boss4_ring.h"
#include "tests/boss_test_support.h"

namespace {

class SpareBossPatterns : public BossPatternTest {
 protected:
  void SetUp() override {
    BossPatternTest::SetUp();
    ResetBosses();
    AltBoss2State.x = AltBoss4State.x = 100;
    AltBoss2State.y = AltBoss4State.y = 0;
    FrameSeconds = 1.0f / 60;
    PlayerX = 0;
  }
};

TEST_F(SpareBossPatterns, SlidingVolleysOpenWhileTheWholeVolleyMovesAside) {
  Call(ScheduleAltBoss2ArcVolley4, 30);  // key 30: group 0
  const float heights[] = {50, 73, 80, 73, 50};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(AltBoss2ArcVolley4Pool[k].x, 190);
    EXPECT_EQ(AltBoss2ArcVolley4Pool[k].y, heights[k]);
  }
  EXPECT_EQ(CountActive(AltBoss2ArcVolley4Pool), 5);
  MoveAltBoss2ArcVolley4();
  // Piece 0 opens left at 100 px/s and the volley slides right at 45: 55/60
  // px to the left in the frame; piece 4 145/60 to the right; all fall 3 px.
  EXPECT_NEAR(AltBoss2ArcVolley4Pool[0].x, 190 - 55.0 / 60, 1e-4);
  EXPECT_NEAR(AltBoss2ArcVolley4Pool[2].x, 190 + 45.0 / 60, 1e-4);
  EXPECT_NEAR(AltBoss2ArcVolley4Pool[4].x, 190 + 145.0 / 60, 1e-4);
  EXPECT_NEAR(AltBoss2ArcVolley4Pool[0].y, 53, 1e-4);
  EXPECT_EQ(AltBoss2ArcVolley4Pool[0].vx, 45);
  // Its mirror image slides left; the middle volley does not slide at all.
  Call(ScheduleAltBoss2ArcVolley5, 30);
  Call(ScheduleAltBoss2ArcVolley1, 30);
  MoveAltBoss2ArcVolley5();
  MoveAltBoss2ArcVolley1();
  EXPECT_NEAR(AltBoss2ArcVolley5Pool[2].x, 430 - 45.0 / 60, 1e-4);
  EXPECT_NEAR(AltBoss2ArcVolley1Pool[4].x, 310 + 80.0 / 60, 1e-4);  // 16 five times a frame
  EXPECT_EQ(AltBoss2ArcVolley1Pool[4].vx, 0);
}

TEST_F(SpareBossPatterns, WideRowsLeaveSideBySideAndTheLeftOneOpensTwiceAsFast) {
  Call(ScheduleAltBoss4WideArcVolleyLeft, 10);
  Call(ScheduleAltBoss4WideArcVolleyRight, 10);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(AltBoss4WideArcVolleyLeftPool[k].x, 176 + 22 * k);
    EXPECT_EQ(AltBoss4WideArcVolleyRightPool[k].x, 376 + 22 * k);
  }
  MoveAltBoss4WideArcVolleyLeft();
  MoveAltBoss4WideArcVolleyRight();
  EXPECT_NEAR(AltBoss4WideArcVolleyLeftPool[0].x, 176 - 200.0 / 60, 1e-4);
  EXPECT_NEAR(AltBoss4WideArcVolleyLeftPool[4].x, 264 + 200.0 / 60, 1e-4);
  EXPECT_NEAR(AltBoss4WideArcVolleyRightPool[0].x, 376 - 100.0 / 60, 1e-4);
  EXPECT_EQ(AltBoss4WideArcVolleyRightPool[2].x, 420);
  EXPECT_NEAR(AltBoss4WideArcVolleyLeftPool[2].y, 83, 1e-4);
}

TEST_F(SpareBossPatterns, RingsOfThirtyCircleTheAimOnTheirUnevenKeys) {
  // The first window of its script, 151 calls: the rings of counts 30, 60,
  // 120 and 150.
  Call(ScheduleAltBoss4AimedRing, 151);
  EXPECT_EQ(CountActive(AltBoss4AimedRingPool), 4 * 30);
  for (int s = 120; s < 300; ++s) EXPECT_EQ(AltBoss4AimedRingPool[s].active, 0);
  // Ring 0 from (x + 220, y + 190): shot 0 on the aim at the ship's corner
  // + 20, here straight below; shot 15 straight away from it; 12 degrees apart.
  ResetBosses();
  AltBoss4State.x = 100;
  AltBoss4State.y = 0;
  PlayerX = 300;  // aim point (320, 520)
  Call(ScheduleAltBoss4AimedRing, 30);
  ASSERT_EQ(CountActive(AltBoss4AimedRingPool), 30);
  const AimedShotRecord* ring = AltBoss4AimedRingPool;
  EXPECT_EQ(ring[0].x, 320);
  EXPECT_EQ(ring[0].y, 190);
  EXPECT_EQ(ring[29].x, 320);
  EXPECT_NEAR(ring[0].heading, kPi / 2, 1e-5);
  EXPECT_NEAR(ring[15].heading, 3 * kPi / 2, 1e-5);
  EXPECT_NEAR(ring[1].heading - ring[0].heading, 2 * kPi / 30, 1e-5);
}

}  // namespace
