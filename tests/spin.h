// Threads that use the CPU, or try to, and where they run: what the tests of
// the waits and guards watch, and how a test's own X server is starved.
#pragma once
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <ctime>
#include <thread>

// Spins until the calling thread has had `seconds` of CPU time in all.
inline void SpinFor(double seconds) {
  timespec used{};
  do {
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  } while (used.tv_sec + used.tv_nsec / 1e9 < seconds);
}

[[noreturn]] inline void SpinForEver() {
  for (volatile unsigned n = 0;; n = n + 1) {}
}

// A thread running `body`, named so that a failure's list of threads shows it.
inline std::thread NamedThread(const char* name, void (*body)()) {
  std::thread thread(body);
  pthread_setname_np(thread.native_handle(), name);
  return thread;
}

// The first CPU the calling thread may run on.
inline int FirstCpu() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) return cpu;
  return 0;
}

inline void PinThisThread(int cpu) {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(cpu, &one);
  pthread_setaffinity_np(pthread_self(), sizeof one, &one);
}

// A thread of the test's spinning on the first CPU until it goes: a thread
// starved there (StarveThisThread) gets next to no CPU time, and the process
// that thread is in has no other thread gaining any for it.
class Hog {
 public:
  // Returns once it spins: from then on it holds no lock of the C library's
  // or the sanitizers' that a fork could copy held.
  Hog()
      : thread_([this] {
          PinThisThread(FirstCpu());
          spinning_ = true;
          while (!stop_) {}
        }) {
    while (!spinning_) std::this_thread::yield();
  }
  ~Hog() {
    stop_ = true;
    thread_.join();
  }
  Hog(const Hog&) = delete;
  Hog& operator=(const Hog&) = delete;

 private:
  std::atomic<bool> spinning_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Leaves the calling thread runnable but given next to no CPU time: on the
// first CPU, behind a Hog there, under the scheduler's idle policy.
inline void StarveThisThread() {
  PinThisThread(FirstCpu());
  sched_param idle{};
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
}
