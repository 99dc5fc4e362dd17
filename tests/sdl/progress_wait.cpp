#include "progress_wait.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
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

std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

// Where a thread waits, from its kernel stack ("[<0>] do_sys_poll+0x1a/0x30"
// gives "do_sys_poll"; readable by root only) or its wait channel.
std::string WaitsIn(const std::string& task) {
  std::string where = FirstLine(task + "/stack");
  const size_t start = where.find("] ");
  if (start != std::string::npos) return where.substr(start + 2, where.find('+') - start - 2);
  where = FirstLine(task + "/wchan");
  return where == "0" ? "" : where;
}

// "name (pid)", and each thread's name, state and wait: what a failure shows
// of a process that made no progress.
std::string Named(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::string name = FirstLine(proc + "/comm");
  std::string said = (name.empty() ? "gone" : name) + " (" + std::to_string(pid) + ")";
  std::error_code error;
  std::string threads;
  for (const auto& task : std::filesystem::directory_iterator(proc + "/task", error)) {
    const std::string stat = FirstLine(task.path().string() + "/stat");
    const size_t end = stat.rfind(") ");
    if (end == std::string::npos || end + 2 >= stat.size()) continue;
    const std::string where = WaitsIn(task.path().string());
    threads += (threads.empty() ? "" : ", ") + FirstLine(task.path().string() + "/comm") + " " + stat[end + 2] +
               (where.empty() ? "" : " in " + where);
  }
  return threads.empty() ? said : said + " [" + threads + "]";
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
