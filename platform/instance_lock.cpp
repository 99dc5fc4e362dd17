#include "platform/instance_lock.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

namespace plat::detail {
namespace {

constexpr char kRaise = 'R';
constexpr int kRaiseWaitMs = 20;

// The kernel frees an abstract socket when the process ends, so a crashed copy
// never leaves a stale lock behind. Abstract names are shared by every user of
// the machine: the user's id in the name keeps each user's lock apart.
sockaddr_un LockAddress(const char* name, unsigned user, socklen_t& len) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string path = "shooter-" + std::to_string(user) + "-" + name;
  size_t n = std::min(path.size(), sizeof(addr.sun_path) - 2);
  std::memcpy(addr.sun_path + 1, path.data(), n);  // sun_path[0] = 0: abstract
  len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
  return addr;
}

// Whether the socket bound at `addr` was made by a process of `user`: anyone
// may bind any abstract name, and only our own user's copy may stop us. A
// holder that cannot be asked counts as ours.
bool HeldBy(const sockaddr_un& addr, socklen_t len, unsigned user) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;
  ucred holder{};
  socklen_t size = sizeof holder;
  bool known = connect(fd, reinterpret_cast<const sockaddr*>(&addr), len) == 0 &&
               getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &holder, &size) == 0;
  close(fd);
  return !known || holder.uid == user;
}

// A caller that only looked who holds the lock hangs up without a word; a
// raise request's byte follows its connect at once.
bool AsksToRaise(int fd) {
  pollfd p{fd, POLLIN, 0};
  char msg = 0;
  return poll(&p, 1, kRaiseWaitMs) == 1 && read(fd, &msg, 1) == 1 && msg == kRaise;
}

}  // namespace

bool InstanceLock::Acquire(const char* name) { return AcquireAs(name, getuid()); }

bool InstanceLock::AcquireAs(const char* name, unsigned user) {
  if (socket_ >= 0) return true;
  socklen_t len = 0;
  sockaddr_un addr = LockAddress(name, user, len);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;  // no sockets: run rather than refuse
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
    int error = errno;
    close(fd);
    // A name taken by another user's process is no copy of ours: run unlocked.
    return error != EADDRINUSE || !HeldBy(addr, len, user);
  }
  listen(fd, 4);
  socket_ = fd;
  return true;
}

void InstanceLock::Signal(const char* name) {
  socklen_t len = 0;
  sockaddr_un addr = LockAddress(name, getuid(), len);
  // Non-blocking: a holder too busy to take the call is not waited for.
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0) {
    (void)!write(fd, &kRaise, 1);
  }
  close(fd);
}

void InstanceLock::Release() {
  if (socket_ >= 0) {
    close(socket_);
    socket_ = -1;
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
