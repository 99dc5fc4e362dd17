// What the kernel says of a process's threads (/proc): whether each can run,
// how long it has run and waited for a CPU, and what a failure shows of them.
// The tests' waits judge a process's own time by it (tests/progress_wait.h).
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// The threads of `pid`; none when it is gone.
std::vector<pid_t> ThreadsOf(pid_t pid);
struct TaskTimes {
  // R running or waiting for a CPU, S asleep, D in a disk's wait, T stopped,
  // Z ended; 0 when it is gone.
  char state = 0;
  long long ran = 0;  // nanoseconds on a CPU
  // Nanoseconds runnable but waiting for a CPU: the kernel adds a wait once
  // the thread runs again, not while it lasts.
  long long waited = 0;
};
// Thread `tid` of process `pid` (its main thread: `tid` == `pid`).
TaskTimes ReadTimes(pid_t pid, pid_t tid);
// `pid` and the processes it started and has not reaped, and theirs in turn.
std::vector<pid_t> TreeOf(pid_t pid);
// "name (pid)", and each thread's name, state and where it waits: what a
// failure shows of a process that did not get there.
std::string Described(pid_t pid);
