#include "platform/sdl/end_signals.h"

#include <signal.h>

#include <csignal>

namespace plat::detail {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kCount = sizeof kEndSignals / sizeof kEndSignals[0];

volatile std::sig_atomic_t g_ended = 0;
struct sigaction g_before[kCount];
bool g_caught[kCount] = {};

extern "C" void OnEndSignal(int) { g_ended = 1; }

}  // namespace

void CatchEndSignals() {
  g_ended = 0;
  struct sigaction ours {};
  ours.sa_handler = OnEndSignal;
  sigemptyset(&ours.sa_mask);
  // The loops wait in short naps: no call needs to be cut short to see the flag.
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

}  // namespace plat::detail
