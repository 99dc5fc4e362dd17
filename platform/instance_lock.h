// Internal: the single-instance lock of a real run. Only platform/ includes this.
//
// It lives where only our user can write (lock_folder.h). A locked file says
// a copy runs; a socket file beside it carries the second copy's raise
// request, and the holder's answer tells that copy it was heard
// (lock_answers.h). Another user can create neither, so no one else can stop
// our game.
#pragma once
#include "platform/lock_answers.h"

namespace plat::detail {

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
  bool TakeRaiseRequests() { return answers_.TakeRaiseRequests(); }
  int RequestSocket() const { return answers_.Socket(); }

 private:
  int lockFile_ = -1;
  int folder_ = -1;
  RaiseAnswers answers_;
};

}  // namespace plat::detail
