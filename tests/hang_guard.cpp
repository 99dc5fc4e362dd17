#include "tests/hang_guard.h"

#include <unistd.h>

#include <chrono>

HangGuard::HangGuard(const char* what, int spanSeconds)
    : watcher_(&HangGuard::Watch, this, spanSeconds, std::string(what)) {}

HangGuard::~HangGuard() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    leaving_ = true;
  }
  left_.notify_one();
  watcher_.join();
}

void HangGuard::Watch(int spanSeconds, const std::string& what) {
  // The guarded thread's own time is its process's: the time it may wait for
  // another thread of its own or a process it started is the scope's.
  ProgressWait left("the guarded scope's end", {getpid()}, spanSeconds);
  if (left.Until([this](int ms) {
        std::unique_lock<std::mutex> lock(mutex_);
        return left_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return leaving_; });
      }))
    return;
  const std::string said = what + " (" + left.Failure() + ")\n";
  _exit(write(STDERR_FILENO, said.data(), said.size()) < 0 ? 2 : 1);
}
