// The main loop: scene dispatch, the first-frame flag and closing.
#include <vector>

#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/screen.h"
#include "engine/shutter.h"
#include "flow/program.h"
#include "flow/scene_table.h"
#include "platform/headless.h"
#include "tests/headless_fixture.h"

namespace {

std::vector<int> g_calls;          // scene number at each scene call
std::vector<int> g_changedAtCall;  // SceneChanged seen by each call
int g_switchTo = -1;               // a scene call changes to this scene once

void RecordingScene() {
  g_calls.push_back(SceneNumber);
  g_changedAtCall.push_back(SceneChanged);
  if (g_switchTo >= 0) {
    SceneNumber = g_switchTo;
    PreviousScene = 0;
    g_switchTo = -1;
  }
}

class MainLoopTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_changedAtCall.clear();
    g_switchTo = -1;
    StartedProgramTest::SetUp();
    if (HasFatalFailure()) return;
    // Loading takes time on a real machine: the first pass finds a frame due.
    plat::headless::AdvanceMilliseconds(100);
    for (auto& entry : SceneTable) entry = {entry.listed, RecordingScene, nullptr};
  }
  // Runs passes until `frames` more scene frames have run.
  void RunFrames(long long frames) {
    long long target = SceneFramesRun + frames;
    for (int guard = 0; SceneFramesRun < target && guard < 1000000; ++guard) ASSERT_EQ(MainLoopPass(), 0);
  }
};

TEST_F(MainLoopTest, OnlyListedScenesConsultTheGate) {
  struct Case {
    int scene;
    bool listed;
  } cases[] = {{0, false}, {1, true},  {2, true},  {3, true},  {4, false}, {5, true},   {6, true},   {7, false},
               {8, true},  {9, false}, {10, true}, {11, true}, {12, true}, {13, false}, {-1, false}, {99, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SceneNumber = c.scene;
    PreviousScene = c.scene;
    FramePacer.CurrentTick = -12345;  // the gate overwrites this on every call
    g_calls.clear();
    for (int pass = 0; pass < 40; ++pass) MainLoopPass();
    EXPECT_EQ(FramePacer.CurrentTick != -12345, c.listed);
    EXPECT_EQ(!g_calls.empty(), c.listed);
  }
}

TEST_F(MainLoopTest, StartUpEntersTheTitleAndItsFirstFrameSeesTheChange) {
  RunFrames(3);
  ASSERT_EQ(g_calls.size(), 3u);
  EXPECT_EQ(g_calls[0], 1);
  EXPECT_EQ(g_changedAtCall[0], 1);
  EXPECT_EQ(g_changedAtCall[1], 0);
  EXPECT_EQ(g_changedAtCall[2], 0);
}

TEST_F(MainLoopTest, SceneChangedSurvivesOnlyIntoTheVeryNextPass) {
  RunFrames(2);
  // A change made inside a scene call, followed by an accepted pass: the new
  // scene sees its first frame.
  FramePacer.PacingOn = 0;
  g_switchTo = 2;
  RunFrames(2);
  EXPECT_EQ(g_calls.back(), 2);
  EXPECT_EQ(g_changedAtCall.back(), 1);
  EXPECT_EQ(PreviousScene, 2);

  // The same change followed by a refused pass: the flag is gone by the time a
  // frame is accepted.
  FramePacer.PacingOn = 1;
  g_switchTo = 3;
  RunFrames(1);
  EXPECT_EQ(SceneNumber, 3);
  EXPECT_EQ(SceneChanged, 1);
  RunFrames(1);
  EXPECT_EQ(g_calls.back(), 3);
  EXPECT_EQ(g_changedAtCall.back(), 0);
}

TEST_F(MainLoopTest, ClosingTransitionRunsNoScene) {
  RunFrames(1);
  TransitionState.direction = 1;
  PendingScene = 5;
  size_t calls = g_calls.size();
  for (int pass = 0; pass < 50; ++pass) MainLoopPass();
  EXPECT_EQ(g_calls.size(), calls);
}

TEST_F(MainLoopTest, SceneChangeRestoresAShutteredView) {
  ViewRect = {100, 100, 200, 200};
  SavedViewRect = {0, 0, 440, 600};
  ShutterState = 3;
  g_switchTo = 2;
  RunFrames(1);
  EXPECT_EQ(ShutterState, 0);
  EXPECT_EQ(ViewRect.right, 440);
  EXPECT_EQ(ViewRect.bottom, 600);
}

TEST_F(MainLoopTest, DoubleClickFlagLastsOnePass) {
  MouseLeftDoubleClick = 1;
  plat::headless::AdvanceMilliseconds(1);
  while (MainLoopPass() == 0 && MouseLeftDoubleClick) {}
  EXPECT_EQ(MouseLeftDoubleClick, 0);
}

TEST_F(MainLoopTest, CursorHidesOverTheClientAreaOnly) {
  plat::headless::SetCursorScreenPos(100, 100);
  RunFrames(1);
  EXPECT_EQ(CursorShown, 0);
  EXPECT_FALSE(plat::headless::CursorVisible());
  plat::headless::SetCursorScreenPos(440, 100);  // right edge is outside
  RunFrames(1);
  EXPECT_EQ(CursorShown, 1);
  EXPECT_TRUE(plat::headless::CursorVisible());
  plat::headless::SetCursorScreenPos(10, 10);
  MessageBoxUp = 1;  // an open box keeps the cursor shown
  RunFrames(1);
  EXPECT_EQ(CursorShown, 1);
}

TEST_F(MainLoopTest, EscEndsTheLoopWithOneShutdown) {
  RunFrames(1);
  plat::headless::PostKey(plat::VK_ESCAPE, true);
  int passes = 0;
  while (MainLoopPass() == 0 && passes < 100) ++passes;
  EXPECT_LT(passes, 100);
  EXPECT_EQ(ShutdownRuns, 1);
  EXPECT_EQ(CloseState, 2);
  EXPECT_FALSE(plat::headless::WindowOpen());
}

TEST_F(MainLoopTest, CloseBoxEndsTheLoopWithOneShutdown) {
  RunFrames(1);
  plat::PostMessage(1, plat::WM_CLOSE, 0, 0);
  plat::PostMessage(1, plat::WM_CLOSE, 0, 0);  // a second close after the shutdown only destroys
  int passes = 0;
  while (MainLoopPass() == 0 && passes < 100) ++passes;
  EXPECT_LT(passes, 100);
  EXPECT_EQ(ShutdownRuns, 1);
  EXPECT_EQ(CloseState, 2);
}

TEST_F(MainLoopTest, InactiveFullScreenWaitsInsteadOfRunningFrames) {
  WindowFlags = 0;  // what the full-screen build has
  ApplicationActive = 0;
  size_t calls = g_calls.size();
  for (int pass = 0; pass < 100; ++pass) MainLoopPass();
  EXPECT_EQ(g_calls.size(), calls);
  plat::SendMessage(1, plat::WM_ACTIVATEAPP, 1, 0);
  RunFrames(1);
  EXPECT_GT(g_calls.size(), calls);
}

class SecondCopyTest : public HeadlessTest {};

TEST_F(SecondCopyTest, ExitsAtOnceAndRaisesTheFirst) {
  plat::headless::SetOtherInstanceRunning(true);
  EXPECT_EQ(WinMain(1), 0);
  EXPECT_EQ(plat::headless::RaiseRequests(), 1);
  EXPECT_FALSE(plat::headless::WindowOpen());
  EXPECT_EQ(SceneNumber, 0);
}

}  // namespace
