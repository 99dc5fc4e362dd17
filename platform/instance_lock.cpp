#include "platform/instance_lock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace plat::detail {
namespace {

// A call unanswered this long is made again: the holder may have taken it
// just before its byte came, and reads that byte only when a call wakes it.
constexpr int kAskAgainMs = 100;
// Nobody to call (no socket yet or any more, a full queue): the lock is tried
// again this soon, so a holder on its way out hands it over.
constexpr int kRetryMs = 20;
// A caller whose byte has not come by now is no copy of ours asking.
constexpr int kSilentCallerMs = 1000;
constexpr int kBacklog = 4;

enum class Asked { kAnswered, kSilent, kNobody };

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string Errno(int error) { return std::strerror(error); }

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// A folder only we can use, opened without following a link in its last part
// and checked through the descriptor: what was checked is what is used.
int OpenOwnPrivateFolder(const std::string& path, std::string& why) {
  int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    int error = errno;
    why = path + (error == ELOOP ? " is a link" : error == ENOTDIR ? " is not a folder" : ": " + Errno(error));
    return -1;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    why = path + ": " + Errno(errno);
  } else if (st.st_uid != getuid()) {
    why = path + " belongs to another user";
  } else if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    why = path + " is open to other users";
  } else {
    return fd;
  }
  close(fd);
  return -1;
}

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && tmp[0] == '/' ? WithoutTrailingSlashes(tmp) : "/tmp";
}

// The lock's file names follow its name, with what a file name cannot hold replaced.
std::string FileStem(const char* name) {
  std::string stem = "shooter-";
  for (const char* c = name; *c; ++c) {
    bool plain =
        (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '-' || *c == '.';
    stem += plain ? *c : '_';
  }
  return stem;
}

std::string SocketName(const char* name) { return FileStem(name) + ".sock"; }
std::string LockName(const char* name) { return FileStem(name) + ".lock"; }

bool FitsSocketAddress(const std::string& path) { return path.size() < sizeof(sockaddr_un::sun_path); }

void SetPlace(LockPlace& place, const std::string& folder, const char* name) {
  place.folder = folder;
  place.lockFile = folder + "/" + LockName(name);
  place.socketFile = folder + "/" + SocketName(name);
}

// The folder's descriptor, -1 with the reason in `why` when no folder fits.
int OpenLockFolder(const char* name, LockPlace& place, std::string& why) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') {
    // Else "link/" would lead where the link points.
    std::string folder = WithoutTrailingSlashes(runtime);
    // One we cannot use is passed over without a word: the fallback serves.
    std::string passedOver;
    int fd = FitsSocketAddress(folder + "/" + SocketName(name)) ? OpenOwnPrivateFolder(folder, passedOver) : -1;
    if (fd >= 0) {
      SetPlace(place, folder, name);
      return fd;
    }
  }
  std::string folder = TemporaryFolder() + "/shooter-" + std::to_string(getuid());
  SetPlace(place, folder, name);
  if (!FitsSocketAddress(place.socketFile)) {
    why = place.socketFile + ": the path is too long for a socket";
    return -1;
  }
  // Made here when missing; one made by anyone else is refused below.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    why = folder + ": " + Errno(errno);
    return -1;
  }
  return OpenOwnPrivateFolder(folder, why);
}

// The socket's address. Through the folder's descriptor where it fits: the
// name is then looked up in the very folder that was checked, wherever its
// path leads by now. Else (no /proc) by its path, which fits.
sockaddr_un SocketAddress(int folder, const char* name, const LockPlace& place) {
  std::string viaFolder = "/proc/self/fd/" + std::to_string(folder) + "/" + SocketName(name);
  const std::string& path =
      FitsSocketAddress(viaFolder) && access("/proc/self/fd", X_OK) == 0 ? viaFolder : place.socketFile;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return addr;
}

// Waits up to `ms` for the holder's answer on `fd`.
Asked AnswerOn(int fd, int ms) {
  const std::int64_t until = NowMs() + ms;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    int n = poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(until - NowMs(), 0)));
    if (n < 0 && errno == EINTR) continue;
    if (n != 1) return Asked::kSilent;
    char answer = 0;
    // Hung up on, or the holder went: nobody takes this call.
    return recv(fd, &answer, 1, 0) == 1 && answer == kRaiseTaken ? Asked::kAnswered : Asked::kNobody;
  }
}

// Calls the holder with a raise request and waits up to `ms` for its answer.
// A completed connect alone says nothing: a stopped process's socket takes
// calls until its queue is full.
Asked AskToRaise(const sockaddr_un& addr, int ms) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return Asked::kNobody;
  ucred holder{};
  socklen_t size = sizeof holder;
  Asked asked = Asked::kNobody;
  // The byte at once: a holder that accepts before it comes reads it only when woken again.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 &&
      send(fd, &kRaiseRequest, 1, MSG_NOSIGNAL) == 1 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &holder, &size) == 0 &&
      holder.uid == getuid()) {
    asked = AnswerOn(fd, ms);
  }
  close(fd);
  return asked;
}

void SayRunningUnlocked(const std::string& why) {
  std::fprintf(stderr, "%s: running without the single-instance lock: %s\n", program_invocation_short_name,
               why.c_str());
}

}  // namespace

