#include "platform/lock_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/lock_address.h"

namespace plat::detail {
namespace {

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
    why = path + (error == ELOOP     ? " is a link"
                  : error == ENOTDIR ? " is not a folder"
                                     : ": " + std::string(std::strerror(error)));
    return -1;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    why = path + ": " + std::strerror(errno);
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

void SetPlace(LockPlace& place, const std::string& folder, const char* name) {
  place.folder = folder;
  place.lockName = FileStem(name) + ".lock";
  place.socketName = FileStem(name) + ".sock";
  place.lockFile = folder + "/" + place.lockName;
  place.socketFile = folder + "/" + place.socketName;
}

}  // namespace

int OpenLockFolder(const char* name, LockPlace& place, std::string& why) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') {
    // Else "link/" would lead where the link points.
    SetPlace(place, WithoutTrailingSlashes(runtime), name);
    // One we cannot use is passed over without a word: the fallback serves.
    std::string passedOver;
    int fd = FitsSocketAddress(place.socketFile) ? OpenOwnPrivateFolder(place.folder, passedOver) : -1;
    if (fd >= 0) return fd;
  }
  SetPlace(place, TemporaryFolder() + "/shooter-" + std::to_string(getuid()), name);
  if (!FitsSocketAddress(place.socketFile)) {
    why = place.socketFile + ": the path is too long for a socket";
    return -1;
  }
  // Made here when missing; one made by anyone else is refused below.
  if (mkdir(place.folder.c_str(), 0700) != 0 && errno != EEXIST) {
    why = place.folder + ": " + std::strerror(errno);
    return -1;
  }
  return OpenOwnPrivateFolder(place.folder, why);
}

bool FindLockPlace(const char* name, LockPlace& place, std::string& why) {
  int folder = OpenLockFolder(name, place, why);
  if (folder < 0) return false;
  close(folder);
  return true;
}

}  // namespace plat::detail
