// Ends the test program with a failure, saying `what`, when the calling thread
// has not left the scope once the process has had the span of its own time
// there: the rule of the tests' waits (tests/progress_wait.h), by which a
// thread a busy machine holds back is slow, never hung, and one that blocks,
// naps or spins without getting out is. Cancelled on every way out of the
// scope, a failed assertion's included.
#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "tests/progress_wait.h"

class HangGuard {
 public:
  explicit HangGuard(const char* what, int spanSeconds = ProgressWait::kSpanSeconds);
  ~HangGuard();
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

 private:
  // Waits for the scope to be left, on a thread of its own.
  void Watch(int spanSeconds, const std::string& what);

  std::mutex mutex_;
  std::condition_variable left_;
  bool leaving_ = false;
  std::thread watcher_;
};
