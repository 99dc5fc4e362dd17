// The single-instance lock: a second copy of ours is refused and heard, and
// nothing another process leaves in its way stops ours from running.
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "tests/sdl/private_runtime.h"

namespace {

using plat::detail::InstanceLock;
using plat::detail::LockPlace;

constexpr const char* kName = "ZEB KORVANE:lock test";

LockPlace PlaceNow() {
  LockPlace place;
  std::string why;
  EXPECT_TRUE(plat::detail::FindLockPlace(kName, place, why)) << why;
  return place;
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

void StaleSocketFile(const PrivateRuntime&, const LockPlace& place, Squatter&) {
  close(BoundSocket(place.socketFile));
}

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

struct SquatCase {
  const char* what;
  void (*squat)(const PrivateRuntime&, const LockPlace&, Squatter&);
  bool weHoldIt;  // else we run without it
  bool rootOnly;
};

TEST(InstanceLock, NothingLeftInItsWayStopsOurs) {
  const SquatCase cases[] = {
      {"a socket file bound but not listening", BoundNotListening, true, false},
      {"a stale socket file of ours", StaleSocketFile, true, false},
      {"the lock held, its socket bound but not listening", LockedAndBoundNotListening, false, false},
      {"the lock held, its socket's queue full", LockedWithAFullQueue, false, false},
      {"a lock file of another owner", LockFileOfAnotherOwner, false, true},
      {"a lock file that is a link", LockFileIsALink, false, false},
      {"a runtime folder open to others (the fallback serves)", RuntimeFolderOpenToOthers, true, false},
      {"no runtime folder (the fallback serves)", NoRuntimeFolder, true, false},
      {"a fallback folder open to others", FallbackFolderOpenToOthers, false, false},
      {"a fallback folder that is a link", FallbackFolderIsALink, false, false},
  };
  for (const SquatCase& c : cases) {
    if (c.rootOnly && getuid() != 0) continue;
    SCOPED_TRACE(c.what);
    PrivateRuntime runtime;
    Squatter squatter;
    c.squat(runtime, PlaceNow(), squatter);
    InstanceLock ours;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ours.Acquire(kName));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ours.Held(), c.weHoldIt);
    // Said once when it runs without the lock, and nothing when it holds it.
    if (c.weHoldIt) {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_NE(said.find("running without the single-instance lock"), std::string::npos) << said;
      EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
    if (!c.weHoldIt) continue;
    // Held for real: a second copy is refused, and its raise request arrives.
    InstanceLock second;
    EXPECT_FALSE(second.Acquire(kName));
    InstanceLock::Signal(kName);
    EXPECT_TRUE(ours.TakeSignals());
  }
}

TEST(InstanceLock, ASecondHolderIsRefusedAndItsSignalArrives) {
  PrivateRuntime runtime;
  InstanceLock first, second;
  ASSERT_TRUE(first.Acquire(kName));
  ASSERT_TRUE(first.Held());
  EXPECT_TRUE(first.Acquire(kName));  // holding it already
  EXPECT_FALSE(second.Acquire(kName));
  EXPECT_FALSE(first.TakeSignals());
  InstanceLock::Signal(kName);
  InstanceLock::Signal(kName);
  EXPECT_TRUE(first.TakeSignals());
  EXPECT_FALSE(first.TakeSignals());
  // Released, it leaves no socket file, and the next copy takes it.
  first.Release();
  EXPECT_NE(access(PlaceNow().socketFile.c_str(), F_OK), 0);
  EXPECT_TRUE(second.Acquire(kName));
  EXPECT_TRUE(second.Held());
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
    squatted = squatted &&
               bind(fd, reinterpret_cast<sockaddr*>(&addr),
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
