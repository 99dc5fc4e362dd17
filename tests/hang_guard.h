// Ends the test program with a failure, saying `what`, when the scope has not
// been left within `seconds`: a call that hangs fails its test instead of
// stalling the run. Cancelled on every way out of the scope, a failed
// assertion's included.
#pragma once
#include <unistd.h>

#include <csignal>
#include <cstring>

class HangGuard {
 public:
  HangGuard(unsigned seconds, const char* what) {
    What() = what;
    std::signal(SIGALRM, Fail);
    alarm(seconds);
  }
  ~HangGuard() {
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
  }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

 private:
  static const char*& What() {
    static const char* what = "";
    return what;
  }
  static void Fail(int) {
    // Only what a signal handler may call.
    const char* what = What();
    _exit(write(STDERR_FILENO, what, std::strlen(what)) < 0 ? 2 : 1);
  }
};
