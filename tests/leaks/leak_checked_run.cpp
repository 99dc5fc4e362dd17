/*
 * Forks and executes the command with the leak check on. The child's stderr goes to `said`, and
 * the parent waits for the child's end through ProgressWait, reporting in `gaveUp` why the wait
 * gave up.
 */
#include "tests/leaks/leak_checked_run.h"

#include <unistd.h>

#include <cstdlib>

#include "tests/progress_wait.h"

int RunLeakChecked(const std::vector<std::string>& command, KeptStderr& said, std::string& gaveUp) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    said.Attach();
    unsetenv("LSAN_OPTIONS");
    setenv("ASAN_OPTIONS", "detect_leaks=1:fast_unwind_on_malloc=0", 1);
    execv(argv[0], argv.data());
    // Exit status 127 signals a failed exec. _exit skips the copied parent's exit handlers.
    _exit(127);
  }
  said.Keep();
  ProgressWait end("its end", {child});
  const int status = end.Reap(child);
  gaveUp = end.Failure();
  return status;
}
