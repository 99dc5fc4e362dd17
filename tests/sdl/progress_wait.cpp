#include "progress_wait.h"

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <utility>

#include "tests/task_stat.h"

namespace {

// How often progress is looked at; a `came` that answers at once is asked
// again after this.
constexpr int kStepMs = 100;

// What the last look saw of a process.
struct Seen {
  long main = 0;     // its main thread's CPU time, with its reaped children's
  long own = 0;      // the main thread's alone
  long helpers = 0;  // its other threads'
  long helped = 0;   // what they gained since the main thread last ran
};

// What a look saw since the last: a thread that must act progressed; or
// none did, but another thread of a process whose main thread waits was
// running or could run (it may be working for it); or neither.
enum class Round { kProgress, kHeld, kIdle };

// The processes a wait watches, and what each gained between two looks.
class Looks {
 public:
  Looks(const std::vector<pid_t>& watched, const std::vector<pid_t>& asked, long helperTicks)
      : watched_(watched), asked_(asked), helperTicks_(helperTicks) {
    Look();
  }

  Round Look() {
    bool progressed = false, held = false;
    std::map<pid_t, Seen> now;
    for (pid_t pid : Trees()) {
      const TaskStat main = ReadTask(pid, pid);
      if (!main.state) continue;
      const long helpers = std::max(0L, ReadProcess(pid).ticks - main.ticks);
      Seen& s = now[pid];
      s = {main.ticks + main.reaped, main.ticks, helpers, 0};
      const auto last = seen_.find(pid);
      if (last == seen_.end()) {
        progressed = progressed || looked_;  // started since the last look
        continue;
      }
      busy_ += std::max(0L, main.ticks - last->second.own);
      if (s.main > last->second.main || main.Busy()) {
        progressed = true;
        continue;
      }
      s.helped = last->second.helped + std::max(0L, helpers - last->second.helpers);
      held = held || (s.helped < helperTicks_ && OtherThreadBusy(pid));
    }
    for (pid_t pid : asked_) progressed = progressed || ReadTask(pid, pid).Busy();
    seen_ = std::move(now);
    looked_ = true;
    return progressed ? Round::kProgress : held ? Round::kHeld : Round::kIdle;
  }

  // The main threads' CPU time since the first look.
  long Busy() const { return busy_; }

  std::string Described() const {
    std::string said;
    for (pid_t pid : Trees()) said += (said.empty() ? "" : ", ") + ::Described(pid);
    for (pid_t pid : asked_) said += ", " + ::Described(pid) + " (asked by the test)";
    return said;
  }

 private:
  // The watched processes and their descendants.
  std::vector<pid_t> Trees() const {
    std::vector<pid_t> all;
    for (pid_t root : watched_) {
      for (pid_t pid : TreeOf(root))
        if (std::find(all.begin(), all.end(), pid) == all.end()) all.push_back(pid);
    }
    return all;
  }

  const std::vector<pid_t>& watched_;
  const std::vector<pid_t>& asked_;
  const long helperTicks_;
  std::map<pid_t, Seen> seen_;
  long busy_ = 0;
  bool looked_ = false;
};

}  // namespace

ProgressWait::ProgressWait(std::string what, std::vector<pid_t> watched)
    : ProgressWait(std::move(what), std::move(watched), Spans()) {}

ProgressWait::ProgressWait(std::string what, std::vector<pid_t> watched, Spans spans)
    : what_(std::move(what)), watched_(std::move(watched)), spans_(spans) {}

void ProgressWait::AlsoAsked(std::vector<pid_t> asked) { asked_ = std::move(asked); }

bool ProgressWait::Until(const std::function<bool(int ms)>& came) {
  using Clock = std::chrono::steady_clock;
  failure_.clear();
  const long perSecond = TicksPerSecond();
  Looks looks(watched_, asked_, spans_.helperSeconds * perSecond);
  // Counted in rounds, not by the clock: a round in which the test itself
  // waited (on a starved server's answer) counts once.
  int idleRounds = 0;
  for (;;) {
    const Clock::time_point start = Clock::now();
    if (came(kStepMs)) return true;
    std::this_thread::sleep_until(start + std::chrono::milliseconds(kStepMs));
    const Round round = looks.Look();
    if (round == Round::kProgress) idleRounds = 0;
    if (round == Round::kIdle) ++idleRounds;
    const bool idle = idleRounds * kStepMs >= spans_.idleSeconds * 1000;
    if (!idle && looks.Busy() < spans_.busySeconds * perSecond) continue;
    failure_ =
        what_ + " never came: " + looks.Described() +
        (idle ? "; none ran, could run or gained CPU time for " + std::to_string(spans_.idleSeconds) +
                    " s (other threads held the wait for " + std::to_string(spans_.helperSeconds) +
                    " s of their CPU time while a main thread waited)"
              : "; their main threads had " + std::to_string(looks.Busy() / perSecond) + " s of CPU time toward it");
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
    // What it started too: a command a shell runs would live on.
    for (pid_t pid : TreeOf(child)) kill(pid, SIGKILL);
    waitpid(child, &status, 0);
  }
  return status;
}
