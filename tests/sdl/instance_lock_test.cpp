// The single-instance lock: a second copy of ours is refused once the holder
// answers, a holder that does not answer is not waited for long, and nothing
// another process leaves in its way stops ours from running.
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/sdl/private_runtime.h"

namespace {

using plat::detail::InstanceLock;
using plat::detail::kAnswerWaitMs;
using plat::detail::kRaiseRequest;
using plat::detail::kRaiseTaken;
using plat::detail::LockPlace;

constexpr const char* kName = "ZEB KORVANE:lock test";
constexpr const char* kRunsUnlocked = "running without the single-instance lock";
// Beyond the answer's wait: a copy that has not decided by then hangs.
constexpr int kMarginMs = 5000;

LockPlace PlaceNow() {
  LockPlace place;
  std::string why;
  EXPECT_TRUE(plat::detail::FindLockPlace(kName, place, why)) << why;
  return place;
}

std::string Errno() { return std::strerror(errno); }

// Said once, on one line.
void ExpectSaidOnce(const std::string& said) {
  EXPECT_NE(said.find(kRunsUnlocked), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

// What a squatter holds until the case ends.
struct Squatter {
  std::vector<int> fds;
  ~Squatter() {
    for (int fd : fds) close(fd);
  }
};

sockaddr_un Address(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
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

// A holder of our own making: the lock held, its socket listening. The socket.
int ListeningHolder(Squatter& holder) {
  const LockPlace place = PlaceNow();
  int listener = BoundSocket(place.socketFile);
  listen(listener, 4);
  holder.fds = {LockedFile(place.lockFile), listener};
  return listener;
}

// Whether some open file holds the lock file in `folder`.
bool LockedIn(const std::string& folder) {
  std::string lockFile = PlaceNow().lockFile;
  std::string path = folder + lockFile.substr(lockFile.rfind('/'));
  int fd = open(path.c_str(), O_RDWR);
  bool locked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (fd >= 0) close(fd);
  return locked;
}

// Takes a holder's raise requests on a thread of its own, as the game's loop
// does: only when its socket says a call waits.
class Answering {
 public:
  explicit Answering(InstanceLock& lock)
      : thread_([this, &lock] {
          while (!stop_) {
            pollfd call{lock.RequestSocket(), POLLIN, 0};
            if (poll(&call, 1, 10) == 1 && lock.TakeSignals()) raised_++;
          }
        }) {}
  ~Answering() { Stop(); }
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;
  // The raises it took, once it stopped answering.
  int Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return raised_;
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> raised_{0};
  std::thread thread_;
};

// A second copy refused: the holder answered it and took its raise request.
void ExpectRefusedAndHeard(InstanceLock& holder) {
  Answering answering(holder);
  InstanceLock second;
  EXPECT_FALSE(second.Acquire(kName));
  EXPECT_FALSE(second.Held());
  EXPECT_GE(answering.Stop(), 1);
}

// A second copy asking for the lock in a process of its own, which stays
// until the case ends: a lock it took stays held.
class Asker {
 public:
  enum Outcome : char { kUndecided = 0, kRefused = 'R', kUnlocked = 'U', kHolds = 'H' };

  // `ending`: the program's end signals, as Acquire is given them.
  explicit Asker(bool (*ending)() = nullptr) {
    if (pipe(said_) != 0 || pipe(outcome_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(said_[1], STDERR_FILENO);
      InstanceLock lock;
      bool runs = lock.Acquire(kName, ending);
      char outcome = !runs ? kRefused : lock.Held() ? kHolds : kUnlocked;
      (void)!write(outcome_[1], &outcome, 1);
      pause();
      _exit(0);
    }
    close(said_[1]);
    close(outcome_[1]);
  }
  ~Asker() {
    End();
    close(said_[0]);
    close(outcome_[0]);
  }
  Asker(const Asker&) = delete;
  Asker& operator=(const Asker&) = delete;

  // What its Acquire ended with; kUndecided when it has not ended within the
  // answer's wait and a margin.
  Outcome Wait() {
    pollfd decided{outcome_[0], POLLIN, 0};
    char outcome = kUndecided;
    if (poll(&decided, 1, kAnswerWaitMs + kMarginMs) != 1 || read(outcome_[0], &outcome, 1) != 1) return kUndecided;
    return static_cast<Outcome>(outcome);
  }
  void Signal(int signal) const { kill(pid_, signal); }
  // Ends it; what it said on stderr.
  std::string Said() {
    End();
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(said_[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
    return said;
  }

 private:
  void End() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  int said_[2] = {-1, -1};
  int outcome_[2] = {-1, -1};
};

void BoundNotListening(const PrivateRuntime&, const LockPlace& place, Squatter& s) {
  s.fds.push_back(BoundSocket(place.socketFile));
}

void LockedAndBoundNotListening(const PrivateRuntime& r, const LockPlace& place, Squatter& s) {
  BoundNotListening(r, place, s);
  s.fds.push_back(LockedFile(place.lockFile));
}

void LockedWithAFullQueue(const PrivateRuntime&, const LockPlace& place, Squatter& s) {
  int listener = BoundSocket(place.socketFile);
  listen(listener, 0);
  s.fds.push_back(listener);
  for (int i = 0; i < 16; ++i) {
    int caller = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un addr = Address(place.socketFile);
    bool queued = connect(caller, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    s.fds.push_back(caller);
    if (!queued) break;
  }
  s.fds.push_back(LockedFile(place.lockFile));
}

void StaleSocketFile(const PrivateRuntime&, const LockPlace& place, Squatter&) { close(BoundSocket(place.socketFile)); }

void LockFileOfAnotherOwner(const PrivateRuntime&, const LockPlace& place, Squatter&) {
  int fd = open(place.lockFile.c_str(), O_RDWR | O_CREAT, 0600);
  EXPECT_EQ(fchown(fd, 65534, 65534), 0);
  close(fd);
}

void LockFileIsALink(const PrivateRuntime& r, const LockPlace& place, Squatter&) {
  std::string target = r.runtime() + "/elsewhere";
  close(open(target.c_str(), O_RDWR | O_CREAT, 0600));
  EXPECT_EQ(symlink(target.c_str(), place.lockFile.c_str()), 0);
}

void RuntimeFolderOpenToOthers(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  chmod(r.runtime().c_str(), 0777);
}

void RuntimeFolderWithATrailingSlash(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  setenv("XDG_RUNTIME_DIR", (r.runtime() + "//").c_str(), 1);
}

// A link to a folder of ours, closed to others: still no runtime folder.
std::string LinkToOurFolder(const PrivateRuntime& r) {
  std::string link = r.temporary() + "/run-link";
  EXPECT_EQ(symlink(r.runtime().c_str(), link.c_str()), 0);
  return link;
}

void RuntimeFolderIsALink(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  setenv("XDG_RUNTIME_DIR", LinkToOurFolder(r).c_str(), 1);
}

void RuntimeFolderIsALinkNamedWithATrailingSlash(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  setenv("XDG_RUNTIME_DIR", (LinkToOurFolder(r) + "/").c_str(), 1);
}

// A folder of ours whose path is 150 characters long: the socket's beside it would not fit.
std::string DeepFolder(const std::string& in, mode_t mode) {
  std::string deep = in + "/" + std::string(150 - in.size() - 1, 'd');
  EXPECT_EQ(mkdir(deep.c_str(), mode), 0);
  chmod(deep.c_str(), mode);
  return deep;
}

void DeepRuntimeFolder(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  setenv("XDG_RUNTIME_DIR", DeepFolder(r.runtime(), 0700).c_str(), 1);
}

void DeepRuntimeAndTemporaryFolders(const PrivateRuntime& r, const LockPlace& place, Squatter& s) {
  DeepRuntimeFolder(r, place, s);
  setenv("TMPDIR", DeepFolder(r.temporary(), 01777).c_str(), 1);
}

void FallbackFolderOpenToOthers(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  unsetenv("XDG_RUNTIME_DIR");
  mkdir(r.fallback().c_str(), 0700);
  chmod(r.fallback().c_str(), 0777);
}

void FallbackFolderIsALink(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(symlink(r.runtime().c_str(), r.fallback().c_str()), 0);
}

void NoRuntimeFolder(const PrivateRuntime&, const LockPlace&, Squatter&) { unsetenv("XDG_RUNTIME_DIR"); }

enum class HeldIn { kNowhere, kRuntimeFolder, kFallbackFolder };

struct SquatCase {
  const char* what;
  void (*squat)(const PrivateRuntime&, const LockPlace&, Squatter&);
  HeldIn heldIn;  // kNowhere: we run without it
};

void ExpectOursRuns(const SquatCase& c) {
  SCOPED_TRACE(c.what);
  PrivateRuntime runtime;
  Squatter squatter;
  c.squat(runtime, PlaceNow(), squatter);
  InstanceLock ours;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ours.Acquire(kName));
  std::string said = testing::internal::GetCapturedStderr();
  const bool held = c.heldIn != HeldIn::kNowhere;
  EXPECT_EQ(ours.Held(), held);
  // Said once when it runs without the lock, and nothing when it holds it.
  if (!held) {
    ExpectSaidOnce(said);
    return;
  }
  EXPECT_EQ(said, "");
  EXPECT_TRUE(LockedIn(c.heldIn == HeldIn::kRuntimeFolder ? runtime.runtime() : runtime.fallback()));
  // Held for real: a second copy is refused, and its raise request arrives.
  ExpectRefusedAndHeard(ours);
}

TEST(InstanceLock, NothingLeftInItsWayStopsOurs) {
  const SquatCase cases[] = {
      {"a socket file bound but not listening", BoundNotListening, HeldIn::kRuntimeFolder},
      {"a stale socket file of ours", StaleSocketFile, HeldIn::kRuntimeFolder},
      {"the lock held, its socket bound but not listening", LockedAndBoundNotListening, HeldIn::kNowhere},
      {"the lock held, its socket's queue full", LockedWithAFullQueue, HeldIn::kNowhere},
      {"a lock file that is a link", LockFileIsALink, HeldIn::kNowhere},
      {"a runtime folder open to others", RuntimeFolderOpenToOthers, HeldIn::kFallbackFolder},
      {"a runtime folder named with a trailing slash", RuntimeFolderWithATrailingSlash, HeldIn::kRuntimeFolder},
      {"a runtime folder that is a link", RuntimeFolderIsALink, HeldIn::kFallbackFolder},
      {"a runtime folder that is a link, named with a trailing slash", RuntimeFolderIsALinkNamedWithATrailingSlash,
       HeldIn::kFallbackFolder},
      {"a runtime folder too deep for the socket", DeepRuntimeFolder, HeldIn::kFallbackFolder},
      {"runtime and temporary folders too deep for the socket", DeepRuntimeAndTemporaryFolders, HeldIn::kNowhere},
      {"no runtime folder", NoRuntimeFolder, HeldIn::kFallbackFolder},
      {"a fallback folder open to others", FallbackFolderOpenToOthers, HeldIn::kNowhere},
      {"a fallback folder that is a link", FallbackFolderIsALink, HeldIn::kNowhere},
  };
  for (const SquatCase& c : cases) ExpectOursRuns(c);
}

TEST(InstanceLock, ALockFileOfAnotherOwnerIsNotOurs) {
  if (getuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  ExpectOursRuns({"a lock file of another owner", LockFileOfAnotherOwner, HeldIn::kNowhere});
}

TEST(InstanceLock, ASecondCopyIsRefusedOnceTheHolderAnswers) {
  PrivateRuntime runtime;
  InstanceLock first, second;
  ASSERT_TRUE(first.Acquire(kName));
  ASSERT_TRUE(first.Held());
  EXPECT_TRUE(first.Acquire(kName));  // holding it already
  EXPECT_FALSE(first.TakeSignals());  // nobody called
  ExpectRefusedAndHeard(first);
  ExpectRefusedAndHeard(first);
  EXPECT_FALSE(first.TakeSignals());
  // Released, it leaves no socket file, and the next copy takes it.
  first.Release();
  EXPECT_NE(access(PlaceNow().socketFile.c_str(), F_OK), 0);
  EXPECT_TRUE(second.Acquire(kName));
  EXPECT_TRUE(second.Held());
}

// The holder may take a call before its byte comes: it keeps the caller,
// and reads and answers it on a later pass.
TEST(InstanceLock, ACallWhoseByteComesLateIsAnsweredOnALaterPass) {
  PrivateRuntime runtime;
  InstanceLock holder;
  ASSERT_TRUE(holder.Acquire(kName));
  const sockaddr_un addr = Address(PlaceNow().socketFile);
  int caller = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(connect(caller, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << Errno();
  EXPECT_FALSE(holder.TakeSignals());  // taken, with nothing to read yet
  EXPECT_EQ(send(caller, &kRaiseRequest, 1, MSG_NOSIGNAL), 1);
  EXPECT_TRUE(holder.TakeSignals());
  pollfd answered{caller, POLLIN, 0};
  char answer = 0;
  EXPECT_EQ(poll(&answered, 1, kMarginMs), 1);
  EXPECT_EQ(recv(caller, &answer, 1, MSG_DONTWAIT), 1);
  EXPECT_EQ(answer, kRaiseTaken);
  close(caller);
}

// A holder that took a call before its byte came reads it only when another
// call wakes it: a copy that has no answer yet calls again.
TEST(InstanceLock, AnUnansweredCallIsMadeAgain) {
  PrivateRuntime runtime;
  Squatter holder;
  const int listener = ListeningHolder(holder);
  std::thread late([listener] {
    // The first call is taken and left unread; the next one is answered.
    std::vector<int> calls;
    pollfd call{listener, POLLIN, 0};
    while (calls.size() < 2 && poll(&call, 1, kAnswerWaitMs + kMarginMs) == 1) {
      int fd = accept(listener, nullptr, nullptr);
      if (fd >= 0) calls.push_back(fd);
    }
    char request = 0;
    if (calls.size() == 2 && recv(calls[1], &request, 1, 0) == 1 && request == kRaiseRequest) {
      (void)!send(calls[1], &kRaiseTaken, 1, MSG_NOSIGNAL);
    }
    for (int fd : calls) close(fd);
  });
  Asker asker;
  Asker::Outcome outcome = asker.Wait();
  late.join();
  EXPECT_EQ(outcome, Asker::kRefused) << "its outcome: '" << static_cast<char>(outcome) << "'";
  EXPECT_EQ(asker.Said(), "");
}

// A holder whose socket takes calls but never answers.
TEST(InstanceLock, AHolderThatNeverAnswersIsWaitedForABoundedTime) {
  PrivateRuntime runtime;
  Squatter holder;
  const int listener = ListeningHolder(holder);
  std::atomic<bool> stop{false};
  std::atomic<int> calls{0};
  std::thread silent([&] {
    std::vector<int> taken;
    while (!stop) {
      pollfd call{listener, POLLIN, 0};
      if (poll(&call, 1, 10) != 1) continue;
      int fd = accept(listener, nullptr, nullptr);
      if (fd >= 0) taken.push_back(fd);
    }
    calls = static_cast<int>(taken.size());
    for (int fd : taken) close(fd);
  });
  Asker asker;
  Asker::Outcome outcome = asker.Wait();
  stop = true;
  silent.join();
  EXPECT_EQ(outcome, Asker::kUnlocked) << "its outcome: '" << static_cast<char>(outcome) << "'";
  EXPECT_GE(calls, 1);
  ExpectSaidOnce(asker.Said());
}

// An end signal while the holder keeps a copy waiting ends that copy's wait:
// there is nothing to run, and nothing to say.
volatile sig_atomic_t g_askerEnding = 0;
extern "C" void OnAskerEnding(int) { g_askerEnding = 1; }

TEST(InstanceLock, AnEndSignalWhileAHolderKeepsUsWaitingEndsTheWait) {
  PrivateRuntime runtime;
  Squatter holder;
  const int listener = ListeningHolder(holder);  // takes calls, never answers
  // The child inherits the handler; only it is sent the signal.
  struct sigaction ending {
  }, before{};
  ending.sa_handler = OnAskerEnding;
  sigemptyset(&ending.sa_mask);
  sigaction(SIGUSR1, &ending, &before);
  Asker asker([] { return g_askerEnding != 0; });
  sigaction(SIGUSR1, &before, nullptr);
  // Let it call and wait, then tell it to end.
  pollfd call{listener, POLLIN, 0};
  ASSERT_EQ(poll(&call, 1, kAnswerWaitMs + kMarginMs), 1) << "the copy never called";
  asker.Signal(SIGUSR1);
  Asker::Outcome outcome = asker.Wait();
  EXPECT_EQ(outcome, Asker::kRefused) << "its outcome: '" << static_cast<char>(outcome) << "'";
  EXPECT_EQ(asker.Said(), "");
}

// A copy of ours holding the lock in a process of its own. It takes raise
// requests when its socket says a call waits, and tells: 'y' once it holds
// the lock, 'r' for each raise.
class HolderProcess {
 public:
  HolderProcess() {
    if (pipe(heard_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      InstanceLock lock;
      char held = lock.Acquire(kName) && lock.Held() ? 'y' : 'n';
      (void)!write(heard_[1], &held, 1);
      for (;;) {
        pollfd call{lock.RequestSocket(), POLLIN, 0};
        if (poll(&call, 1, -1) == 1 && lock.TakeSignals()) (void)!write(heard_[1], "r", 1);
      }
    }
    close(heard_[1]);
  }
  ~HolderProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(heard_[0]);
  }
  HolderProcess(const HolderProcess&) = delete;
  HolderProcess& operator=(const HolderProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // What it tells within `ms`; 0 when nothing.
  char Next(int ms) {
    pollfd ready{heard_[0], POLLIN, 0};
    char c = 0;
    return poll(&ready, 1, ms) == 1 && read(heard_[0], &c, 1) == 1 ? c : 0;
  }

 private:
  pid_t pid_ = -1;
  int heard_[2] = {-1, -1};
};

// A stopped holder's socket still completes calls; once it runs again it
// takes the requests that waited, from copies that have given up.
TEST(InstanceLock, AStoppedHolderIsWaitedForABoundedTime) {
  PrivateRuntime runtime;
  HolderProcess holder;
  ASSERT_EQ(holder.Next(kMarginMs), 'y');
  kill(holder.Pid(), SIGSTOP);
  int status = 0;
  waitpid(holder.Pid(), &status, WUNTRACED);
  EXPECT_TRUE(WIFSTOPPED(status));
  std::string said;
  Asker::Outcome outcome;
  {
    Asker asker;
    outcome = asker.Wait();
    said = asker.Said();
  }
  kill(holder.Pid(), SIGCONT);
  EXPECT_EQ(outcome, Asker::kUnlocked) << "its outcome: '" << static_cast<char>(outcome) << "'";
  ExpectSaidOnce(said);
  EXPECT_EQ(holder.Next(kMarginMs), 'r') << "the holder did not take the waiting request, or did not live through it";
}

// Callers that connect and say nothing, more than the holder keeps: it never
// waits for them, and a copy of ours asking after them is answered.
TEST(InstanceLock, SilentCallersNeverHoldTheHolderUp) {
  PrivateRuntime runtime;
  HolderProcess holder;
  ASSERT_EQ(holder.Next(kMarginMs), 'y');
  const sockaddr_un addr = Address(PlaceNow().socketFile);
  Squatter silent;
  for (int i = 0; i < 6; ++i) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    silent.fds.push_back(fd);
    EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << Errno();
  }
  Asker asker;
  Asker::Outcome outcome = asker.Wait();
  EXPECT_EQ(outcome, Asker::kRefused) << "its outcome: '" << static_cast<char>(outcome) << "'";
  EXPECT_EQ(holder.Next(kMarginMs), 'r');
  EXPECT_EQ(asker.Said(), "");
}

// The holder goes while a second copy waits for its answer: its socket first,
// its lock a moment later. The second copy takes the lock; nobody else can.
// (The holder is a process of its own: an asker forked from it would keep its lock.)
TEST(InstanceLock, AHolderOnItsWayOutHandsTheLockOver) {
  PrivateRuntime runtime;
  const LockPlace place = PlaceNow();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = fork();
  if (holder == 0) {
    int lock = open(place.lockFile.c_str(), O_RDWR | O_CREAT, 0600);
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr = Address(place.socketFile);
    bool holds = flock(lock, LOCK_EX | LOCK_NB) == 0 &&
                 bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(listener, 4) == 0;
    (void)!write(ready[1], holds ? "y" : "n", 1);
    pollfd call{listener, POLLIN, 0};
    poll(&call, 1, kAnswerWaitMs + kMarginMs);
    unlink(place.socketFile.c_str());
    close(listener);
    usleep(50 * 1000);
    _exit(0);
  }
  close(ready[1]);
  char holds = 0;
  EXPECT_EQ(read(ready[0], &holds, 1), 1);
  close(ready[0]);
  EXPECT_EQ(holds, 'y');
  Asker asker;
  Asker::Outcome outcome = asker.Wait();
  int status = 0;
  EXPECT_EQ(waitpid(holder, &status, 0), holder);
  EXPECT_EQ(outcome, Asker::kHolds) << "its outcome: '" << static_cast<char>(outcome) << "'";
  EXPECT_TRUE(LockedIn(place.folder));
  EXPECT_EQ(asker.Said(), "");
}

// A process of another user squats what it can: the name the lock once had
// (an abstract socket, bound and not listening) and the fallback folder's name.
TEST(InstanceLock, AnotherUsersSquatterNeverStopsOurs) {
  if (getuid() != 0) GTEST_SKIP() << "only root can start a process of another user";
  PrivateRuntime runtime;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const std::string ourFallback = runtime.fallback();
  pid_t child = fork();
  if (child == 0) {
    bool squatted = setgid(65534) == 0 && setuid(65534) == 0 && mkdir(ourFallback.c_str(), 0700) == 0;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string old = std::string("shooter-0-") + kName;
    std::memcpy(addr.sun_path + 1, old.data(), old.size());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    squatted = squatted && bind(fd, reinterpret_cast<sockaddr*>(&addr),
                                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + old.size())) == 0;
    char c = squatted ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  {
    InstanceLock ours;
    EXPECT_TRUE(ours.Acquire(kName));
    EXPECT_TRUE(ours.Held());  // in our runtime folder
  }
  unsetenv("XDG_RUNTIME_DIR");
  {
    InstanceLock ours;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ours.Acquire(kName));  // the fallback folder is theirs: we run without the lock
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ours.Held());
    EXPECT_NE(said.find("belongs to another user"), std::string::npos) << said;
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
