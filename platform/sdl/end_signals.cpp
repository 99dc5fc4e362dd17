#include "platform/sdl/end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace plat::detail {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kCount = sizeof kEndSignals / sizeof kEndSignals[0];

// The handler runs on whichever thread the kernel picks, SDL's audio thread
// and the synth's set-up thread among them: an atomic, which must not lock.
std::atomic<int> g_ended{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may not take a lock");

// The self-pipe the handler writes to. Made once and never closed: a handler
// still running as the signals are released never meets a reused descriptor.
int g_wake[2] = {-1, -1};

struct sigaction g_before[kCount];
bool g_caught[kCount] = {};

extern "C" void OnEndSignal(int number) {
  if (g_ended.exchange(1) != 0 && number == SIGINT) {
    // Already ending and asked again: Ctrl+C's own end, now. The signal is
    // blocked while its handler runs, so it lands as this one returns.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(SIGINT, &plain, nullptr);
    raise(SIGINT);
    return;
  }
  int saved = errno;
  // Full (signals by the thousand): it is readable already.
  if (g_wake[1] >= 0) (void)!write(g_wake[1], "", 1);
  errno = saved;
}

void EmptyWakePipe() {
  char drained[64];
  while (g_wake[0] >= 0 && read(g_wake[0], drained, sizeof drained) > 0) {}
}

}  // namespace

void CatchEndSignals() {
  if (g_wake[0] < 0 && pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) g_wake[0] = g_wake[1] = -1;
  EmptyWakePipe();
  g_ended = 0;
  struct sigaction ours {};
  ours.sa_handler = OnEndSignal;
  sigemptyset(&ours.sa_mask);
  // The waits poll the pipe: no call needs to be cut short to see the flag.
  ours.sa_flags = SA_RESTART;
  for (int i = 0; i < kCount; ++i) {
    g_caught[i] = false;
    if (sigaction(kEndSignals[i], nullptr, &g_before[i]) != 0 || g_before[i].sa_handler == SIG_IGN) continue;
    g_caught[i] = sigaction(kEndSignals[i], &ours, nullptr) == 0;
  }
}

void ReleaseEndSignals() {
  for (int i = 0; i < kCount; ++i) {
    if (g_caught[i]) sigaction(kEndSignals[i], &g_before[i], nullptr);
    g_caught[i] = false;
  }
}

bool EndSignalled() { return g_ended != 0; }

int EndSignalWake() { return g_wake[0]; }

}  // namespace plat::detail
