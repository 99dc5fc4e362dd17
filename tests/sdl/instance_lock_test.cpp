// The single-instance lock taken and let go: a second copy of ours is refused
// once the holder answers, a holder that does not answer is not waited for
// long, one on its way out hands the lock over, and nothing another process
// leaves beside the lock stops ours from running.
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "tests/progress_wait.h"
#include "tests/sdl/lock_fixture.h"

namespace {

using plat::detail::InstanceLock;
using plat::detail::kAnswerWaitMs;
using plat::detail::LockPlace;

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

TEST(InstanceLock, NothingLeftInItsWayStopsOurs) {
  const SquatCase cases[] = {
      {"a socket file bound but not listening", BoundNotListening, HeldIn::kRuntimeFolder},
      {"a stale socket file of ours", StaleSocketFile, HeldIn::kRuntimeFolder},
      {"the lock held, its socket bound but not listening", LockedAndBoundNotListening, HeldIn::kNowhere},
      {"the lock held, its socket's queue full", LockedWithAFullQueue, HeldIn::kNowhere},
      {"a lock file that is a link", LockFileIsALink, HeldIn::kNowhere},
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
  ASSERT_TRUE(first.Acquire(kLockName));
  ASSERT_TRUE(first.Held());
  EXPECT_TRUE(first.Acquire(kLockName));    // holding it already
  EXPECT_FALSE(first.TakeRaiseRequests());  // nobody called
  ExpectRefusedAndHeard(first);
  ExpectRefusedAndHeard(first);
  EXPECT_FALSE(first.TakeRaiseRequests());
  // Released, it leaves no socket file, and the next copy takes it.
  first.Release();
  EXPECT_NE(access(PlaceNow().socketFile.c_str(), F_OK), 0);
  EXPECT_TRUE(second.Acquire(kLockName));
  EXPECT_TRUE(second.Held());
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
  EXPECT_EQ(outcome, Asker::kUnlocked);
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
  ProgressWait called("the copy's call", {asker.Pid()});
  ASSERT_TRUE(called.Until([listener](int ms) {
    pollfd call{listener, POLLIN, 0};
    return poll(&call, 1, ms) == 1;
  })) << called.Failure();
  asker.Signal(SIGUSR1);
  Asker::Outcome outcome = asker.Wait();
  EXPECT_EQ(outcome, Asker::kRefused);
  EXPECT_EQ(asker.Said(), "");
}

// A stopped holder's socket still completes calls; once it runs again it
// takes the requests that waited, from copies that have given up.
TEST(InstanceLock, AStoppedHolderIsWaitedForABoundedTime) {
  PrivateRuntime runtime;
  HolderProcess holder;
  ASSERT_EQ(holder.Next(), 'y');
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
  EXPECT_EQ(outcome, Asker::kUnlocked);
  ExpectSaidOnce(said);
  EXPECT_EQ(holder.Next(), 'r') << "the holder did not take the waiting request, or did not live through it";
}

// The holder goes while a second copy waits for its answer: its socket first,
// its lock a moment later. The second copy takes the lock; nobody else can.
// (The holder is a process of its own: an asker forked from it would keep its lock.)
TEST(InstanceLock, AHolderOnItsWayOutHandsTheLockOver) {
  PrivateRuntime runtime;
  const LockPlace place = PlaceNow();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  KeptStderr said;
  pid_t holder = fork();
  if (holder == 0) {
    said.Attach();
    int lock = open(place.lockFile.c_str(), O_RDWR | O_CREAT, 0600);
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr = Address(place.socketFile);
    bool holds = flock(lock, LOCK_EX | LOCK_NB) == 0 &&
                 bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(listener, 4) == 0;
    (void)!write(ready[1], holds ? "y" : "n", 1);
    // Not a wait on progress: it goes called or not (a copy that calls it
    // late finds it gone, and takes the lock all the same), and the test
    // waits for it to end.
    pollfd call{listener, POLLIN, 0};
    poll(&call, 1, kAnswerWaitMs + kMarginMs);
    unlink(place.socketFile.c_str());
    close(listener);
    usleep(50 * 1000);
    _exit(0);
  }
  close(ready[1]);
  said.Keep();
  char holds = 0;
  EXPECT_EQ(read(ready[0], &holds, 1), 1);
  close(ready[0]);
  EXPECT_EQ(holds, 'y');
  Asker asker;
  Asker::Outcome outcome = asker.Wait();
  int status = 0;
  EXPECT_EQ(waitpid(holder, &status, 0), holder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the holder" << Ending(status, "killed", said.Said());
  EXPECT_EQ(outcome, Asker::kHolds);
  EXPECT_TRUE(LockedIn(place.folder));
  EXPECT_EQ(asker.Said(), "");
}

}  // namespace
