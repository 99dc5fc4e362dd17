// A program a test started: what it wrote on stderr, kept and shown with how
// it ended when it dies (a test waits for it with ProgressWait).
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

// For a failure message: how a program ended (`status` as waitpid gives it;
// SIGKILL is a test's wait giving up on it, and `hung` says why), then what it
// wrote on stderr.
std::string Ending(int status, const std::string& hung, const std::string& said);

// What a process a test forks writes on stderr, read on a thread of the
// test's (a full pipe would stop the process). Made before the fork; the child
// calls Attach(), the parent Keep().
class KeptStderr {
 public:
  KeptStderr();
  ~KeptStderr();
  KeptStderr(const KeptStderr&) = delete;
  KeptStderr& operator=(const KeptStderr&) = delete;

  // In the child: its stderr goes to the pipe.
  void Attach();
  // In the parent: reads what comes until the process has ended.
  void Keep();
  // Once the process has ended: all it wrote. A process it started that kept
  // the pipe open is not waited for.
  const std::string& Said();

 private:
  int ends_[2] = {-1, -1};
  std::atomic<bool> ended_{false};
  std::string said_;
  std::thread reader_;
};

// When `child` has ended already, unasked, fails the test, naming it `who`,
// with how it ended and what it said. It is left to be reaped.
void FailIfEnded(pid_t child, const char* who, KeptStderr& said);
