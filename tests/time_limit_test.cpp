/*
 * Tests RunTimeLimit. TimeLeft drops by one each time timer slot 1 expires, and reaching zero sets
 * TimeUpFlag; exactly 3000 ms later the scene goes to 1 and PreviousScene is cleared. With no
 * lives left the flag is set at once, and the stage ends 9000 ms later.
 */
#include <gtest/gtest.h>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "game/score_state.h"
#include "game/time_limit.h"
#include "tests/headless_fixture.h"

using TimeLimit = HeadlessTest;

TEST_F(TimeLimit, CountsDownOnSlotOneAndReturnsToTheTitle) {
  SceneNumber = 2;
  PreviousScene = 2;
  TimeLimitMode = 1;
  TimeLeft = 2;
  Lives = 50;
  engSystem::SetWait(1, 0);
  RunTimeLimit();
  EXPECT_EQ(TimeLeft, 1);
  EXPECT_EQ(SceneNumber, 2);
  RunTimeLimit();  // slot 1 not yet expired
  EXPECT_EQ(TimeLeft, 1);
  plat::headless::AdvanceMilliseconds(1000);
  RunTimeLimit();
  EXPECT_EQ(TimeLeft, 0);
  EXPECT_EQ(TimeUpFlag, 1);
  // Stepping 2999 ms and then 1 ms pins the return to exactly 3000 ms after time ran out.
  plat::headless::AdvanceMilliseconds(2999);
  RunTimeLimit();
  EXPECT_EQ(SceneNumber, 2);
  plat::headless::AdvanceMilliseconds(1);
  RunTimeLimit();
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(PreviousScene, 0);
}

TEST_F(TimeLimit, LivesRunningOutEndTheStageNineSecondsLater) {
  SceneNumber = 2;
  TimeLimitMode = 1;
  TimeLeft = 100;
  Lives = 0;
  FrameSeconds = 0.016f;
  RunTimeLimit();
  EXPECT_EQ(TimeUpFlag, 1);
  EXPECT_EQ(TimeUpReturnClock, 0.016f);
  plat::headless::AdvanceMilliseconds(9000);
  RunTimeLimit();
  EXPECT_EQ(SceneNumber, 1);
}
