// A run of the drawn message box under a real X server, with and without a
// window manager: each box answered with Return within 50 ms of showing, as a
// player presses through start-up's run of load errors. The key comes from
// another X client (as xdotool's would), and the server gets the CPU only
// when the program waits, as on a busy machine. Every box must be answered,
// and no X error may end the program.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "child_process.h"
#include "own_display.h"
#include "plain_window.h"
#include "platform/messages.h"
#include "platform/plat.h"
#include "x_input.h"

const char* ManagerName(OwnDisplay::Manager manager) {
  return manager == OwnDisplay::Manager::kNone ? "NoWindowManager" : "Twm";
}
// gtest's name for the case in its list, found by its type.
void PrintTo(OwnDisplay::Manager manager, std::ostream* out) { *out << ManagerName(manager); }

namespace {

constexpr int kBoxes = 80;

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
    PinToCpu(server.Cpu());
    server.SetUpChild();
    _exit(RunBoxes(shown[1], answered[1]));
  }
  close(shown[1]);
  close(answered[1]);
  said.Keep();
  XKeyboard keyboard(server.Name());
  ASSERT_TRUE(keyboard.Open());
  // Each box is answered as it shows, and again each second it stays up.
  int count = 0, shownCount = 0;
  std::uint64_t box = 0;
  pollfd fds[2] = {{shown[0], POLLIN, 0}, {answered[0], POLLIN, 0}};
  for (int quiet = 0; quiet < 20 && count < kBoxes;) {
    if (poll(fds, 2, 1000) == 0) {
      if (box) keyboard.PressReturn(box);
      ++quiet;
      continue;
    }
    quiet = 0;
    if (fds[0].revents & POLLIN) {
      if (read(shown[0], &box, sizeof box) != sizeof box) break;
      // A quick user, now and then quicker: the race with the box's close
      // shows at some of these moments and not at others.
      static const int kAfterUs[] = {0, 2000, 5000, 10000, 20000, 30000, 40000, 50000};
      usleep(kAfterUs[shownCount++ % (sizeof kAfterUs / sizeof kAfterUs[0])]);
      keyboard.PressReturn(box);
    }
    char c;
    if (fds[1].revents & POLLIN) {
      if (read(answered[0], &c, 1) != 1) break;
      ++count;
    }
    if ((fds[0].revents | fds[1].revents) & POLLHUP) break;  // the program ended
  }
  close(shown[0]);
  close(answered[0]);
  int status = ReapWithin(child, 10000);
  const std::string ending = Ending(status, "still running 10 s after the last box", said.Said());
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
