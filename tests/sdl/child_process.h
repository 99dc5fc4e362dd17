// A program a test started: waited for, and ended if it will not end.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// Waits up to `ms` for `child` to end, ends it with SIGKILL after that; its status.
inline int ReapWithin(pid_t child, int ms) {
  int status = 0;
  for (int waited = 0; waited < ms; waited += 5) {
    if (waitpid(child, &status, WNOHANG) == child) return status;
    usleep(5000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return status;
}
