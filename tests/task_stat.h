// What the kernel says of a thread or a process (/proc): whether it can run,
// and the CPU time it has had. The tests' waits judge progress by it, never by
// the clock alone: a busy machine makes a thread slower, not idle.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

struct TaskStat {
  // R running or waiting for a CPU, D in an uninterruptible wait (a disk's),
  // S asleep, T stopped, Z ended; 0 when it is gone.
  char state = 0;
  long ticks = 0;   // its CPU time, in clock ticks
  long reaped = 0;  // the process's reaped children's
  // Runnable, or in the kernel's own short wait: it is being held up, not
  // waiting for something to happen.
  bool Busy() const { return state == 'R' || state == 'D'; }
};

// Thread `tid` of process `pid` (its main thread: `tid` == `pid`).
TaskStat ReadTask(pid_t pid, pid_t tid);
// The whole process: every thread's CPU time, those that ended among them.
TaskStat ReadProcess(pid_t pid);
// Whether a thread of `pid` other than its main one is Busy().
bool OtherThreadBusy(pid_t pid);
// `pid` and the processes it started and has not reaped, and theirs in turn.
std::vector<pid_t> TreeOf(pid_t pid);
long TicksPerSecond();
// "name (pid)", and each thread's name, state and where it waits: what a
// failure shows of a process that made no progress.
std::string Described(pid_t pid);
