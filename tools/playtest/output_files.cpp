#include "tools/playtest/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "tools/playtest/file_names.h"
#include "tools/playtest/said.h"

namespace {

bool WritableKind(mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode) || S_ISFIFO(mode); }

// What makes two names one file: the device and inode of a file that exists,
// the resolved path of one still to be made.
struct FileIdentity {
  bool exists = false;
  mode_t mode = 0;
  dev_t dev = 0;
  ino_t ino = 0;
  std::string path;
};

FileIdentity FromStat(const struct stat& st) {
  FileIdentity id;
  id.exists = true;
  id.mode = st.st_mode;
  id.dev = st.st_dev;
  id.ino = st.st_ino;
  return id;
}

FileIdentity Identify(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return FromStat(st);
  // The open says why a path cannot be made; here it only needs one
  // spelling ("a", "./a", and a dangling link to it).
  FileIdentity id;
  id.path = ResolvedPath(path);
  return id;
}

// Any number of names may share a character device.
bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  if (a.exists != b.exists || S_ISCHR(a.mode) || S_ISCHR(b.mode)) return false;
  return a.exists ? a.dev == b.dev && a.ino == b.ino : a.path == b.path;
}

// Closes `fd` after a failure, keeping the failure's reason in errno: -1.
int CloseFailed(int fd, int failure) {
  close(fd);
  errno = failure;
  return -1;
}

bool OpenForWriting(int fd) {
  int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && ((flags & O_ACCMODE) == O_WRONLY || (flags & O_ACCMODE) == O_RDWR);
}

// Named pipes opened by the check, by path, until an output takes them.
std::vector<std::pair<std::string, int>> g_held;

int TakeHeld(const std::string& path) {
  for (auto it = g_held.begin(); it != g_held.end(); ++it) {
    if (it->first != path) continue;
    int fd = it->second;
    g_held.erase(it);
    return fd;
  }
  return -1;
}

// Opens `path` without waiting on a pipe's reader (none: ENXIO), then
// blocking, so that a slow reader slows the run instead of failing it.
// -1 with errno saying why.
int OpenByPath(const std::string& path, struct stat& st) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &st) != 0 || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return CloseFailed(fd, errno);
  // A block device, the one kind left that opens for writing.
  if (!WritableKind(st.st_mode)) return CloseFailed(fd, ENOTSUP);
  return fd;
}

// Whether the run's open of `path` would succeed, found without changing
// anything: a file or device is opened without being cut, a file still to be
// made is made where its name leads and taken away again. False with errno
// saying why (no folder, or one that cannot be written).
bool Writable(const std::string& path, const FileIdentity& id) {
  if (id.exists) {
    int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
  }
  int fd = open(id.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
  // Made by another meanwhile: the run's own open decides.
  if (fd < 0) return errno == EEXIST;
  close(fd);
  unlink(id.path.c_str());
  return true;
}

// An output's identity, checking what it is and that it can be written; false
// with a message.
bool CheckOutput(const NamedFile& output, FileIdentity& id, std::string& error) {
  int own = OwnDescriptor(output.path);
  struct stat st {};
  if (own >= 0) {
    if (fstat(own, &st) != 0 || !OpenForWriting(own)) {
      error = output.named + " is not open for writing";
      return false;
    }
    id = FromStat(st);
    return true;
  }
  id = Identify(output.path);
  if (id.exists && !WritableKind(id.mode)) {
    error = output.named + " is not a regular file, a character device or a pipe";
    return false;
  }
  if (id.exists && S_ISFIFO(id.mode)) {
    int fd = OpenByPath(output.path, st);
    if (fd < 0 && errno == ENXIO) {
      error = output.named + " is a pipe with no reader";
      return false;
    }
    if (fd >= 0) {
      g_held.emplace_back(output.path, fd);
      id = FromStat(st);
      return true;
    }
  }
  if (!Writable(output.path, id)) {
    error = output.named + " cannot be written" + Because(errno);
    return false;
  }
  return true;
}

}  // namespace

bool CheckOutputs(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs, std::string& error) {
  std::vector<std::pair<const NamedFile*, FileIdentity>> seen;
  for (const NamedFile& input : inputs) seen.emplace_back(&input, Identify(input.path));
  for (const NamedFile& output : outputs) {
    FileIdentity id;
    if (!CheckOutput(output, id, error)) return false;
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

bool WritesStandardOutput(const std::vector<NamedFile>& outputs) {
  struct stat out {};
  if (fstat(STDOUT_FILENO, &out) != 0) return false;
  const FileIdentity standard = FromStat(out);
  for (const NamedFile& output : outputs) {
    int own = OwnDescriptor(output.path);
    if (own == STDOUT_FILENO) return true;
    struct stat st {};
    if (own >= 0 ? fstat(own, &st) == 0 : stat(output.path.c_str(), &st) == 0) {
      if (SameFile(FromStat(st), standard)) return true;
    }
  }
  return false;
}

std::FILE* OpenOutput(const std::string& path) {
  int own = OwnDescriptor(path);
  int fd = own >= 0 ? fcntl(own, F_DUPFD_CLOEXEC, 0) : TakeHeld(path);
  if (own >= 0 && fd >= 0 && !OpenForWriting(fd)) {
    CloseFailed(fd, EBADF);
    return nullptr;
  }
  struct stat st {};
  if (own < 0 && fd < 0) fd = OpenByPath(path, st);
  if (fd < 0) return nullptr;
  // "w" of a descriptor neither truncates nor moves it: an appending
  // descriptor goes on appending.
  std::FILE* out = fdopen(fd, "wb");
  if (!out) CloseFailed(fd, errno);
  return out;
}

void CloseHeldOutputs() {
  for (const auto& held : g_held) close(held.second);
  g_held.clear();
}
