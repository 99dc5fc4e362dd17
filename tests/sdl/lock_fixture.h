// What the single-instance lock's tests share: the lock's name and place,
// squatters that leave things in its way, a holder and a second copy in
// processes of their own.
#pragma once
#include <sys/types.h>
#include <sys/un.h>

#include <atomic>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/instance_lock.h"
#include "tests/sdl/child_process.h"
#include "tests/sdl/private_runtime.h"

constexpr const char* kLockName = "ZEB KORVANE:lock test";
// Beyond the answer's wait: a copy that has not decided by then hangs. A
// time, not a wait on progress: how long a copy waits for its answer is what
// the lock's tests check, and a decision once that wait is over takes it a
// moment's CPU, a thousandth of this margin.
constexpr int kMarginMs = 5000;

// Where the lock named kLockName is held now.
plat::detail::LockPlace PlaceNow();
std::string Errno();
// Said once, on one line, that the game runs without the lock.
void ExpectSaidOnce(const std::string& said);

// What a squatter holds until the case ends.
struct Squatter {
  std::vector<int> fds;
  ~Squatter();
};

sockaddr_un Address(const std::string& path);
// A socket bound at `path`, not listening.
int BoundSocket(const std::string& path);
// The file at `path`, made and locked.
int LockedFile(const std::string& path);
// A holder of our own making: the lock held, its socket listening. The socket.
int ListeningHolder(Squatter& holder);
// Whether some open file holds the lock file in `folder`.
bool LockedIn(const std::string& folder);

// Takes a holder's raise requests on a thread of its own, as the game's loop
// does: only when its socket says a call waits.
class Answering {
 public:
  explicit Answering(plat::detail::InstanceLock& lock);
  ~Answering() { Stop(); }
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;
  // The raises it took, once it stopped answering.
  int Stop();

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> raised_{0};
  std::thread thread_;
};

// A second copy refused: the holder answered it and took its raise request.
void ExpectRefusedAndHeard(plat::detail::InstanceLock& holder);

// A second copy asking for the lock in a process of its own, which stays
// until the case ends: a lock it took stays held.
class Asker {
 public:
  enum Outcome : char { kUndecided = 0, kRefused = 'R', kUnlocked = 'U', kHolds = 'H' };

  // `ending`: the program's end signals, as Acquire is given them.
  explicit Asker(bool (*ending)() = nullptr);
  ~Asker();
  Asker(const Asker&) = delete;
  Asker& operator=(const Asker&) = delete;

  pid_t Pid() const { return pid_; }
  // What its Acquire ended with; kUndecided when it has not ended within the
  // answer's wait and a margin.
  Outcome Wait();
  void Signal(int signal) const;
  // Ends it; what it said on stderr.
  std::string Said();

 private:
  void End();

  pid_t pid_ = -1;
  KeptStderr said_;
  int outcome_[2] = {-1, -1};
};

// gtest's name for an outcome.
void PrintTo(Asker::Outcome outcome, std::ostream* out);

// A copy of ours holding the lock in a process of its own. It takes raise
// requests when its socket says a call waits, and tells: 'y' once it holds
// the lock, 'r' for each raise.
class HolderProcess {
 public:
  HolderProcess();
  ~HolderProcess();
  HolderProcess(const HolderProcess&) = delete;
  HolderProcess& operator=(const HolderProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // What it tells next, waited for (ProgressWait); 0 when nothing came.
  char Next();

 private:
  pid_t pid_ = -1;
  KeptStderr said_;
  int heard_[2] = {-1, -1};
};

// What a case leaves in the lock's way before ours asks for it, and where ours
// then holds it.
enum class HeldIn { kNowhere, kRuntimeFolder, kFallbackFolder };

struct SquatCase {
  const char* what;
  void (*squat)(const PrivateRuntime&, const plat::detail::LockPlace&, Squatter&);
  HeldIn heldIn;  // kNowhere: we run without it
};

// Ours runs: it holds the lock where the case says, or says once that it runs without it.
void ExpectOursRuns(const SquatCase& c);
