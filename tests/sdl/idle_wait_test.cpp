// The waits sleep until there is something to do. Under an X server of the
// test's own, a program with a message box up, or waiting for a message as the
// full-screen program does behind other windows, lets its main thread sleep:
// counted from the thread's voluntary context switches (each wake from a
// sleep is one) over spans of 2 s, it settles to at most 20 wakes a second,
// where pumping between naps woke it about 100 times. A count, not a time: a
// loaded machine wakes it no more often. SIGTERM then ends the wait. And a
// descriptor gone from under a wait never turns it into a spin.
#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "own_display.h"
#include "plain_window.h"
#include "platform/messages.h"
#include "platform/plat.h"
#include "platform/sdl/event_wait.h"
#include "platform/sdl/sdl_start.h"
#include "tests/hang_guard.h"
#include "tests/progress_wait.h"

namespace {

constexpr int kCountedSeconds = 2;
constexpr int kSpans = 5;
constexpr long kMostWakeupsPerSecond = 20;

enum class Idle { kMessageBox, kWaitMessage };

const char* IdleName(Idle idle) { return idle == Idle::kMessageBox ? "MessageBox" : "WaitMessage"; }
// gtest's name for the case in its list.
void PrintTo(Idle idle, std::ostream* out) { *out << IdleName(idle); }

// The program's side: a window, then the idle wait until a signal ends it.
int RunIdle(Idle idle, int shown) {
  plat::WindowHandle window = OpenPlainWindow("idle wait", &shown);
  if (!window) return 2;
  if (idle == Idle::kMessageBox) {
    plat::MessageBox(window, "Waiting for nothing.", "idle wait", plat::MB_OK);  // a signal closes it
  } else {
    const std::uint64_t ready = 0;  // no window of its own: a mark that it waits
    (void)!write(shown, &ready, sizeof ready);
    for (bool closed = false; !closed;) {
      plat::WaitMessage();
      plat::Msg m;
      while (!closed && plat::PeekMessage(m)) closed = m.message == plat::WM_CLOSE;  // the signal's
    }
  }
  plat::Quit();
  return 0;
}

// The main thread's (its id is the process's) voluntary context switches; -1 when unreadable.
long VoluntarySwitches(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(line.find(':') + 1));
  }
  return -1;
}

// Reads a window id from `shown`, waiting up to `ms` for it.
bool WindowShown(int shown, int ms) {
  pollfd ready{shown, POLLIN, 0};
  std::uint64_t id = 0;
  return poll(&ready, 1, ms) == 1 && read(shown, &id, sizeof id) == sizeof id;
}

class IdleWait : public ::testing::TestWithParam<Idle> {};

TEST_P(IdleWait, TheMainThreadSleepsUntilThereIsSomethingToDo) {
  OwnDisplay server;
  ASSERT_EQ(server.Start(OwnDisplay::Manager::kNone), "");
  int shown[2];
  ASSERT_EQ(pipe(shown), 0);
  KeptStderr said;
  pid_t child = fork();
  if (child == 0) {
    said.Attach();
    close(shown[0]);
    server.SetUpChild();
    _exit(RunIdle(GetParam(), shown[1]));
  }
  close(shown[1]);
  ASSERT_GT(child, 0);
  said.Keep();
  // The box, or the mark that it waits.
  std::vector<pid_t> watched = server.Processes();
  watched.push_back(child);
  ProgressWait showing("its windows shown", watched);
  bool up = showing.Until([&](int ms) { return WindowShown(shown[0], ms); });
  // Counted over a few spans until one is quiet: the first ones may still see
  // the box drawn and its font read (slowly under the sanitizers); a wait that
  // polls is never quiet.
  std::string counts;
  long least = -1;
  for (int span = 0; up && span < kSpans && (least < 0 || least > kMostWakeupsPerSecond * kCountedSeconds); ++span) {
    long before = VoluntarySwitches(child);
    std::this_thread::sleep_for(std::chrono::seconds(kCountedSeconds));
    long after = VoluntarySwitches(child);
    if (before < 0 || after < 0) break;
    counts += " " + std::to_string(after - before);
    if (least < 0 || after - before < least) least = after - before;
  }
  kill(child, SIGTERM);
  ProgressWait end("its end after SIGTERM", watched);
  int status = end.Reap(child);
  close(shown[0]);
  const std::string ending = Ending(status, end.Failure(), said.Said());
  ASSERT_TRUE(up) << showing.Failure() << ending;
  ASSERT_GE(least, 0) << "its context switches could not be read";
  std::printf("%s: woken%s times in spans of %d s\n", IdleName(GetParam()), counts.c_str(), kCountedSeconds);
  EXPECT_LE(least, kMostWakeupsPerSecond * kCountedSeconds)
      << "woken" << counts << " times in spans of " << kCountedSeconds << " s";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ending;
}

INSTANTIATE_TEST_SUITE_P(Waits, IdleWait, ::testing::Values(Idle::kMessageBox, Idle::kWaitMessage),
                         [](const ::testing::TestParamInfo<Idle>& info) { return std::string(IdleName(info.param)); });

// A descriptor gone from under a wait reports so to poll() at once, on every
// call. Each case makes one, keeping in `open` what it must close; the
// descriptor the wait is given.
// A descriptor closed for good: the number the limit on open files stops at,
// which no call hands out. A number just closed could be taken again at once
// by another thread (SDL's) and be open while the wait watches it.
int NeverOpen(std::vector<int>&) {
  rlimit limit{};
  EXPECT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, INT_MAX));  // POLLNVAL
}

int PipeWithoutAWriter(std::vector<int>& open) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  close(ends[1]);
  open.push_back(ends[0]);
  return ends[0];  // POLLHUP
}

// As the lock's socket would be: listening, then shut down.
int ListenerShutDown(std::vector<int>& open) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  open.push_back(fd);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Bound to a free abstract name of the kernel's choosing.
  EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr.sun_family), 0);
  EXPECT_EQ(listen(fd, 4), 0);
  EXPECT_EQ(shutdown(fd, SHUT_RDWR), 0);
  return fd;  // POLLIN and POLLHUP, with no call to take
}

// Watched on, such a descriptor would make the wait a spin, or end it at once
// as a raise request. With no window the wait naps between passes: it makes
// at most one pass a millisecond, where a spin makes thousands.
TEST(EventWait, ADescriptorGoneIsWatchedNoMore) {
  using plat::detail::Woken;
  constexpr int kWaitMs = 300;
  const struct {
    const char* what;
    int (*make)(std::vector<int>& open);
  } cases[] = {
      {"a descriptor never open", NeverOpen},
      {"a pipe whose writer is gone", PipeWithoutAWriter},
      {"a listening socket shut down", ListenerShutDown},
  };
  ASSERT_EQ(plat::detail::StartSdl(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // none left by a case run before in this process
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> open;
    const int gone = c.make(open);
    const std::uint64_t before = plat::detail::WaitPasses();
    Woken woken;
    {
      HangGuard guard("a wait with a descriptor gone did not end");
      woken = plat::detail::WaitForEvent(nullptr, kWaitMs, gone);
    }
    const std::uint64_t passes = plat::detail::WaitPasses() - before;
    for (int fd : open) close(fd);
    EXPECT_EQ(woken, Woken::kTimeout) << "ended early: 1 an event, 2 an end signal, 3 a raise request";
    EXPECT_LE(passes, static_cast<std::uint64_t>(kWaitMs)) << "passes in a wait of " << kWaitMs << " ms";
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
