// The view-rectangle shutter.
#include "engine/shutter.h"
#include "engine/frame_pacer.h"
#include "engine/screen.h"
#include "tests/headless_fixture.h"

namespace {

class ShutterTest : public HeadlessTest {
 protected:
  // Each test starts from the full 440 by 600 view and a frame time of one sixtieth of a second.
  void SetUp() override {
    HeadlessTest::SetUp();
    ViewRect = {0, 0, 440, 600};
    FrameSeconds = 1.0f / 60.0f;
  }
  static void ExpectView(int l, int t, int r, int b) {
    EXPECT_EQ(ViewRect.left, l);
    EXPECT_EQ(ViewRect.top, t);
    EXPECT_EQ(ViewRect.right, r);
    EXPECT_EQ(ViewRect.bottom, b);
  }
  // Steps until StepShutter returns 0 or the state drops to 0 or below, counting the final step.
  // The cap of 10000 stops a shutter that never ends.
  static int StepsUntilIdle() {
    int steps = 0;
    while (engDraw::StepShutter() && ShutterState > 0 && steps < 10000) ++steps;
    return steps + 1;
  }
};

TEST_F(ShutterTest, StepSizeFollowsSpeedWithOnePixelAtLeast) {
  struct Case {
    float speed;
    int step;
  } cases[] = {{600.0f, 11}, {0.0f, 1}, {-500.0f, 1}, {59.0f, 1}, {61.0f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    ViewRect = {0, 0, 440, 600};
    ShutterState = 0;
    ASSERT_EQ(engDraw::StartShutter(0, 1, c.speed, 0), 1);
    ExpectView(0, 600, 440, 600);
    engDraw::StepShutter();
    EXPECT_EQ(ViewRect.top, 600 - c.step);
    ShutterState = 0;
    // SavedViewRect holds the full view that StartShutter replaced.
    ViewRect = SavedViewRect;
  }
}

TEST_F(ShutterTest, StartingShapesOfAnOpening) {
  struct Case {
    int kind;
    RectI start;
  } cases[] = {{1, {0, 600, 440, 600}},   {2, {0, 0, 440, 0}},       {3, {440, 0, 440, 600}},
               {4, {0, 0, 0, 600}},       {5, {0, 300, 440, 300}},   {6, {220, 0, 220, 600}},
               {7, {220, 300, 220, 300}}, {8, {170, 300, 270, 300}}, {9, {220, 250, 220, 350}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ViewRect = {0, 0, 440, 600};
    ShutterState = 0;
    ASSERT_EQ(engDraw::StartShutter(0, c.kind, 600.0f, 100), 1);
    ExpectView(c.start.left, c.start.top, c.start.right, c.start.bottom);
    StepsUntilIdle();
    EXPECT_EQ(ShutterState, 0);
    EXPECT_EQ(ShutterOpened, 1);
    ExpectView(0, 0, 440, 600);
  }
}

TEST_F(ShutterTest, KindEightGrowsTallThenWide) {
  // Kind 8 first grows to full height while keeping its width of 100 (170 to 270), then widens by
  // 11 pixels on each side per step.
  engDraw::StartShutter(0, 8, 600.0f, 100);
  while (ViewRect.top != 0) engDraw::StepShutter();
  ExpectView(170, 0, 270, 600);
  engDraw::StepShutter();
  ExpectView(159, 0, 281, 600);
}

TEST_F(ShutterTest, ClosingsEndHeldShut) {
  for (int kind = 1; kind <= 9; ++kind) {
    SCOPED_TRACE(kind);
    ViewRect = {0, 0, 440, 600};
    ShutterState = 0;
    ASSERT_EQ(engDraw::StartShutter(1, kind, 600.0f, 100), 1);
    ExpectView(0, 0, 440, 600);
    int steps = 0;
    while (ShutterState == 2 && steps++ < 10000) engDraw::StepShutter();
    EXPECT_EQ(ShutterState, -1);
    EXPECT_EQ(ShutterClosed, 1);
    EXPECT_TRUE(ViewRect.left >= ViewRect.right || ViewRect.top >= ViewRect.bottom);
  }
}

TEST_F(ShutterTest, KindOneClosingMayOvershoot) {
  // Kind 1 closes at 11 pixels a step. After 54 steps the top is at 594, still above 600; the 55th
  // step takes it to 605 and ends the shutter there.
  engDraw::StartShutter(1, 1, 600.0f, 0);
  for (int i = 0; i < 54; ++i) engDraw::StepShutter();
  EXPECT_EQ(ShutterState, 2);
  engDraw::StepShutter();
  EXPECT_EQ(ShutterState, -1);
  EXPECT_EQ(ViewRect.top, 605);
}

TEST_F(ShutterTest, SecondStartIsRefusedWithoutChanges) {
  engDraw::StartShutter(0, 5, 100.0f, 0);
  engDraw::StepShutter();
  RectI view = ViewRect;
  // A start made while a shutter runs returns 0 and leaves its kind, speed, state and view as they
  // were.
  EXPECT_EQ(engDraw::StartShutter(1, 2, 50.0f, 10), 0);
  EXPECT_EQ(ShutterState, 1);
  EXPECT_EQ(ShutterKind, 5);
  EXPECT_EQ(ShutterSpeed, 100.0f);
  EXPECT_EQ(ViewRect.top, view.top);
}

TEST_F(ShutterTest, HeldShutViewIsRestoredBeforeTheNextStart) {
  // CloseShutter empties the view and holds the state at -1, and StepShutter then returns 0. The
  // next start first restores the saved full view, so kind 6 begins at the centre line, x 220.
  engDraw::CloseShutter();
  ExpectView(0, 0, 0, 0);
  EXPECT_EQ(ShutterState, -1);
  EXPECT_EQ(engDraw::StepShutter(), 0);
  ASSERT_EQ(engDraw::StartShutter(0, 6, 600.0f, 0), 1);
  EXPECT_EQ(SavedViewRect.right, 440);
  ExpectView(220, 0, 220, 600);
}

TEST_F(ShutterTest, CloseInTheMiddleSavesThePartialView) {
  // One step of kind 5 at 11 pixels makes 300 - 11 = 289 and 300 + 11 = 311. CloseShutter saves
  // this partial view, and the next start begins from it.
  engDraw::StartShutter(0, 5, 600.0f, 0);
  engDraw::StepShutter();
  engDraw::CloseShutter();
  EXPECT_EQ(SavedViewRect.top, 289);
  EXPECT_EQ(SavedViewRect.bottom, 311);
  engDraw::StartShutter(1, 5, 600.0f, 0);
  EXPECT_EQ(ViewRect.top, 289);
}

TEST_F(ShutterTest, FullScreenViewCentresOnTheField) {
  // A 440-wide view at 180 to 620 centres kind 6 on x 400.
  ViewRect = {180, 0, 620, 600};
  engDraw::StartShutter(0, 6, 0.0f, 0);
  ExpectView(400, 0, 400, 600);
}

TEST_F(ShutterTest, UnknownKindFinishesAtOnce) {
  // The unknown kinds 12 and -3 finish on their first step: an opening leaves the full view, and a
  // closing ends in the shut state.
  ASSERT_EQ(engDraw::StartShutter(0, 12, 600.0f, 0), 1);
  ExpectView(0, 0, 440, 600);
  engDraw::StepShutter();
  EXPECT_EQ(ShutterState, 0);
  EXPECT_EQ(ShutterOpened, 1);
  engDraw::StartShutter(1, -3, 600.0f, 0);
  engDraw::StepShutter();
  EXPECT_EQ(ShutterState, -1);
  EXPECT_EQ(ShutterClosed, 1);
}

TEST_F(ShutterTest, KindZeroDrawsAKind) {
  // Kind 0 draws a kind from 1 to 9.
  engDraw::StartShutter(0, 0, 600.0f, 0);
  EXPECT_GE(ShutterKind, 1);
  EXPECT_LE(ShutterKind, 9);
}

}  // namespace
