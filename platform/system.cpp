#include "platform/system.h"

#include <sys/socket.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/headless_state.h"
#include "platform/plat.h"

namespace plat {
namespace {

int g_lockSocket = -1;
std::string g_commandLine;

// The lock is an abstract Unix socket: the kernel frees it when the process ends,
// so a crashed copy never leaves a stale lock behind.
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

bool AcquireInstanceLock(const char* name) {
  if (IsHeadless()) return !detail::headless_state().otherInstanceRunning;
  if (g_lockSocket >= 0) return true;
  socklen_t len = 0;
  sockaddr_un addr = LockAddress(name, len);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;  // no sockets: run rather than refuse
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
    close(fd);
    return errno != EADDRINUSE;
  }
  listen(fd, 4);
  g_lockSocket = fd;
  return true;
}

void SignalInstanceLockHolder(const char* name) {
  if (IsHeadless()) {
    detail::headless_state().raiseRequests++;
    return;
  }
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

void ReleaseInstanceLock() {
  if (g_lockSocket >= 0) {
    close(g_lockSocket);
    g_lockSocket = -1;
  }
}

namespace detail {
bool PollInstanceSignal() {
  if (g_lockSocket < 0) return false;
  bool raised = false;
  for (;;) {
    int fd = accept4(g_lockSocket, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) break;
    raised = true;
    close(fd);
  }
  return raised;
}
}  // namespace detail

std::string ModuleFileName() {
  if (IsHeadless() && !detail::headless_state().programDirectory.empty()) {
    return detail::headless_state().programDirectory + "/shooter";
  }
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return "./shooter";
  buf[n] = 0;
  return buf;
}

std::string SystemConfigDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) return xdg;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config";
  return "/tmp";
}

void SetCommandLine(int argc, char** argv) {
  g_commandLine.clear();
  for (int i = 1; i < argc; ++i) {
    if (i > 1) g_commandLine += ' ';
    g_commandLine += argv[i];
  }
}

const std::string& CommandLine() { return g_commandLine; }

bool EnableIme(bool enable) {
  bool previous = detail::headless_state().imeEnabled;
  detail::headless_state().imeEnabled = enable;
  return previous;
}

int DesktopBitsPerPixel() { return IsHeadless() ? detail::headless_state().desktopDepth : 32; }

std::uint64_t DiskFreeBytes(const char* path) {
  struct statvfs st{};
  if (statvfs(path, &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

std::uint64_t FreePhysicalMemoryBytes() {
  struct sysinfo si{};
  if (sysinfo(&si) != 0) return 0;
  return static_cast<std::uint64_t>(si.freeram) * si.mem_unit;
}

OsVersion GetOsVersion() { return OsVersion{2, 10, 0}; }

}  // namespace plat
