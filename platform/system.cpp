/*
 * Process-level services on Linux: the executable's path, page prefaulting, the configuration
 * folder, the joined command line, an IME flag, free disk and memory figures and a fixed OS
 * version. The instance lock, the program path and the desktop depth are delegated to the current
 * back end.
 */
#include "platform/system.h"

#include <sys/mman.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/backend.h"

namespace plat {
namespace {

std::string g_commandLine;
bool g_imeEnabled = true;

}  // namespace

bool AcquireInstanceLock(const char* name) { return detail::Current().AcquireInstanceLock(name); }
void ReleaseInstanceLock() { detail::Current().ReleaseInstanceLock(); }

std::string ExecutablePath() {
  // Grown until the whole path fits: a cut one would name another folder.
  std::string buf(4096, '\0');
  // The buffer doubles while readlink fills it completely, since readlink neither terminates the
  // path nor reports a cut one. A 5000-byte path is read on the second pass, at 8192. On an error
  // the result is "./shooter".
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", &buf[0], buf.size());
    if (n <= 0) return "./shooter";
    if (static_cast<size_t>(n) < buf.size()) return buf.substr(0, static_cast<size_t>(n));
    buf.resize(buf.size() * 2);
  }
}

void PrefaultWritable(char* begin, std::size_t size) {
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  if (size == 0 || page == 0) return;
  // Begin is rounded down to its page so the madvise range starts page-aligned and reaches the
  // last byte.
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(begin) + size;
#ifdef MADV_POPULATE_WRITE
  if (madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0) return;
#endif
  // Older kernels: write each page's first byte back to itself.
  for (std::uintptr_t p = reinterpret_cast<std::uintptr_t>(begin); p < end; p = (p & ~(page - 1)) + page) {
    volatile char* byte = reinterpret_cast<volatile char*>(p);
    *byte = *byte;
  }
}

std::string ModuleFileName() { return detail::Current().ProgramPath(); }

std::string SystemConfigDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // XDG_CONFIG_HOME when set and not empty, else $HOME/.config, else /tmp.
  if (xdg && *xdg) return xdg;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config";
  return "/tmp";
}

void SetCommandLine(int argc, char** argv) {
  g_commandLine.clear();
  // argv[0] is left out, and arguments are joined with single spaces: "a b" and "c" give "a b c".
  for (int i = 1; i < argc; ++i) {
    if (i > 1) g_commandLine += ' ';
    g_commandLine += argv[i];
  }
}

const std::string& CommandLine() { return g_commandLine; }

// Only records the flag and returns the one before.
bool EnableIme(bool enable) {
  bool previous = g_imeEnabled;
  g_imeEnabled = enable;
  return previous;
}

int DesktopBitsPerPixel() { return detail::Current().DesktopDepth(); }

std::uint64_t DiskFreeBytes(const char* path) {
  struct statvfs st {};
  if (statvfs(path, &st) != 0) return 0;
  // f_bavail counts the blocks free to unprivileged users, in units of f_frsize. A failed statvfs
  // gives 0.
  return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

std::uint64_t FreePhysicalMemoryBytes() {
  struct sysinfo si {};
  if (sysinfo(&si) != 0) return 0;
  // Free RAM in units of mem_unit; 0 when sysinfo fails.
  return static_cast<std::uint64_t>(si.freeram) * si.mem_unit;
}

OsVersion GetOsVersion() { return OsVersion{2, 10, 0}; }

}  // namespace plat
