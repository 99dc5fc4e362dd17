// The programs end on SIGTERM, SIGINT and SIGHUP as on a window close (its
// exit status 0, through the shutdown), at once, whether start-up's first load
// error box is up (no pictures beside the program) or the title plays.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "child_process.h"
#include "tests/sdl/private_runtime.h"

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
  char folder[] = "/tmp/shooter-end-signals-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const fs::path alone = fs::path(folder) / "alone";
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
        const Clock::time_point sent = Clock::now();
        kill(p.pid, s.number);
        ReadUntil(p, nullptr, 5000);  // to its end
        int status = ReapWithin(p.pid, 5000);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        close(p.output);
        EXPECT_TRUE(there) << what << ": never got there\n" << p.seen;
        if (!WIFEXITED(status)) {
          ADD_FAILURE() << what << ": ended by signal " << WTERMSIG(status);
          continue;
        }
        EXPECT_EQ(WEXITSTATUS(status), 0) << what;  // a close's: its quit message carries 0
        EXPECT_LT(ms, 5000) << what;
        std::printf("%s: ended %.0f ms after the signal\n", what.c_str(), ms);
      }
    }
  }
  fs::remove_all(folder);
}

}  // namespace
