// Internal: the single-instance lock of a real run, an abstract Unix socket
// named after the window title and the user. Only platform/ includes this.
#pragma once

namespace plat::detail {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes this user's lock `name`; false when another copy of this user holds
  // it. Holding it already is success.
  bool Acquire(const char* name);
  // The same as user `user` takes it (tests stand in for another user's copy).
  bool AcquireAs(const char* name, unsigned user);
  // Asks this user's holder of `name` to raise its window.
  static void Signal(const char* name);
  void Release();
  // True when raise requests arrived since the last call.
  bool TakeSignals();

 private:
  int socket_ = -1;
};

}  // namespace plat::detail
