/*
 * Shared helpers for the lock tests. They find where the lock lives, leave sockets and locked
 * files in its way, and run a second copy (Asker) or a holder (HolderProcess) in forked children
 * that report back one byte at a time over a pipe. Asker writes its outcome and then pauses, so a
 * lock it took stays held until End kills it. ExpectOursRuns ties the helpers together: squat,
 * acquire, check stderr, check where the lock is held, then check that a second copy is refused.
 */
#include "tests/sdl/lock_fixture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "tests/progress_wait.h"

using plat::detail::InstanceLock;
using plat::detail::kAnswerWaitMs;
using plat::detail::LockPlace;

LockPlace PlaceNow() {
  LockPlace place;
  std::string why;
  EXPECT_TRUE(plat::detail::FindLockPlace(kLockName, place, why)) << why;
  return place;
}

std::string Errno() { return std::strerror(errno); }

void ExpectSaidOnce(const std::string& said) {
  EXPECT_NE(said.find("running without the single-instance lock"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

Squatter::~Squatter() {
  for (int fd : fds) close(fd);
}

sockaddr_un Address(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Copying at most size minus one bytes leaves the zeroed last byte in place, so a path that is
  // too long is cut short but stays terminated.
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  return addr;
}

int BoundSocket(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_un addr = Address(path);
  EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << path;
  return fd;
}

int LockedFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDWR | O_CREAT, 0600);
  EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  return fd;
}

int ListeningHolder(Squatter& holder) {
  const LockPlace place = PlaceNow();
  int listener = BoundSocket(place.socketFile);
  listen(listener, 4);
  holder.fds = {LockedFile(place.lockFile), listener};
  return listener;
}

bool LockedIn(const std::string& folder) {
  int fd = open((folder + "/" + PlaceNow().lockName).c_str(), O_RDWR);
  // flock on a separate open file fails with EWOULDBLOCK only while some other open file holds the
  // lock. A missing file, or a lock this call manages to take, gives false.
  bool locked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (fd >= 0) close(fd);
  return locked;
}

Answering::Answering(InstanceLock& lock)
    : thread_([this, &lock] {
        while (!stop_) {
          // The 10 ms poll limits how long Stop waits for the thread to notice stop_.
          pollfd call{lock.RequestSocket(), POLLIN, 0};
          // TakeRaiseRequests is called only when the socket shows a waiting call, as the game's
          // loop does.
          if (poll(&call, 1, 10) == 1 && lock.TakeRaiseRequests()) raised_++;
        }
      }) {}

int Answering::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  return raised_;
}

void ExpectRefusedAndHeard(InstanceLock& holder) {
  Answering answering(holder);
  InstanceLock second;
  EXPECT_FALSE(second.Acquire(kLockName));
  EXPECT_FALSE(second.Held());
  // Stop joins the thread first, so the count it returns is final.
  EXPECT_GE(answering.Stop(), 1);
}

Asker::Asker(bool (*ending)()) {
  if (pipe(outcome_) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    said_.Attach();
    InstanceLock lock;
    bool runs = lock.Acquire(kLockName, ending);
    // The outcome byte is chosen like this: Acquire returning false gives 'R'; true with Held
    // gives 'H'; true without Held gives 'U'.
    char outcome = !runs ? kRefused : lock.Held() ? kHolds : kUnlocked;
    (void)!write(outcome_[1], &outcome, 1);
    // The child stays alive here so that a lock it took remains held until End's SIGKILL.
    pause();
    _exit(0);
  }
  said_.Keep();
  // With the parent's write end closed, a child that dies before writing makes read return 0, and
  // Wait then reports kUndecided.
  close(outcome_[1]);
}

Asker::~Asker() {
  End();
  close(outcome_[0]);
}

Asker::Outcome Asker::Wait() {
  pollfd decided{outcome_[0], POLLIN, 0};
  char outcome = kUndecided;
  if (poll(&decided, 1, kAnswerWaitMs + kMarginMs) != 1 || read(outcome_[0], &outcome, 1) != 1) {
    FailIfEnded(pid_, "the second copy", said_);
    return kUndecided;
  }
  return static_cast<Outcome>(outcome);
}

void Asker::Signal(int signal) const { kill(pid_, signal); }

std::string Asker::Said() {
  // The child is ended first, so the stderr it kept is complete.
  End();
  return said_.Said();
}

void Asker::End() {
  // pid_ stays -1 when the pipe or fork failed, and End sets it back to -1, so calling End again
  // does nothing.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void PrintTo(Asker::Outcome outcome, std::ostream* out) {
  switch (outcome) {
    case Asker::kUndecided:
      *out << "undecided";
      return;
    case Asker::kRefused:
      *out << "refused";
      return;
    case Asker::kUnlocked:
      *out << "runs unlocked";
      return;
    case Asker::kHolds:
      *out << "holds the lock";
      return;
  }
  *out << "'" << static_cast<char>(outcome) << "'";
}

HolderProcess::HolderProcess() {
  if (pipe(heard_) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    said_.Attach();
    InstanceLock lock;
    char held = lock.Acquire(kLockName) && lock.Held() ? 'y' : 'n';
    (void)!write(heard_[1], &held, 1);
    for (;;) {
      pollfd call{lock.RequestSocket(), POLLIN, 0};
      // After its 'y' or 'n', the child loops forever, writing 'r' for each raise request it
      // takes, until the destructor kills it.
      if (poll(&call, 1, -1) == 1 && lock.TakeRaiseRequests()) (void)!write(heard_[1], "r", 1);
    }
  }
  close(heard_[1]);
  said_.Keep();
}

HolderProcess::~HolderProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(heard_[0]);
}

char HolderProcess::Next() {
  char c = 0;
  ProgressWait told("the holder's word", {pid_});
  if (told.Until([&](int ms) {
        pollfd ready{heard_[0], POLLIN, 0};
        return poll(&ready, 1, ms) == 1 && read(heard_[0], &c, 1) == 1;
      }))
    return c;
  FailIfEnded(pid_, "the holder", said_);
  ADD_FAILURE() << told.Failure();
  // Returns 0 only after recording a failure.
  return 0;
}

void ExpectOursRuns(const SquatCase& c) {
  SCOPED_TRACE(c.what);
  PrivateRuntime runtime;
  Squatter squatter;
  c.squat(runtime, PlaceNow(), squatter);
  InstanceLock ours;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ours.Acquire(kLockName));
  std::string said = testing::internal::GetCapturedStderr();
  const bool held = c.heldIn != HeldIn::kNowhere;
  EXPECT_EQ(ours.Held(), held);
  // Said once when it runs without the lock, and nothing when it holds it.
  if (!held) {
    ExpectSaidOnce(said);
    return;
  }
  EXPECT_EQ(said, "");
  const bool inRuntime = c.heldIn == HeldIn::kRuntimeFolder;
  EXPECT_TRUE(LockedIn(inRuntime ? runtime.runtime() : runtime.fallback()))
      << "not held in the " << (inRuntime ? "runtime" : "fallback") << " folder";
  // Held for real: a second copy is refused, and its raise request arrives.
  ExpectRefusedAndHeard(ours);
}
