#include "tools/playtest/file_names.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// As the kernel's own bound on links in one lookup: a loop ends here.
constexpr int kMaxLinkHops = 40;

// N of "PREFIXN" when the rest is a descriptor number, else -1.
int DescriptorAfter(const std::string& path, const std::string& prefix) {
  if (path.compare(0, prefix.size(), prefix) != 0 || path.size() == prefix.size() || path.size() - prefix.size() > 9)
    return -1;
  for (size_t i = prefix.size(); i < path.size(); ++i) {
    if (path[i] < '0' || path[i] > '9') return -1;
  }
  return std::atoi(path.c_str() + prefix.size());
}

int DescriptorNamed(const std::string& path) {
  if (path == "/dev/stdin") return 0;
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (const std::string& prefix : {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
                                    std::string("/proc/thread-self/fd/"),
                                    "/proc/" + std::to_string(getpid()) + "/fd/"}) {
    int fd = DescriptorAfter(path, prefix);
    if (fd >= 0) return fd;
  }
  return -1;
}

// The target of the link `path`, made absolute; empty when it is no link.
std::filesystem::path LinkTarget(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path target = std::filesystem::read_symlink(path, ec);
  if (ec || target.empty()) return {};
  return target.is_absolute() ? target : path.parent_path() / target;
}

}  // namespace

int OwnDescriptor(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = path;
  for (int hop = 0; hop < kMaxLinkHops && !p.empty(); ++hop) {
    int fd = DescriptorNamed(p.lexically_normal().string());
    if (fd >= 0) return fd;
    p = LinkTarget(std::filesystem::absolute(p, ec));
  }
  return -1;
}

std::string ResolvedPath(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    // The folders by their real names; the last part may be a link.
    p = std::filesystem::weakly_canonical(p.parent_path(), ec) / p.filename();
    std::filesystem::path target = LinkTarget(p);
    if (target.empty()) break;
    p = target;
  }
  return p.lexically_normal().string();
}
