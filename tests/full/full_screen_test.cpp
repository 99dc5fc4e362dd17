// The full-screen build (shooter-full): an 800 x 600 display with the 440-wide
// field at x 180 to 620; what flies off the field may go on to the display's
// right edge at 800.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/bosses/boss3_state.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/screen.h"
#include "engine/shutdown.h"
#include "engine/state.h"
#include "flow/program.h"
#include "flow/title_scene.h"
#include "game/stage_clock.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "platform/plat.h"
#include "player/ship_death.h"
#include "player/ship_state.h"

namespace {

static_assert(kFullScreenBuild, "this binary tests the full-screen build");

class FullScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RestoreProgramStartState();
    ASSERT_TRUE(plat::Init(plat::BackendKind::Headless));
    plat::headless::SetProgramDirectory(SHOOTER_BUILD_DIR);
    FrameTimerStart();
  }
  // A started program ends as a close ends it: the next test's fresh state
  // would otherwise drop what this one loaded.
  void TearDown() override {
    if (WindowHandle) engSystem::Shutdown();
    plat::Quit();
  }

  // The real main loop until `frames` more scene frames have run; a frame
  // comes every 17 passes or so, so a hundred times that is a stuck loop.
  static void RunFrames(int frames) {
    long long target = SceneFramesRun + frames;
    for (long passes = 0; SceneFramesRun < target; ++passes) {
      ASSERT_LT(passes, 100L * frames + 1000) << "no scene frame";
      ASSERT_EQ(MainLoopPass(), 0);
    }
  }
  static void Key(int vk, bool down) { plat::headless::PostKey(vk, down); }

  // Start-up, the title, Enter, and the stage's opening transition.
  static void StartStageOne() {
    ASSERT_EQ(StartProgram(1), 1);
    // Full screen runs only while active: the window has the focus, as the
    // desktop tells the SDL back end.
    plat::PostMessage(WindowHandle, plat::WM_ACTIVATEAPP, 1, 0);
    plat::headless::AdvanceMilliseconds(100);
    RunFrames(2);
    Key(plat::VK_RETURN, true);
    RunFrames(1);
    Key(plat::VK_RETURN, false);
    RunFrames(60);
    ASSERT_EQ(SceneNumber, 2);
  }
};

TEST_F(FullScreenTest, StageOneDrawsOnlyInsideTheFieldOfTheWideDisplay) {
  StartStageOne();
  EXPECT_EQ(ScreenWidth, 800);
  EXPECT_EQ(ScreenHeight, 600);
  EXPECT_EQ(ViewRect.left, 180);
  EXPECT_EQ(ViewRect.right, 620);
  int width = 0, height = 0;
  const std::vector<std::uint16_t>& frame = plat::headless::LastFrame(width, height);
  ASSERT_EQ(width, 800);
  ASSERT_EQ(height, 600);
  int drawnInField = 0, drawnOutside = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool drawn = frame[static_cast<size_t>(y) * width + x] != 0;
      if (x >= 180 && x < 620) drawnInField += drawn;
      else drawnOutside += drawn;
    }
  }
  EXPECT_GT(drawnInField, 440 * 600 / 4);
  EXPECT_EQ(drawnOutside, 0);
}

// The 60-wide ship stops at the field's edges: x 180 on the left, its right
// edge at 620.
TEST_F(FullScreenTest, TheShipStaysBetween180And620) {
  StartStageOne();
  Key(plat::VK_RIGHT, true);
  RunFrames(200);
  Key(plat::VK_RIGHT, false);
  RunFrames(2);
  EXPECT_EQ(PlayerX, 560.0f);
  Key(plat::VK_LEFT, true);
  RunFrames(300);
  Key(plat::VK_LEFT, false);
  RunFrames(2);
  EXPECT_EQ(PlayerX, 180.0f);
}

// Stage 3's boss comes down to its hold at the field's left edge, x 180, and
// the ship's shots from the middle of the field find its box there.
TEST_F(FullScreenTest, StageThreesBossHoldsAt180WhereTheShipsShotsHitIt) {
  ASSERT_EQ(StartProgram(1), 1);
  plat::PostMessage(WindowHandle, plat::WM_ACTIVATEAPP, 1, 0);
  plat::headless::AdvanceMilliseconds(100);
  RunFrames(2);
  StartNewGame(5);
  RunFrames(40);
  ASSERT_EQ(SceneNumber, 5);
  StageTimeline = 1460;  // the waves are over; the boss comes in
  Key('C', true);
  // The second hold of its movement script, from clock 141 to 162.
  for (int frame = 0; frame < 2000 && Boss3State.moveClock < 150; ++frame) RunFrames(1);
  ASSERT_GE(Boss3State.moveClock, 150);
  EXPECT_EQ(Boss3State.x, 180.0f);
  EXPECT_EQ(Boss3State.y, 0.0f);
  EXPECT_LT(Boss3State.hitPoints, 780.0f);
  EXPECT_EQ(RefusedBlitCount, 0);
}

// A fragment of the ship's explosion lives until it passes x 800, not 440.
TEST_F(FullScreenTest, ShipFragmentsLeaveAtTheDisplaysRightEdge) {
  const struct {
    float x;
    int active;
  } cases[] = {{441, 1}, {619, 1}, {800, 1}, {801, 0}, {-60, 1}, {-61, 0}};
  FrameSeconds = 0;  // no movement: only the leave test
  for (const auto& c : cases) {
    ShipFragmentRecord& f = ShipFragments[0];
    f = ShipFragmentRecord{};
    f.active = 1;
    f.x = c.x;
    f.y = 300;
    MoveShipExplosion();
    EXPECT_EQ(f.active, c.active) << "x " << c.x;
  }
}

}  // namespace
