// A process a test starts, on the test's own display or beside it: a function
// of the test's, run in a fork, or a program, started as a player starts it.
// What it writes on stderr is kept for the failure message, and a child the
// test leaves running is ended as a window close ends it.
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "child_process.h"
#include "own_display.h"
#include "tests/progress_wait.h"

class DisplayChild {
 public:
  // Runs `body` in a fork of the test, its return the exit status. Given a
  // display, the child is set up for it first (OwnDisplay::SetUpChild); given
  // none, it keeps the test's environment.
  DisplayChild(const OwnDisplay* display, const std::function<int()>& body);
  // Runs `argv` (a path first), its stdout with its stderr, and the end
  // signals as a desktop leaves them (a test runner's job may have SIGINT
  // ignored).
  static DisplayChild Program(const OwnDisplay* display, const std::vector<std::string>& argv);
  ~DisplayChild();
  DisplayChild(const DisplayChild&) = delete;
  DisplayChild& operator=(const DisplayChild&) = delete;

  pid_t Pid() const { return pid_; }
  // It and the display's server and manager: what a wait for it watches.
  const std::vector<pid_t>& Watched() const { return watched_; }
  // Waits for it to end (ProgressWait), ending it with SIGKILL once the wait
  // gives up; its status as waitpid gives it.
  // `what` names the end in the failure.
  int Wait(const std::string& what = "its end");
  // Ends it as a window close does (SIGTERM), then Wait.
  int Stop();
  // For a failure message, once it has ended: how, and what it said (Ending's;
  // a SIGKILL of Wait's says what its wait gave up on).
  std::string Ending(int status);
  // When it has ended already, unasked, fails the test, naming it `who`.
  void FailIfEnded(const char* who);

 private:
  KeptStderr said_;
  pid_t pid_ = -1;
  std::vector<pid_t> watched_;
  std::string gaveUp_;  // the last wait's failure
  bool reaped_ = false;
};
