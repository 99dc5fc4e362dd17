#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/lock_address.h"
#include "platform/lock_folder.h"

namespace plat::detail {
namespace {

// A call unanswered this long is made again: the holder may have taken it
// just before its byte came, and reads that byte only when a call wakes it.
constexpr int kAskAgainMs = 100;
// Nobody to call (no socket yet or any more, a full queue): the lock is tried
// again this soon, so a holder on its way out hands it over.
constexpr int kRetryMs = 20;

void SayRunningUnlocked(const std::string& why) {
  std::fprintf(stderr, "%s: running without the single-instance lock: %s\n", program_invocation_short_name,
               why.c_str());
}

}  // namespace

bool InstanceLock::Acquire(const char* name, bool (*ending)()) {
  if (Held()) return true;
  LockPlace place;
  std::string why;
  int folder = OpenLockFolder(name, place, why);
  if (folder < 0) {
    SayRunningUnlocked(why);
    return true;
  }
  int fd = openat(folder, place.lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
    SayRunningUnlocked(place.lockFile + (fd < 0 ? ": " + std::string(std::strerror(errno)) : " is no file of ours"));
    if (fd >= 0) close(fd);
    close(folder);
    return true;
  }
  const sockaddr_un holder = SocketAddress(folder, place);
  const std::int64_t giveUpMs = SteadyMs() + kAnswerWaitMs;
  for (;;) {
    // Tried again before each call: a holder on its way out hands it over.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (!answers_.Listen(folder, place, why)) {
        // No second copy could reach us: the lock is let go below, and a
        // copy that comes next takes it and runs beside us.
        SayRunningUnlocked(place.socketFile + ": " + why);
        break;
      }
      lockFile_ = fd;
      folder_ = folder;
      return true;
    }
    if (errno != EWOULDBLOCK) {
      SayRunningUnlocked(place.lockFile + ": " + std::strerror(errno));
      break;
    }
    // A Ctrl+C while a stopped holder keeps us waiting ends us now.
    if (ending && ending()) {
      close(fd);
      close(folder);
      return false;
    }
    std::int64_t left = giveUpMs - SteadyMs();
    Asked asked = AskToRaise(holder, static_cast<int>(std::clamp<std::int64_t>(left, 0, kAskAgainMs)));
    if (asked == Asked::kAnswered) {
      close(fd);
      close(folder);
      return false;  // a copy of ours runs, and raises its window
    }
    left = giveUpMs - SteadyMs();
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

void InstanceLock::Release() {
  answers_.Close();
  if (lockFile_ >= 0) {
    close(lockFile_);
    lockFile_ = -1;
  }
  if (folder_ >= 0) {
    close(folder_);
    folder_ = -1;
  }
}

}  // namespace plat::detail
