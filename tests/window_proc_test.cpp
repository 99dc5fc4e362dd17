// The window procedure and the command keys.
#include "flow/window_proc.h"
#include "engine/globals.h"
#include "engine/keys.h"
#include "flow/program.h"
#include "game/flow_state.h"
#include "platform/headless.h"
#include "tests/headless_fixture.h"

namespace {

using namespace plat;

// Runs on a started program so that the key handlers have their globals and window to act on.
class WindowProcTest : public StartedProgramTest {
 protected:
  static void Key(int vk, bool down) {
    // This goes through the dispatcher to the window procedure of window 1 and drops the result;
    // Send below calls MainWindowProc directly and returns what it gives.
    DispatchMessage(Msg{1, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WParam>(vk), 0});
  }
  static LResult Send(std::uint32_t message, WParam w, LParam l = 0) { return MainWindowProc(1, message, w, l); }
};

// S toggles Paused, but the toggle is skipped while the continue prompt is up.
TEST_F(WindowProcTest, SPausesUnlessTheContinuePromptIsUp) {
  Key('S', true);
  EXPECT_EQ(Paused, 1);
  Key('S', true);
  EXPECT_EQ(Paused, 0);
  ContinuePromptUp = 1;
  Key('S', true);
  EXPECT_EQ(Paused, 0);
}

TEST_F(WindowProcTest, TReturnsToTheTitleWithItsFirstFrameValues) {
  SceneNumber = 5;
  PreviousScene = 5;
  BackdropMode = 3;
  MouseControl = 1;
  KeyboardControl = 0;
  EffectsFlag = 0;
  NoDeathOption = 1;
  ShipType = 2;
  Paused = 1;
  Key('T', true);
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(BackdropMode, 0);
  EXPECT_EQ(MouseControl, 0);
  EXPECT_EQ(KeyboardControl, 1);
  EXPECT_EQ(EffectsFlag, 1);
  EXPECT_EQ(NoDeathOption, 0);
  EXPECT_EQ(ShipType, 0);
  EXPECT_EQ(Paused, 1);  // nothing else is reset
}

// The first Esc runs the shutdown and sets CloseState to 2; a second Esc must not run it again.
TEST_F(WindowProcTest, EscShutsDownOnceAndClosesTheWindow) {
  Key(VK_ESCAPE, true);
  EXPECT_EQ(ShutdownRuns, 1);
  EXPECT_EQ(CloseState, 2);
  Key(VK_ESCAPE, true);
  EXPECT_EQ(ShutdownRuns, 1);
}

// LastKey follows the latest key pressed and is cleared only when that same key is released;
// releasing the earlier key A leaves it.
TEST_F(WindowProcTest, OnlyTheMatchingReleaseClearsLastKey) {
  Key('A', true);
  Key('B', true);
  EXPECT_EQ(LastKey, 'B');
  EXPECT_EQ(ChoiceKey, 'B');
  Key('A', false);
  EXPECT_EQ(LastKey, 'B');
  Key('B', false);
  EXPECT_EQ(LastKey, 0);
  EXPECT_EQ(ChoiceKey, 'B');  // the choice waits for WaitKeyChoice
}

// During text input the command keys lose their effect and only TextKey records them, ending at
// the last key 'T'; mouse messages change no mouse state.
TEST_F(WindowProcTest, TextInputKeepsKeysAndButtonsFromTheGame) {
  engSystem::BeginTextInput();
  Key(VK_ESCAPE, true);
  Key('S', true);
  Key('T', true);
  EXPECT_EQ(ShutdownRuns, 0);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(TextKey, 'T');
  Send(WM_LBUTTONDOWN, 0);
  Send(WM_RBUTTONDOWN, 0);
  Send(WM_LBUTTONDBLCLK, 0);
  EXPECT_EQ(MouseLeftDown + MouseRightDown + MouseButtonHeld + MouseButtonPressed + MouseLeftDoubleClick, 0);
}

// Mode 2 ignores VK_MENU but records Alt with another key; mode 1 records VK_MENU too.
TEST_F(WindowProcTest, SystemKeysFollowTheAltMode) {
  // Display set-up leaves the mode at 0: every system key down is swallowed.
  engSystem::SetAltKeyMode(0);
  EXPECT_EQ(Send(WM_SYSKEYDOWN, VK_F4, KEY_ALT_DOWN_BIT), 0);
  EXPECT_EQ(Send(WM_SYSKEYDOWN, VK_F10), 0);
  EXPECT_EQ(LastKey, 0);
  engSystem::SetAltKeyMode(2);
  Send(WM_SYSKEYDOWN, VK_MENU);
  EXPECT_EQ(LastKey, 0);
  Send(WM_SYSKEYDOWN, 'X', KEY_ALT_DOWN_BIT);
  EXPECT_EQ(LastKey, 'X');
  engSystem::SetAltKeyMode(1);
  Send(WM_SYSKEYDOWN, VK_MENU);
  EXPECT_EQ(LastKey, VK_MENU);
}

TEST_F(WindowProcTest, MouseButtonsAndPosition) {
  // x is the low word and y the high word; 40000 is read unsigned, so it does not turn negative.
  Send(WM_MOUSEMOVE, 0, (LParam(500) << 16) | 40000);  // unsigned words
  EXPECT_EQ(MouseX, 40000);
  EXPECT_EQ(MouseY, 500);
  Send(WM_LBUTTONDOWN, 0);
  EXPECT_EQ(MouseLeftDown, 1);
  EXPECT_EQ(MouseButtonHeld, 1);
  Send(WM_RBUTTONDOWN, 0);
  // Pressing right while left is down makes the right button, 2, the held and pressed button.
  EXPECT_EQ(MouseButtonHeld, 2);
  EXPECT_EQ(MouseButtonPressed, 2);
  Send(WM_LBUTTONUP, 0);  // the right button is the one held now
  EXPECT_EQ(MouseLeftDown, 0);
  EXPECT_EQ(MouseButtonHeld, 2);
  Send(WM_RBUTTONUP, 0);
  EXPECT_EQ(MouseButtonHeld, 0);
  EXPECT_EQ(Send(WM_LBUTTONDBLCLK, 0), 0);
  EXPECT_EQ(MouseLeftDoubleClick, 1);
}

TEST_F(WindowProcTest, MoveReadsSignedWords) {
  // WM_MOVE words are signed: 32769 becomes 32769 - 65536 = -32767 and 65526 becomes -10, while
  // 32768 below is kept positive.
  Send(WM_MOVE, 0, (LParam(65535 - 9) << 16) | 32769);
  EXPECT_EQ(WindowOriginX, 32769 - 65536);
  EXPECT_EQ(WindowOriginY, -10);
  Send(WM_MOVE, 0, (LParam(200) << 16) | 32768);
  EXPECT_EQ(WindowOriginX, 32768);
  EXPECT_EQ(WindowOriginY, 200);
}

// Only releases of the watched key Z count, and the second release counts even without a new
// press: 2.
TEST_F(WindowProcTest, WatchedKeyReleasesAreCounted) {
  engSystem::WatchKeyReleases('Z');
  Key('Z', true);
  Key('Z', false);
  Key('Q', false);
  Key('Z', false);
  EXPECT_EQ(engSystem::KeyReleaseCount(), 2);
}

TEST_F(WindowProcTest, ActivationTracksTheApplicationState) {
  Send(WM_ACTIVATEAPP, 1);
  EXPECT_EQ(ApplicationActive, 1);
  CursorShown = 0;
  Send(WM_ACTIVATEAPP, 0);
  EXPECT_EQ(ApplicationActive, 0);
  // Losing activation shows the cursor again; the screen-saver command is answered with 0.
  EXPECT_EQ(CursorShown, 1);
  EXPECT_EQ(Send(WM_SYSCOMMAND, SC_SCREENSAVE), 0);
}

}  // namespace