bool FindLockPlace(const char* name, LockPlace& place, std::string& why) {
  int folder = OpenLockFolder(name, place, why);
  if (folder < 0) return false;
  close(folder);
  return true;
}

bool InstanceLock::Acquire(const char* name, bool (*ending)()) {
  if (Held()) return true;
  LockPlace place;
  std::string why;
  int folder = OpenLockFolder(name, place, why);
  if (folder < 0) {
    SayRunningUnlocked(why);
    return true;
  }
  int fd = openat(folder, LockName(name).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
    SayRunningUnlocked(place.lockFile + (fd < 0 ? ": " + Errno(errno) : " is no file of ours"));
    if (fd >= 0) close(fd);
    close(folder);
    return true;
  }
  const sockaddr_un holder = SocketAddress(folder, name, place);
  const std::int64_t giveUpMs = NowMs() + kAnswerWaitMs;
  for (;;) {
    // Tried again before each call: a holder on its way out hands it over.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (!Listen(folder, name, place)) break;
      lockFile_ = fd;
      folder_ = folder;
      return true;
    }
    if (errno != EWOULDBLOCK) {
      SayRunningUnlocked(place.lockFile + ": " + Errno(errno));
      break;
    }
    // A Ctrl+C while a stopped holder keeps us waiting ends us now.
    if (ending && ending()) {
      close(fd);
      close(folder);
      return false;
    }
    std::int64_t left = giveUpMs - NowMs();
    Asked asked = AskToRaise(holder, static_cast<int>(std::clamp<std::int64_t>(left, 0, kAskAgainMs)));
    if (asked == Asked::kAnswered) {
      close(fd);
      close(folder);
      return false;  // a copy of ours runs, and raises its window
    }
    left = giveUpMs - NowMs();
    if (left <= 0) {
      SayRunningUnlocked(place.lockFile + " is held by a process that did not answer in " +
                         std::to_string(kAnswerWaitMs / 1000) + " s");
      break;
    }
    if (asked == Asked::kNobody) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min<std::int64_t>(left, kRetryMs)));
    }
  }
  close(fd);
  close(folder);
  return true;
}

bool InstanceLock::Listen(int folder, const char* name, const LockPlace& place) {
  const std::string socketName = SocketName(name);
  // Ours now: a socket file left there is a dead copy's.
  unlinkat(folder, socketName.c_str(), 0);
  const sockaddr_un addr = SocketAddress(folder, name, place);
  int s = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  struct stat st {};
  std::string why;
  if (s < 0 || bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    why = Errno(errno);
  } else if (fstatat(folder, socketName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISSOCK(st.st_mode) ||
             st.st_uid != getuid()) {
    // Bound by its path: it must have come to the folder that was checked.
    why = "not made in its folder";
  } else if (listen(s, kBacklog) != 0) {
    why = Errno(errno);
  }
  if (!why.empty()) {
    // Held, but a second copy could not ask us to raise: it runs beside us.
    SayRunningUnlocked(place.socketFile + ": " + why);
    if (s >= 0) close(s);
    return false;
  }
  socket_ = s;
  socketName_ = socketName;
  return true;
}

void InstanceLock::Release() {
  for (Caller& c : waiting_) {
    if (c.fd >= 0) close(c.fd);
    c.fd = -1;
  }
  if (socket_ >= 0) {
    // Before the lock goes: the next holder's socket file must not be ours to remove.
    unlinkat(folder_, socketName_.c_str(), 0);
    close(socket_);
    socket_ = -1;
  }
  if (lockFile_ >= 0) {
    close(lockFile_);
    lockFile_ = -1;
  }
  if (folder_ >= 0) {
    close(folder_);
    folder_ = -1;
  }
}

int InstanceLock::TakeRequest(int fd) {
  char request = 0;
  ssize_t got = recv(fd, &request, 1, MSG_DONTWAIT);
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return -1;
  if (got != 1 || request != kRaiseRequest) return 0;
  // The caller may have given up and gone (no SIGPIPE for that), and a
  // caller that reads nothing never holds us up.
  (void)!send(fd, &kRaiseTaken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  return 1;
}

void InstanceLock::KeepWaiting(int fd, std::int64_t nowMs) {
  Caller* slot = &waiting_[0];
  for (Caller& c : waiting_) {
    if (c.fd < 0) {
      slot = &c;
      break;
    }
    if (c.sinceMs < slot->sinceMs) slot = &c;
  }
  // The longest waiting is hung up on: a copy of ours calls again.
  if (slot->fd >= 0) close(slot->fd);
  *slot = {fd, nowMs};
}

bool InstanceLock::TakeSignals() {
  if (socket_ < 0) return false;
  bool raised = false;
  const std::int64_t now = NowMs();
  for (Caller& c : waiting_) {
    if (c.fd < 0) continue;
    int taken = TakeRequest(c.fd);
    if (taken < 0 && now - c.sinceMs < kSilentCallerMs) continue;
    raised = raised || taken > 0;
    close(c.fd);
    c.fd = -1;
  }
  // A bounded number each time: a caller that calls without end cannot keep us here.
  for (int i = 0; i < 2 * kBacklog; ++i) {
    int fd = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) break;
    int taken = TakeRequest(fd);
    if (taken < 0) {
      KeepWaiting(fd, now);
      continue;
    }
    raised = raised || taken > 0;
    close(fd);
  }
  return raised;
}

}  // namespace plat::detail
