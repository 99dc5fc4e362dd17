/*
 * Tests the joystick layer against the headless platform's fake sticks. It checks direction
 * thresholds around a captured centre, neutral reads for absent sticks and out-of-range numbers,
 * button edge states, the hold and analog ramps, and the display setup retaking the centre. Each
 * test sets a fake stick's position and buttons first and then reads them back through the engine
 * calls.
 */
#include <vector>

#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/joystick.h"
#include "engine/object_table.h"
#include "engine/screen.h"
#include "headless_fixture.h"
#include "platform/joystick.h"

namespace {

// The middle of the 0 to 65535 axis range that the cases use.
constexpr std::uint32_t kCentre = 32767;

class JoystickTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    plat::headless::ResetJoysticks();
    // Stick 0 is plugged in before JoystickInit so that the centre it captures is (32767, 32767);
    // stick 1 stays absent, and its centre reads 0.
    plat::headless::SetJoystick(0, true, kCentre, kCentre, 0);
    JoystickInit();
  }
  void TearDown() override {
    plat::headless::ResetJoysticks();
    HeadlessTest::TearDown();
  }
  static void Stick(std::uint32_t x, std::uint32_t y, std::uint32_t buttons = 0) {
    plat::headless::SetJoystick(0, true, x, y, buttons);
  }
};

TEST_F(JoystickTest, ThresholdsAroundTheCentre) {
  int x = -1, y = -1;
  JoystickGetCentre(0, &x, &y);
  EXPECT_EQ(x, 32767);
  EXPECT_EQ(y, 32767);
  struct Case {
    std::uint32_t x, y;
    int dx, dy, keypad;
  };
  // Each axis has a dead band of 16383 either side of the centre: 32767 - 16384 = 16383 reads -1,
  // 16384 reads 0, 32767 + 16383 = 49150 reads +1, and 49149 reads 0. The keypad numbers are laid
  // out like a numeric keypad, with 7 8 9 for up, 4 5 6 for level and 1 2 3 for down. For example,
  // (0, 0) gives dx -1, dy -1 and so 7.
  const Case cases[] = {
      {16383, kCentre, -1, 0, 4}, {16384, kCentre, 0, 0, 5}, {49150, kCentre, 1, 0, 6}, {49149, kCentre, 0, 0, 5},
      {0, 0, -1, -1, 7},          {kCentre, 0, 0, -1, 8},    {65535, 0, 1, -1, 9},      {0, 65535, -1, 1, 1},
      {kCentre, 65535, 0, 1, 2},  {65535, 65535, 1, 1, 3},
  };
  for (const Case& c : cases) {
    Stick(c.x, c.y);
    // The preset 9s make a call that writes nothing fail the check.
    int dx = 9, dy = 9;
    JoystickDirection(0, &dx, &dy);
    EXPECT_EQ(dx, c.dx) << c.x << "," << c.y;
    EXPECT_EQ(dy, c.dy) << c.x << "," << c.y;
    EXPECT_EQ(JoystickKeypadDirection(0), c.keypad) << c.x << "," << c.y;
    JoystickPosition(0, &x, &y);
    EXPECT_EQ(x, static_cast<int>(c.x));
    EXPECT_EQ(y, static_cast<int>(c.y));
  }
}

