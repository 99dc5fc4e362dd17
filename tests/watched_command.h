// A shell command a test runs and waits for (ProgressWait): a run that hangs,
// on a pipe or in a loop, is ended and fails its case, however busy the
// machine.
#pragma once
#include <string>

#include "tests/progress_wait.h"

struct CommandRun {
  int status = -1;     // as waitpid gives it
  std::string output;  // its standard output and error, one pipe
  std::string gaveUp;  // why the wait gave up and ended it; empty when it did not

  // Its exit code; -1 when a signal ended it.
  int ExitCode() const;
  // For a failure message: the command, how it ended and what it wrote.
  std::string Told(const std::string& command) const;
};

CommandRun RunWatched(const std::string& command, int spanSeconds = ProgressWait::kSpanSeconds);

// `text` as one word of such a command, whatever it holds: a build folder's
// path may have spaces.
std::string ShellWord(const std::string& text);
