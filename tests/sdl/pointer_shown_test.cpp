// The mouse pointer as the X server shows it (XFixes), moved by the user
// through the server (XTEST): hidden over the game, the windowed program's
// field and the whole full-screen one, as each program started by a player
// hides it; and shown over a message box the game raises, though its window
// had hidden it.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "display_child.h"
#include "engine/error_box.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/shutdown.h"
#include "engine/state.h"
#include "flow/window_proc.h"
#include "own_display.h"
#include "plain_window.h"
#include "platform/plat.h"
#include "tests/progress_wait.h"
#include "tests/sdl/private_runtime.h"
#include "x_input.h"
#include "x_window.h"

namespace {

// True once `mouse` reads the pointer `shown` (or hidden) at ten looks in a
// row, a second at least: on its way to one state, a program may pass through
// the other for a moment. False when `wait` gave up.
bool PointerSettles(const XMouse& mouse, bool shown, ProgressWait wait, std::string& failure) {
  constexpr int kReads = 10;
  int held = 0;
  const bool settled = wait.Until([&](int) {
    held = mouse.PointerShown() == shown ? held + 1 : 0;
    return held == kReads;
  });
  failure += wait.Failure();
  return settled;
}

// The window of the program that the server shows, other than `besides`,
// once it shows; 0 when `wait` gave up first.
std::uint64_t ShownWindow(XScreen& screen, pid_t pid, ProgressWait wait, std::string& failure,
                          std::uint64_t besides = 0) {
  std::uint64_t window = 0;
  wait.Until([&](int) { return (window = screen.ShownWindowOf(pid, besides)) != 0; });
  failure += wait.Failure();
  return window;
}

// A display of the test's own and the user's mouse on it, the pointer away
// from where a program's window will show: its coming over the window is a
// move.
class PointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(server_.Start(OwnDisplay::Manager::kNone), "");
    mouse_.emplace(server_.Name());
    screen_.emplace(server_.Name());
    ASSERT_TRUE(mouse_->Open()) << "no XTEST or XFixes on the test's X server";
    ASSERT_TRUE(screen_->Open());
    // So that a hidden pointer is the program's doing: the server's own shows.
    ASSERT_TRUE(mouse_->PointerShown());
    mouse_->MoveTo(0, 0);
    mouse_->Send();
  }

  OwnDisplay server_;
  std::optional<XMouse> mouse_;
  std::optional<XScreen> screen_;
};

struct Program {
  const char* name;
  const char* file;  // in the build folder, the assets beside it
  bool fullScreen;
};

void PrintTo(const Program& p, std::ostream* out) { *out << p.name; }

const Program kPrograms[] = {{"Windowed", "shooter", false}, {"FullScreen", "shooter-full", true}};

class PointerOverTheGame : public PointerTest, public ::testing::WithParamInterface<Program> {};

TEST_P(PointerOverTheGame, IsHiddenOverItsWindow) {
  const Program& p = GetParam();
  XMouse& mouse = *mouse_;
  XScreen& screen = *screen_;
  PrivateRuntime runtime;  // the lock
  DisplayChild program = DisplayChild::Program(&server_, {std::string(SHOOTER_BUILD_DIR) + "/" + p.file});
  ASSERT_GT(program.Pid(), 0);
  std::string failure;
  const std::uint64_t window =
      ShownWindow(screen, program.Pid(), ProgressWait("its window shown", program.Watched()), failure);
  if (!window) program.FailIfEnded(p.file);
  ASSERT_NE(window, 0u) << p.file << " showed no window: " << failure;
  // The middle of the field: the windowed window is the field; the
  // full-screen one is as large as the desktop.
  int x = 0, y = 0;
  if (p.fullScreen) {
    screen.DesktopSize(x, y);
    x /= 2;
    y /= 2;
  } else {
    ASSERT_TRUE(mouse.WindowOrigin(window, x, y));
    x += FieldWidth / 2;
    y += FieldHeight / 2;
  }
  mouse.MoveTo(x, y);
  mouse.Send();
  const bool hidden = PointerSettles(mouse, false, ProgressWait("the pointer hidden", program.Watched()), failure);
  const int status = program.Stop();
  const std::string ending = program.Ending(status);
  EXPECT_TRUE(hidden) << "the pointer is shown over " << p.file << "'s window at (" << x << ", " << y
                      << "): " << failure;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << p.file << ending;
}

INSTANTIATE_TEST_SUITE_P(Programs, PointerOverTheGame, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

// The program's side: the full-screen game's window and procedure, and its
// loop until the test writes to `go`; then the game's error box, which stays
// until SIGTERM.
int RaiseABoxOverTheGame(int go) {
  RestoreProgramStartState();
  engSystem::ResetGlobals();  // as a program starts: full screen, no box up
  if (!plat::Init(plat::BackendKind::Sdl)) return 2;
  WindowHandle = plat::CreateMainWindow(ProgramWindowDesc("pointer over a box", true, MainWindowProc));
  if (!WindowHandle) return 3;
  plat::ShowWindow(WindowHandle, true);
  // Ended before the box: a signal closes the window.
  for (pollfd ready{go, POLLIN, 0}; plat::IsWindow(WindowHandle) && poll(&ready, 1, 10) == 0;) {
    for (plat::Msg m; plat::PeekMessage(m);) plat::DispatchMessage(m);
  }
  if (plat::IsWindow(WindowHandle)) engSystem::ErrorBox("pointer test", "a box over the game");
  plat::Quit();
  return 0;
}

using PointerOverABox = PointerTest;

TEST_F(PointerOverABox, IsShownThoughTheGamesWindowHidItThere) {
  XMouse& mouse = *mouse_;
  XScreen& screen = *screen_;
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  DisplayChild program(&server_, [&] {
    close(go[1]);
    return RaiseABoxOverTheGame(go[0]);
  });
  close(go[0]);
  ASSERT_GT(program.Pid(), 0);
  std::string failure;
  const std::uint64_t window =
      ShownWindow(screen, program.Pid(), ProgressWait("its window shown", program.Watched()), failure);
  if (!window) program.FailIfEnded("the program");
  ASSERT_NE(window, 0u) << "the game's window never showed: " << failure;
  int x = 0, y = 0;
  screen.DesktopSize(x, y);
  mouse.MoveTo(x / 2, y / 2);
  mouse.Send();
  const bool hiddenOverTheGame =
      PointerSettles(mouse, false, ProgressWait("the pointer hidden", program.Watched()), failure);
  (void)!write(go[1], "b", 1);
  // The box, read from the server, again if it goes: SDL may make its window
  // anew once it has shown. A point inside it, near its corner.
  bool over = false;
  for (int shows = 0; hiddenOverTheGame && !over && shows < 3; ++shows) {
    const std::uint64_t box =
        ShownWindow(screen, program.Pid(), ProgressWait("the box shown", program.Watched()), failure, window);
    over = box && mouse.WindowOrigin(box, x, y);
  }
  if (over) {
    mouse.MoveTo(x + 10, y + 10);
    mouse.Send();
  }
  const bool shownOverTheBox =
      over && PointerSettles(mouse, true, ProgressWait("the pointer shown", program.Watched()), failure);
  const int status = program.Stop();
  const std::string ending = program.Ending(status);
  close(go[1]);
  ASSERT_TRUE(hiddenOverTheGame) << "the pointer is shown over the game's window: " << failure << ending;
  ASSERT_TRUE(over) << "the box never showed: " << failure << ending;
  EXPECT_TRUE(shownOverTheBox) << "the pointer is hidden over the box: " << failure << ending;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program" << ending;
}

}  // namespace