TEST_F(JoystickTest, MissingSticksAndBadNumbersReadNeutral) {
  // Stick 1 was missing at start-up: centre (0, 0), so once plugged any position counts as right and down.
  int x = -1, y = -1, dx = 9, dy = 9;
  JoystickGetCentre(1, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(JoystickKeypadDirection(1), 5);
  JoystickDirection(1, &dx, &dy);
  EXPECT_EQ(dx, 0);
  plat::headless::SetJoystick(1, true, 10, 10, 0);
  EXPECT_EQ(JoystickKeypadDirection(1), 3);

  // Every button bit is set, so the out-of-range stick numbers must read 0 even though stick 0 is
  // fully pressed.
  Stick(0, 0, 0xFFFFFFFFu);
  for (int stick : {-1, 2, 1000}) {
    EXPECT_EQ(JoystickKeypadDirection(stick), 5);
    EXPECT_EQ(JoystickButton(stick, 1), 0);
    EXPECT_EQ(JoystickButtonEdge(stick, 1), 0);
    EXPECT_EQ(JoystickButtonHold(stick, 1), 0);
    JoystickPosition(stick, &x, &y);
    EXPECT_EQ(x, 0);
    JoystickAnalogRamp(stick, &x, &y);
    EXPECT_EQ(x, 0);
    JoystickSetRamp(stick, 1, 1);
  }
  for (int n : {0, 33, -1}) EXPECT_EQ(JoystickButton(0, n), 0) << n;
  // With every bit set, button numbers 1 to 32 read their bits and 32 is the highest; 0, 33 and -1
  // fall outside and read 0.
  EXPECT_EQ(JoystickButton(0, 32), 1);
  // The edge and hold reads give 0 for button 5 as they do for 0, even with bit 5 set.
  for (int n : {0, 5}) {
    EXPECT_EQ(JoystickButtonEdge(0, n), 0) << n;
    EXPECT_EQ(JoystickButtonHold(0, n), 0) << n;
  }
}

TEST_F(JoystickTest, EdgeStatesFollowTheButtons) {
  // Button 1 pressed, held, released, up; pressed again right after a release reads held.
  const std::uint32_t masks[] = {1, 1, 0, 0, 1, 0, 1, 1};
  // The edge codes are 0 for up, 1 for just pressed, 3 for held and 2 for just released; each read
  // compares the new mask with the state stored for that button.
  const int edges[] = {1, 3, 2, 0, 1, 2, 3, 3};
  for (int i = 0; i < 8; ++i) {
    Stick(kCentre, kCentre, masks[i]);
    EXPECT_EQ(JoystickButtonEdge(0, 1), edges[i]) << "step " << i;
  }
  // Four at once, from the states each button had.
  Stick(kCentre, kCentre, 0b1010);
  int b[4] = {9, 9, 9, 9};
  // The mask 0b1010 holds down buttons 2 and 4. Button 1 goes from held to released (2), button 2
  // is newly pressed (1) and button 3 stays up (0).
  JoystickButtonEdges4(0, &b[0], &b[1], &b[2], &b[3]);
  EXPECT_EQ(std::vector<int>(b, b + 4), (std::vector<int>{2, 1, 0, 1}));
  JoystickButtons4(0, &b[0], &b[1], &b[2], &b[3]);
  EXPECT_EQ(std::vector<int>(b, b + 4), (std::vector<int>{0, 1, 0, 1}));

  // A transition reads every button up; the first call after it with the button down is a press.
  TransitionState.counter = 5;
  EXPECT_EQ(JoystickButtonEdge(0, 2), 0);
  EXPECT_EQ(JoystickButtonEdge(0, 2), 0);
  TransitionState.counter = 0;
  EXPECT_EQ(JoystickButtonEdge(0, 2), 1);

  // An unplugged stick keeps its states and reports 0.
  plat::headless::SetJoystick(0, false, 0, 0, 0);
  EXPECT_EQ(JoystickButtonEdge(0, 2), 0);
  JoystickButtonEdges4(0, &b[0], &b[1], &b[2], &b[3]);
  EXPECT_EQ(b[1], 0);
  // Index 1 is button 2: its stored press survives the unplugged read.
  EXPECT_EQ(JoystickStates[0].buttonStates[1], 1);
}

TEST_F(JoystickTest, RampsStayAtZeroUntilRatesAreSet) {
  // The fixture never calls JoystickSetRamp, so both rates are still 0.
  Stick(65535, 0, 1);
  FrameSeconds = 0.5f;
  int x = 9, y = 9;
  JoystickAnalogRamp(0, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(JoystickButtonHold(0, 1), 0);
}

TEST_F(JoystickTest, HoldRampClimbsToHundredAndDropsOnRelease) {
  // This sets an axis rate of 200 and a hold rate of 50 per second. At 60 frames a second the hold
  // climbs 50 / 60 per frame, which gives about 50 after 60 frames and reaches 100 by frame 120.
  JoystickSetRamp(0, 200, 50);
  FrameSeconds = 1.0f / 60.0f;
  Stick(kCentre, kCentre, 1);
  std::vector<int> hold;
  for (int frame = 1; frame <= 150; ++frame) hold.push_back(JoystickButtonHold(0, 1));
  EXPECT_NEAR(hold[59], 50, 1);  // one second
  EXPECT_GE(hold[118], 98);
  for (int frame = 121; frame <= 150; ++frame) EXPECT_EQ(hold[frame - 1], 100) << frame;
  Stick(kCentre, kCentre, 0);
  EXPECT_EQ(JoystickButtonHold(0, 1), 0);
  // The four-button form, and an unreadable stick leaves the ramps alone.
  Stick(kCentre, kCentre, 0b0100);
  int b[4];
  JoystickButtonHolds4(0, &b[0], &b[1], &b[2], &b[3]);
  EXPECT_EQ(b[2], 0);  // 50 / 60 truncated
  EXPECT_GT(JoystickStates[0].holdRamps[2], 0.0f);
  plat::headless::SetJoystick(0, false, 0, 0, 0);
  JoystickButtonHolds4(0, &b[0], &b[1], &b[2], &b[3]);
  EXPECT_GT(JoystickStates[0].holdRamps[2], 0.0f);
  JoystickClearButtons();
  EXPECT_EQ(JoystickStates[0].holdRamps[2], 0.0f);
  EXPECT_EQ(JoystickStates[0].holdRate, 50.0f);
}

TEST_F(JoystickTest, AnalogRampReachesHundredAndComesBack) {
  JoystickSetRamp(0, 200, 50);
  // At 200 per second, a 0.05 s frame moves the ramp by 10, so it reaches 100 on the tenth call.
  FrameSeconds = 0.05f;
  int x = 0, y = 0;
  Stick(65535, kCentre);
  std::vector<int> xs;
  for (int i = 0; i < 12; ++i) {
    JoystickAnalogRamp(0, &x, &y);
    xs.push_back(x);
  }
  EXPECT_EQ(xs[0], 10);
  EXPECT_EQ(xs[9], 100);  // half a second
  EXPECT_EQ(xs[11], 100);
  EXPECT_EQ(y, 0);
  Stick(kCentre, kCentre);
  for (int i = 0; i < 10; ++i) JoystickAnalogRamp(0, &x, &y);
  EXPECT_EQ(x, 0);
  // A further call at centre leaves rampX at 0; it does not pass below zero.
  JoystickAnalogRamp(0, &x, &y);
  EXPECT_EQ(JoystickStates[0].rampX, 0.0f);
  Stick(0, 0);
  for (int i = 0; i < 30; ++i) JoystickAnalogRamp(0, &x, &y);
  EXPECT_EQ(x, -100);
  EXPECT_EQ(y, -100);
}

TEST_F(JoystickTest, DisplaySetUpTakesTheCentre) {
  Stick(1000, 2000, 1);
  JoystickSetRamp(0, 5, 5);
  FullScreen = 0;
  // Setting up the screen retakes the centre from the stick's current position, (1000, 2000), and
  // clears the axis rate set just above.
  ASSERT_EQ(engDraw::Screen(440, 600, 2), 1);
  EXPECT_EQ(JoystickCentreX[0], 1000);
  EXPECT_EQ(JoystickCentreY[0], 2000);
  EXPECT_EQ(JoystickStates[0].axisRate, 0.0f);
  engDraw::ReleaseAll();
}

}  // namespace
