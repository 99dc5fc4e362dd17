// The programs end on SIGTERM, SIGINT and SIGHUP as on a window close (its
// exit status 0, through the shutdown), at once, whether start-up's first load
// error box is up (no pictures beside the program) or the title plays. The
// handler behind it wakes the waits from any thread, and a second Ctrl+C ends
// a shutdown that hangs.
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "child_process.h"
#include "platform/sdl/end_signals.h"
#include "tests/sdl/private_runtime.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Program {
  pid_t pid = -1;
  int output = -1;  // its stderr
  std::string seen;
  bool closed = false;  // its stderr, at its end
};

// Starts `path` on SDL's stand-in drivers (in the test's own runtime folder,
// which it inherits), with the end signals as a desktop would leave them (a
// test runner's job may have SIGINT ignored).
Program Start(const fs::path& path) {
  int err[2];
  if (pipe(err) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(err[1], STDERR_FILENO);
    close(err[0]);
    close(err[1]);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) signal(s, SIG_DFL);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(err[1]);
  return {pid, err[0], "", false};
}

// Reads the program's stderr until `mark` shows (true), or it closes or `ms` pass.
bool ReadUntil(Program& p, const char* mark, int ms) {
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
  while (!mark || p.seen.find(mark) == std::string::npos) {
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
    pollfd ready{p.output, POLLIN, 0};
    if (left <= 0 || poll(&ready, 1, left) != 1) return false;
    char buffer[4096];
    ssize_t n = read(p.output, buffer, sizeof buffer);
    p.closed = n <= 0;
    if (p.closed) return false;
    p.seen.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

struct Place {
  const char* name;
  bool pictures;     // run beside the build's pictures, or alone in a folder
  const char* mark;  // what the program writes once it is there; none: it runs on for 3 s
};

// Waits for the program to reach `place`; false when it ended first (its
// output closed).
bool Reach(Program& p, const Place& place) {
  if (place.mark) return ReadUntil(p, place.mark, 30000);
  return !ReadUntil(p, nullptr, 3000) && !p.closed;
}

TEST(EndSignals, TheProgramsEndAsOnAWindowClose) {
  const Place places[] = {
      {"first error box", false, "[エラー発生]"},
      // Its loop: the windowed build plays the title, the full-screen one waits
      // there to be in front, which it never is under the stand-in driver.
      {"title", true, nullptr},
  };
  const struct {
    int number;
    const char* name;
  } signals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
  const TempFolder folder("end-signals");
  const fs::path alone = folder / "alone";
  PrivateRuntime runtime;
  fs::create_directories(alone);
  for (const char* name : {"shooter", "shooter-full"}) {
    fs::copy_file(fs::path(SHOOTER_BUILD_DIR) / name, alone / name);
    for (const Place& place : places) {
      for (const auto& s : signals) {
        std::string what = std::string(name) + ", " + place.name + ", " + s.name;
        Program p = Start(place.pictures ? fs::path(SHOOTER_BUILD_DIR) / name : alone / name);
        ASSERT_GT(p.pid, 0) << what;
        bool there = Reach(p, place);
        // A moment more: the box is waiting.
        if (there) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(p.pid, s.number);
        ReadUntil(p, nullptr, 5000);  // to its end
        int status = ReapWithin(p.pid, 5000);
        close(p.output);
        EXPECT_TRUE(there) << what << ": never got there\n" << p.seen;
        // A close's status: its quit message carries 0.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << what << Ending(status, "still running 5 s after the signal", p.seen);
      }
    }
  }
}

// A child process of the test that takes the end signals as the programs do
// and runs `body` after them; it tells the test each step by a byte on `steps`.
template <typename Body>
pid_t StartCatching(int steps, Body body) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) signal(s, SIG_DFL);
  plat::detail::CatchEndSignals();
  _exit(body(steps));
}

// Waits up to `ms` for the child's next step; false when none came.
bool NextStep(int steps, int ms) {
  pollfd ready{steps, POLLIN, 0};
  char c;
  return poll(&ready, 1, ms) == 1 && read(steps, &c, 1) == 1;
}

// True once the wake-up descriptor turns readable, within `ms` (the signal
// may cut the wait short on this thread too).
bool Woken(int ms) {
  pollfd wake{plat::detail::EndSignalWake(), POLLIN, 0};
  int ready;
  do {
    ready = poll(&wake, 1, ms);
  } while (ready < 0 && errno == EINTR);
  return ready == 1 && plat::detail::EndSignalled();
}

// SDL's audio thread or the synth's may take the signal; the main thread's
// wait must still wake.
TEST(EndSignalHandler, ASignalTakenOnAnotherThreadWakesTheWait) {
  int steps[2];
  ASSERT_EQ(pipe(steps), 0);
  pid_t child = StartCatching(steps[1], [](int told) {
    std::thread other([] {
      for (;;) pause();
    });
    other.detach();
    sigset_t end;
    sigemptyset(&end);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&end, s);
    pthread_sigmask(SIG_BLOCK, &end, nullptr);  // only the other thread takes them now
    (void)!write(told, "r", 1);
    return Woken(10000) ? 0 : 3;
  });
  close(steps[1]);
  ASSERT_GT(child, 0);
  bool ready = NextStep(steps[0], 10000);
  kill(child, SIGTERM);
  int status = ReapWithin(child, 15000);
  close(steps[0]);
  EXPECT_TRUE(ready);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the wait never woke";
}

// Ctrl+C again, or after SIGTERM, while the shutdown hangs: Ctrl+C's own
// end, at once.
TEST(EndSignalHandler, ASecondSigintDuringAHungShutdownEndsItAtOnce) {
  const struct {
    int first;
    const char* name;
  } firsts[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}};
  for (const auto& first : firsts) {
    int steps[2];
    ASSERT_EQ(pipe(steps), 0);
    pid_t child = StartCatching(steps[1], [](int told) {
      (void)!write(told, "r", 1);
      if (!Woken(10000)) return 3;
      (void)!write(told, "e", 1);
      for (;;) pause();  // a shutdown that never ends
    });
    close(steps[1]);
    ASSERT_GT(child, 0);
    bool ready = NextStep(steps[0], 10000);
    kill(child, first.first);
    bool ending = NextStep(steps[0], 10000);
    kill(child, SIGINT);
    int status = ReapWithin(child, 5000);
    close(steps[0]);
    EXPECT_TRUE(ready && ending) << first.name;
    ASSERT_TRUE(WIFSIGNALED(status)) << first.name << ": exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGINT) << first.name << (WTERMSIG(status) == SIGKILL ? ": still hanging 5 s on" : "");
  }
}

}  // namespace
