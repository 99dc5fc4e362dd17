// Ends the test program with a failure, saying `what`, when the calling thread
// hangs inside the scope: blocked (neither running nor waiting for a CPU) and
// gaining no CPU time for `idleSeconds`, or spinning through `cpuSeconds` of
// CPU time. Never merely because time passed: a thread a busy machine slows
// is runnable, and its CPU time is what it did. Cancelled on every way out of
// the scope, a failed assertion's included.
#pragma once
#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class HangGuard {
 public:
  HangGuard(int idleSeconds, int cpuSeconds, const char* what);
  ~HangGuard();
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

 private:
  // Looks at the guarded thread until the scope is left.
  void Watch(pid_t thread, int idleSeconds, int cpuSeconds, const std::string& what);

  std::mutex mutex_;
  std::condition_variable left_;
  bool leaving_ = false;
  std::thread watcher_;
};
