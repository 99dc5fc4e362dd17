// A run of the drawn message box under a real X server, with and without a
// window manager: each box answered with Return within 50 ms of showing, as a
// player presses through start-up's run of load errors. The key comes from
// another X client (as xdotool's would), and the server gets the CPU only
// when the program waits, as on a busy machine: each box is waited for for
// their own time, however slowly it comes. Every box must be answered, and no X
// error may end the program.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"
#include "own_display.h"
#include "plain_window.h"
#include "platform/messages.h"
#include "platform/plat.h"
#include "tests/progress_wait.h"
#include "tests/spin.h"
#include "x_input.h"
#include "x_window.h"

namespace {

constexpr int kBoxes = 80;
using Clock = std::chrono::steady_clock;

// The program's side: question boxes one after another, one byte to
// `answered` for each answered Yes (Return; a close or Escape gives No).
int RunBoxes(int shown, int answered) {
  plat::WindowHandle window = OpenPlainWindow("message box run", &shown);
  if (!window) return 2;
  int yes = 0;
  while (yes < kBoxes &&
         plat::MessageBox(window, "A picture could not be read.", "box run", plat::MB_YESNO) == plat::IDYES) {
    ++yes;
    (void)!write(answered, "y", 1);
  }
  plat::Quit();
  return yes == kBoxes ? 0 : 3;
}

class MessageBoxRun : public ::testing::TestWithParam<OwnDisplay::Manager> {};

TEST_P(MessageBoxRun, EveryBoxIsAnsweredWithNoXError) {
  OwnDisplay server;
  ASSERT_EQ(server.Start(GetParam(), OwnDisplay::Load::kStarved), "");
  int shown[2], answered[2];
  ASSERT_EQ(pipe(shown), 0);
  ASSERT_EQ(pipe(answered), 0);
  KeptStderr said;
  pid_t child = fork();
  if (child == 0) {
    said.Attach();
    close(shown[0]);
    close(answered[0]);
    PinThisThread(server.Cpu());
    server.SetUpChild();
    _exit(RunBoxes(shown[1], answered[1]));
  }
  close(shown[1]);
  close(answered[1]);
  ASSERT_GT(child, 0);
  said.Keep();
  XKeyboard keyboard(server.Name());
  ASSERT_TRUE(keyboard.Open());
  // What the next box waits for: the program, and the starved server.
  std::vector<pid_t> watched = server.Processes();
  watched.push_back(child);
  int count = 0, shownCount = 0;
  std::uint64_t box = 0;
  bool over = false;  // the program ended
  std::string failure;
  while (count < kBoxes && !over) {
    ProgressWait next("box " + std::to_string(count + 1) + " of " + std::to_string(kBoxes) + " answered", watched);
    // Each box is answered as it shows, and again each second while it
    // stays up.
    Clock::time_point since = Clock::now();  // the last box, answer or press
    const bool came = next.Until([&](int ms) {
      pollfd fds[2] = {{shown[0], POLLIN, 0}, {answered[0], POLLIN, 0}};
      if (poll(fds, 2, ms) <= 0) {
        if (box && Clock::now() - since >= std::chrono::seconds(1)) {
          keyboard.PressReturn(box);
          since = Clock::now();
        }
        return false;
      }
      since = Clock::now();
      if (fds[0].revents & POLLIN) {
        if (read(shown[0], &box, sizeof box) != sizeof box) return over = true;
        // A quick user, now and then quicker: the race with the box's close
        // shows at some of these moments and not at others.
        static const int kAfterUs[] = {0, 2000, 5000, 10000, 20000, 30000, 40000, 50000};
        usleep(kAfterUs[shownCount++ % (sizeof kAfterUs / sizeof kAfterUs[0])]);
        keyboard.PressReturn(box);
      }
      char c;
      if (fds[1].revents & POLLIN) {
        if (read(answered[0], &c, 1) != 1) return over = true;
        ++count;
        return true;
      }
      return over = ((fds[0].revents | fds[1].revents) & POLLHUP) != 0;
    });
    if (!came) {
      failure = next.Failure() + "; its windows: " + XScreen(server.Name()).WindowsOf(child);
      kill(child, SIGKILL);
      break;
    }
  }
  // Its pipes are read to its end: one closed under it would end it by SIGPIPE.
  ProgressWait end("its end after the last box", watched);
  const int status = end.Reap(child, [&](int ms) {
    pollfd fds[2] = {{shown[0], POLLIN, 0}, {answered[0], POLLIN, 0}};
    char rest[64];
    if (poll(fds, 2, ms) <= 0) return;
    for (const pollfd& p : fds) {
      if (p.revents & POLLIN) (void)!read(p.fd, rest, sizeof rest);
    }
  });
  close(shown[0]);
  close(answered[0]);
  const std::string ending = Ending(status, failure.empty() ? end.Failure() : failure, said.Said());
  EXPECT_EQ(count, kBoxes) << ending;
  // 1 is Xlib's exit on an X error.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ending;
}

INSTANTIATE_TEST_SUITE_P(Managers, MessageBoxRun,
                         ::testing::Values(OwnDisplay::Manager::kNone, OwnDisplay::Manager::kTwm),
                         [](const ::testing::TestParamInfo<OwnDisplay::Manager>& info) {
                           return std::string(ManagerName(info.param));
                         });

}  // namespace
