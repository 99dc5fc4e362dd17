// Internal: the single-instance lock of a real run. Only platform/ includes this.
//
// It lives where only our user can write: $XDG_RUNTIME_DIR, else a folder of
// ours (mode 0700) under the temporary folder. A locked file says a copy runs;
// a socket file beside it carries the second copy's raise request. Another
// user can create neither, so no one else can stop our game.
#pragma once
#include <string>

namespace plat::detail {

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

  // False only when a copy of ours holds `name` and answers. A lock that cannot
  // be held is said on stderr, and the game runs unlocked. Holding it already
  // is success.
  bool Acquire(const char* name);
  // Whether this process holds the lock (it may run without it).
  bool Held() const { return lockFile_ >= 0; }
  // Asks this user's holder of `name` to raise its window.
  static void Signal(const char* name);
  void Release();
  // True when raise requests arrived since the last call.
  bool TakeSignals();
  int RequestSocket() const { return socket_; }

 private:
  int lockFile_ = -1;
  int socket_ = -1;
  std::string socketPath_;
};

}  // namespace plat::detail
