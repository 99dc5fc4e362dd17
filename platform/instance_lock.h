// Internal: the single-instance lock of a real run. Only platform/ includes this.
//
// It lives where only our user can write: $XDG_RUNTIME_DIR, else a folder of
// ours (mode 0700) under the temporary folder. A locked file says a copy runs;
// a socket file beside it carries the second copy's raise request, and the
// holder's one-byte answer tells that copy it was heard. Another user can
// create neither, so no one else can stop our game.
#pragma once
#include <cstdint>
#include <string>

namespace plat::detail {

// How long a second copy waits for the holder's answer before it runs without
// the lock. The holder answers from its main loop and from an open message
// box at once, but the request may come while it still starts up (display,
// window, pictures: well under a second here, more on a slow machine or a
// cold disk). A stopped holder never answers: its user waits this long for
// the new copy's window.
constexpr int kAnswerWaitMs = 3000;

// A second copy's call carries this byte; the holder answers it with the other.
constexpr char kRaiseRequest = 'R';
constexpr char kRaiseTaken = 'r';

// Where the lock named `name` is held; found from the environment each time.
struct LockPlace {
  std::string folder;
  std::string lockFile;
  std::string socketFile;
};

// False, with the reason in `why`, when no folder fit for the lock is found.
bool FindLockPlace(const char* name, LockPlace& place, std::string& why);

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when a copy of ours holds `name` and answered our request to raise
  // its window, or when `ending` says the program is to end while it waits for
  // that answer: either way there is nothing to run. A lock that cannot be
  // held, or a holder that does not answer in time, is said on stderr, and
  // the game runs unlocked. Holding it already is success.
  bool Acquire(const char* name, bool (*ending)() = nullptr);
  // Whether this process holds the lock (it may run without it).
  bool Held() const { return lockFile_ >= 0; }
  void Release();
  // True when raise requests arrived since the last call.
  bool TakeSignals();
  int RequestSocket() const { return socket_; }

 private:
  // Each request taken is answered at once; a caller is never waited for.
  // Callers accepted before their request byte came, read again on the next
  // call; one silent for long, or pushed out by newer ones, is hung up on.
  static constexpr int kWaitingCallers = 4;
  struct Caller {
    int fd = -1;
    std::int64_t sinceMs = 0;
  };
  // Takes calls in `folder`, where the lock is ours now; false (said) when it cannot.
  bool Listen(int folder, const char* name, const LockPlace& place);
  // 1 raise request taken, 0 hung up, -1 its byte not there yet.
  static int TakeRequest(int fd);
  void KeepWaiting(int fd, std::int64_t nowMs);

  int lockFile_ = -1;
  int socket_ = -1;
  int folder_ = -1;
  std::string socketName_;
  Caller waiting_[kWaitingCallers];
};

}  // namespace plat::detail
