// The programs end on SIGTERM, SIGINT and SIGHUP as on a window close (its
// exit status 0, through the shutdown), whether start-up's first load error
// box is up (no pictures beside the program) or the title plays: each is
// signalled once it answers a second copy's raise request there. The handler
// behind it wakes the waits from any thread, and a second Ctrl+C ends a
// shutdown that hangs.
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "child_process.h"
#include "flow/program.h"
#include "platform/lock_answers.h"
#include "platform/lock_folder.h"
#include "platform/sdl/end_signals.h"
#include "tests/progress_wait.h"
#include "tests/sdl/lock_fixture.h"
#include "tests/sdl/private_runtime.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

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

// Reads what the program wrote on stderr, waiting up to `ms` for it; false
// when nothing came.
bool ReadSome(Program& p, int ms) {
  pollfd ready{p.output, POLLIN, 0};
  if (p.closed || poll(&ready, 1, ms) != 1) return false;
  char buffer[4096];
  ssize_t n = read(p.output, buffer, sizeof buffer);
  p.closed = n <= 0;
  if (p.closed) return false;
  p.seen.append(buffer, static_cast<size_t>(n));
  return true;
}

// A second copy's raise request, made as soon as the program's lock socket
// is there, and kept waiting: the program answers it only from its loop or
// its message box, so the answer says it waits there.
class RaiseCall {
 public:
  RaiseCall() = default;
  ~RaiseCall() {
    for (int fd : calls_)
      if (fd >= 0) close(fd);
  }
  RaiseCall(const RaiseCall&) = delete;
  RaiseCall& operator=(const RaiseCall&) = delete;

  // True once the program answered; waits up to `ms` for it.
  bool Answered(int ms) {
    // A call left unanswered is made again, as a copy of ours makes it: the
    // program may have taken it before its byte came, and reads that only
    // when another call wakes it, answering it then. So the last call stays
    // open beside the new one.
    if (calls_[0] < 0 || std::chrono::steady_clock::now() - calledAt_ >= kCallAgainAfter) {
      const int call = Call();
      if (call >= 0) {
        if (calls_[1] >= 0) close(calls_[1]);
        calls_[1] = calls_[0];
        calls_[0] = call;
        calledAt_ = std::chrono::steady_clock::now();
      }
    }
    pollfd answers[2] = {{calls_[0], POLLIN, 0}, {calls_[1], POLLIN, 0}};
    if (poll(answers, 2, ms) <= 0) return false;
    for (int i = 0; i < 2; ++i) {
      if (!answers[i].revents) continue;
      char c = 0;
      if (recv(calls_[i], &c, 1, 0) == 1 && c == plat::detail::kRaiseTaken) return true;
      close(calls_[i]);  // hung up on
      calls_[i] = -1;
    }
    return false;
  }

 private:
  static constexpr std::chrono::seconds kCallAgainAfter{1};

  // A call with its byte sent; -1 while the program has no socket, or takes no
  // more calls before it has taken those waiting (a connect would block).
  static int Call() {
    plat::detail::LockPlace place;
    std::string why;
    const std::string name = std::string(kWindowTitle) + ":EngMutex";
    if (!plat::detail::FindLockPlace(name.c_str(), place, why)) return -1;
    const sockaddr_un addr = Address(place.socketFile);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 &&
        send(fd, &plat::detail::kRaiseRequest, 1, MSG_NOSIGNAL) == 1)
      return fd;
    if (fd >= 0) close(fd);
    return -1;
  }

  int calls_[2] = {-1, -1};  // the newest first
  std::chrono::steady_clock::time_point calledAt_;
};

struct Place {
  const char* name;
  bool pictures;     // run beside the build's pictures, or alone in a folder
  const char* mark;  // what the program writes on stderr on its way there, if anything
};

// Waits for the program to reach `place` (ProgressWait): it has written the
// place's mark and answered a raise request.
// False when it ended first or the wait gave up.
bool Reach(Program& p, const Place& place, ProgressWait& wait) {
  RaiseCall call;
  bool answered = false;
  return wait.Until([&](int ms) {
    answered = answered || call.Answered(ms);
    ReadSome(p, answered ? ms : 0);
    return p.closed || (answered && (!place.mark || p.seen.find(place.mark) != std::string::npos));
  }) && !p.closed;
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
        ProgressWait reach(std::string("the program at its ") + place.name + ", answering a raise request", {p.pid});
        const bool there = Reach(p, place, reach);
        // Not there, the signal would tell nothing.
        kill(p.pid, there ? s.number : SIGKILL);
        ProgressWait end("its end after the signal", {p.pid});
        const int status = end.Reap(p.pid, [&p](int ms) { ReadSome(p, ms); });
        while (ReadSome(p, 100)) {}  // what it left in the pipe
        close(p.output);
        // A program that hangs would hang in the cases after this one too:
        // its first wait given up on is told, not one for each.
        const bool hung = !reach.Failure().empty() || !end.Failure().empty();
        if (!there) {
          ADD_FAILURE() << what << ": never got there" << Ending(status, reach.Failure(), p.seen);
        } else {
          // A close's status: its quit message carries 0.
          EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << what << Ending(status, end.Failure(), p.seen);
        }
        if (hung) return;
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

// Waits for the child's next step (ProgressWait); false when it ended first
// or the wait gave up, which `failure` says.
bool NextStep(int steps, pid_t child, std::string& failure) {
  bool stepped = false;
  ProgressWait next("the child's next step", {child});
  next.Until([&](int ms) {
    pollfd ready{steps, POLLIN, 0};
    char c;
    if (poll(&ready, 1, ms) != 1) return false;
    stepped = read(steps, &c, 1) == 1;
    return true;  // a step, or its end
  });
  failure += next.Failure();
  return stepped;
}

// True once the wake-up descriptor turns readable (the signal may cut the
// wait short on this thread too). No time limit: a wait that never wakes
// sleeps, and the test's wait for the child's progress gives up on it.
bool Woken() {
  pollfd wake{plat::detail::EndSignalWake(), POLLIN, 0};
  int ready;
  do {
    ready = poll(&wake, 1, -1);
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
    return Woken() ? 0 : 3;
  });
  close(steps[1]);
  ASSERT_GT(child, 0);
  std::string failure;
  bool ready = NextStep(steps[0], child, failure);
  kill(child, SIGTERM);
  ProgressWait end("the child's end after SIGTERM", {child});
  int status = end.Reap(child);
  close(steps[0]);
  EXPECT_TRUE(ready) << failure;
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ": " << end.Failure();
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
      if (!Woken()) return 3;
      (void)!write(told, "e", 1);
      for (;;) pause();  // a shutdown that never ends
    });
    close(steps[1]);
    ASSERT_GT(child, 0);
    std::string failure;
    bool ready = NextStep(steps[0], child, failure);
    kill(child, first.first);
    bool ending = ready && NextStep(steps[0], child, failure);
    kill(child, SIGINT);
    // At once is told by how it ends, by SIGINT itself and not by a way out
    // of its own; a shutdown that still hangs waits, blocked, and the wait
    // gives up on it.
    ProgressWait end("its end by the second SIGINT", {child});
    int status = end.Reap(child);
    close(steps[0]);
    EXPECT_TRUE(ready && ending) << first.name << ": " << failure;
    ASSERT_TRUE(WIFSIGNALED(status)) << first.name << ": exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGINT) << first.name << ": " << (WTERMSIG(status) == SIGKILL ? end.Failure() : "");
  }
}

}  // namespace
