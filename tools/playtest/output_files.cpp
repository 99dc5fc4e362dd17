#include "tools/playtest/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

bool WritableKind(mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode); }

// What makes two names one file: the device and inode of a file that exists,
// the resolved path of one still to be made.
struct FileIdentity {
  bool exists = false;
  mode_t mode = 0;
  dev_t dev = 0;
  ino_t ino = 0;
  std::string path;
};

FileIdentity Identify(const std::string& path) {
  FileIdentity id;
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) {
    id.exists = true;
    id.mode = st.st_mode;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
  } else {
    // The open says why a path cannot be made; here it only needs one
    // spelling ("a" and "./a").
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    id.path = ec ? path : resolved.string();
  }
  return id;
}

// Any number of names may share a character device.
bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  if (a.exists != b.exists || S_ISCHR(a.mode) || S_ISCHR(b.mode)) return false;
  return a.exists ? a.dev == b.dev && a.ino == b.ino : a.path == b.path;
}

}  // namespace

bool CheckOutputs(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs, std::string& error) {
  std::vector<std::pair<const NamedFile*, FileIdentity>> seen;
  for (const NamedFile& input : inputs) seen.emplace_back(&input, Identify(input.path));
  for (const NamedFile& output : outputs) {
    FileIdentity id = Identify(output.path);
    if (id.exists && !WritableKind(id.mode)) {
      error = output.named + " is not a regular file or a character device";
      return false;
    }
    for (const auto& [named, other] : seen) {
      if (SameFile(other, id)) {
        error = output.named + " names the same file as " + named->named;
        return false;
      }
    }
    seen.emplace_back(&output, id);
  }
  return true;
}

std::FILE* OpenOutput(const std::string& path) {
  // Non-blocking, so that a pipe without a reader fails the open instead of
  // waiting; the kind is checked on what was opened.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat st {};
  int flags = fcntl(fd, F_GETFL);
  std::FILE* out = nullptr;
  if (fstat(fd, &st) == 0 && WritableKind(st.st_mode) && flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0)
    out = fdopen(fd, "wb");
  if (!out) close(fd);
  return out;
}
