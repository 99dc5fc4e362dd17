#include "platform/instance_lock.h"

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

// The kernel frees an abstract socket when the process ends, so a crashed copy
// never leaves a stale lock behind.
sockaddr_un LockAddress(const char* name, socklen_t& len) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string path = std::string("shooter-") + name;
  size_t n = std::min(path.size(), sizeof(addr.sun_path) - 2);
  std::memcpy(addr.sun_path + 1, path.data(), n);  // sun_path[0] = 0: abstract
  len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
  return addr;
}

}  // namespace

bool InstanceLock::Acquire(const char* name) {
  if (socket_ >= 0) return true;
  socklen_t len = 0;
  sockaddr_un addr = LockAddress(name, len);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;  // no sockets: run rather than refuse
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
    int error = errno;
    close(fd);
    return error != EADDRINUSE;
  }
  listen(fd, 4);
  socket_ = fd;
  return true;
}

void InstanceLock::Signal(const char* name) {
  socklen_t len = 0;
  sockaddr_un addr = LockAddress(name, len);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0) {
    const char msg = 'R';
    (void)!write(fd, &msg, 1);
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
    raised = true;
    close(fd);
  }
  return raised;
}

}  // namespace plat::detail
