#include "progress_wait.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// How often progress is read; a `came` that answers at once is asked again
// after this.
constexpr int kStepMs = 100;

// The CPU time `pid` and its reaped children have had, in clock ticks; -1
// once it is gone.
long Ticks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  // Past the name, which may hold spaces and brackets: the state, then
  // utime, stime, cutime and cstime as the 12th to 15th fields.
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string field;
  long ticks = 0;
  for (int i = 1; i <= 15 && fields >> field; ++i) {
    if (i >= 12) ticks += std::stol(field);
  }
  return ticks;
}

std::string Named(pid_t pid) {
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return (name.empty() ? "gone" : name) + " (" + std::to_string(pid) + ")";
}

}  // namespace

ProgressWait::ProgressWait(std::string what, std::vector<pid_t> watched)
    : what_(std::move(what)), watched_(std::move(watched)) {}

bool ProgressWait::Until(const std::function<bool(int ms)>& came) {
  failure_.clear();
  const long perSecond = sysconf(_SC_CLK_TCK);
  std::vector<long> last;
  for (pid_t pid : watched_) last.push_back(Ticks(pid));
  long gained = 0;
  Clock::time_point moved = Clock::now();
  for (;;) {
    const Clock::time_point round = Clock::now();
    if (came(kStepMs)) return true;
    std::this_thread::sleep_until(round + std::chrono::milliseconds(kStepMs));
    for (size_t i = 0; i < watched_.size(); ++i) {
      const long now = Ticks(watched_[i]);
      if (now > last[i]) {
        gained += now - std::max(last[i], 0L);
        last[i] = now;
        moved = Clock::now();
      }
    }
    const bool idle = Clock::now() - moved >= std::chrono::seconds(kIdleSeconds);
    if (!idle && gained < kBusySeconds * perSecond) continue;
    std::string names;
    for (pid_t pid : watched_) names += (names.empty() ? "" : ", ") + Named(pid);
    failure_ = what_ + " never came: " + names +
               (idle ? " gained no CPU time in " + std::to_string(kIdleSeconds) + " s"
                     : " had " + std::to_string(gained / perSecond) + " s of CPU time toward it");
    return false;
  }
}

int ProgressWait::Reap(pid_t child, const std::function<void(int ms)>& meanwhile) {
  int status = 0;
  const bool ended = Until([&](int ms) {
    if (meanwhile) meanwhile(ms);
    return waitpid(child, &status, WNOHANG) == child;
  });
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  return status;
}
