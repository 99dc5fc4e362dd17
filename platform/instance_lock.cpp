#include "platform/instance_lock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace plat::detail {
namespace {

constexpr char kRaise = 'R';
constexpr int kRaiseWaitMs = 20;
// A copy that has just taken the lock may not listen yet: asked this often.
constexpr int kAskTries = 5;
constexpr int kAskPauseMs = 20;

std::string Errno(int error) { return std::strerror(error); }

// A folder only we can use: a real folder (no link), ours, closed to others.
bool OwnPrivateFolder(const std::string& path, std::string& why) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    why = path + ": " + Errno(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    why = path + " is not a folder";
  } else if (st.st_uid != getuid()) {
    why = path + " belongs to another user";
  } else if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    why = path + " is open to other users";
  } else {
    return true;
  }
  return false;
}

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && tmp[0] == '/' ? tmp : "/tmp";
}

// The lock's file names follow its name, with what a file name cannot hold replaced.
std::string FileStem(const char* name) {
  std::string stem = "shooter-";
  for (const char* c = name; *c; ++c) {
    bool plain = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '-' ||
                 *c == '.';
    stem += plain ? *c : '_';
  }
  return stem;
}

bool SocketAddress(const std::string& path, sockaddr_un& addr) {
  addr = sockaddr_un{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof(addr.sun_path)) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// A stream connected to the holder's socket, -1 when nobody answers there:
// no socket file, nobody listening, a full queue, or another user's process.
int ConnectToHolder(const std::string& path) {
  sockaddr_un addr;
  if (!SocketAddress(path, addr)) return -1;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  ucred holder{};
  socklen_t size = sizeof holder;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 &&
      getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &holder, &size) == 0 && holder.uid == getuid()) {
    return fd;
  }
  close(fd);
  return -1;
}

// A caller that only looked who holds the lock hangs up without a word; a
// raise request's byte follows its connect at once.
bool AsksToRaise(int fd) {
  pollfd p{fd, POLLIN, 0};
  char msg = 0;
  return poll(&p, 1, kRaiseWaitMs) == 1 && read(fd, &msg, 1) == 1 && msg == kRaise;
}

void SayRunningUnlocked(const std::string& why) {
  std::fprintf(stderr, "%s: running without the single-instance lock: %s\n", program_invocation_short_name,
               why.c_str());
}

}  // namespace

bool FindLockPlace(const char* name, LockPlace& place, std::string& why) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string runtimeWhy;
  if (runtime && runtime[0] == '/' && OwnPrivateFolder(runtime, runtimeWhy)) {
    place.folder = runtime;
  } else {
    place.folder = TemporaryFolder() + "/shooter-" + std::to_string(getuid());
    // Made here when missing; one made by anyone else is refused below.
    if (mkdir(place.folder.c_str(), 0700) != 0 && errno != EEXIST) {
      why = place.folder + ": " + Errno(errno);
      return false;
    }
    if (!OwnPrivateFolder(place.folder, why)) return false;
  }
  std::string stem = place.folder + "/" + FileStem(name);
  place.lockFile = stem + ".lock";
  place.socketFile = stem + ".sock";
  sockaddr_un addr;
  if (!SocketAddress(place.socketFile, addr)) {
    why = place.socketFile + ": the path is too long for a socket";
    return false;
  }
  return true;
}

bool InstanceLock::Acquire(const char* name) {
  if (Held()) return true;
  LockPlace place;
  std::string why;
  if (!FindLockPlace(name, place, why)) {
    SayRunningUnlocked(why);
    return true;
  }
  int fd = open(place.lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
    SayRunningUnlocked(place.lockFile + (fd < 0 ? ": " + Errno(errno) : " is no file of ours"));
    if (fd >= 0) close(fd);
    return true;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    close(fd);
    if (error != EWOULDBLOCK) {
      SayRunningUnlocked(place.lockFile + ": " + Errno(error));
      return true;
    }
    for (int i = 0; i < kAskTries; ++i) {
      if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kAskPauseMs));
      int asked = ConnectToHolder(place.socketFile);
      if (asked >= 0) {
        close(asked);
        return false;  // a copy of ours runs
      }
    }
    SayRunningUnlocked(place.lockFile + " is held by a process that does not answer");
    return true;
  }
  // Ours now: a socket file left there is a dead copy's.
  unlink(place.socketFile.c_str());
  sockaddr_un addr;
  SocketAddress(place.socketFile, addr);
  int s = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(s, 4) != 0) {
    // Held, but a second copy cannot ask us to raise: it runs beside us.
    SayRunningUnlocked(place.socketFile + ": " + Errno(errno));
    if (s >= 0) close(s);
    close(fd);
    return true;
  }
  lockFile_ = fd;
  socket_ = s;
  socketPath_ = place.socketFile;
  return true;
}

void InstanceLock::Signal(const char* name) {
  LockPlace place;
  std::string why;
  if (!FindLockPlace(name, place, why)) return;
  int fd = ConnectToHolder(place.socketFile);
  if (fd < 0) return;
  (void)!write(fd, &kRaise, 1);
  close(fd);
}

void InstanceLock::Release() {
  if (socket_ >= 0) {
    // Before the lock goes: the next holder's socket file must not be ours to remove.
    unlink(socketPath_.c_str());
    close(socket_);
    socket_ = -1;
  }
  if (lockFile_ >= 0) {
    close(lockFile_);
    lockFile_ = -1;
  }
}

bool InstanceLock::TakeSignals() {
  if (socket_ < 0) return false;
  bool raised = false;
  for (;;) {
    int fd = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) break;
    raised = AsksToRaise(fd) || raised;
    close(fd);
  }
  return raised;
}

}  // namespace plat::detail
