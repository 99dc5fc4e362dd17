#include "tests/hang_guard.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>

#include "tests/task_stat.h"

namespace {

constexpr int kStepMs = 100;

}  // namespace

HangGuard::HangGuard(int idleSeconds, int cpuSeconds, const char* what)
    : watcher_(&HangGuard::Watch, this, static_cast<pid_t>(syscall(SYS_gettid)), idleSeconds, cpuSeconds,
               std::string(what)) {}

HangGuard::~HangGuard() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    leaving_ = true;
  }
  left_.notify_one();
  watcher_.join();
}

void HangGuard::Watch(pid_t thread, int idleSeconds, int cpuSeconds, const std::string& what) {
  const long perSecond = TicksPerSecond();
  const long first = ReadTask(getpid(), thread).ticks;
  long last = first;
  // Counted in looks, not by the clock: a watcher a busy machine holds up
  // looks less often.
  int idleLooks = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  while (!left_.wait_for(lock, std::chrono::milliseconds(kStepMs), [this] { return leaving_; })) {
    const TaskStat now = ReadTask(getpid(), thread);
    idleLooks = now.ticks == last && !now.Busy() ? idleLooks + 1 : 0;
    last = now.ticks;
    const bool idle = idleLooks * kStepMs >= idleSeconds * 1000;
    if (!idle && now.ticks - first < cpuSeconds * perSecond) continue;
    const std::string how = idle ? "blocked, gaining no CPU time, for " + std::to_string(idleSeconds) + " s"
                                 : "spinning through " + std::to_string(cpuSeconds) + " s of CPU time";
    const std::string said = what + " (" + how + "): " + Described(getpid()) + "\n";
    _exit(write(STDERR_FILENO, said.data(), said.size()) < 0 ? 2 : 1);
  }
}
