#include "platform/sdl/event_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

#include "platform/sdl/end_signals.h"

namespace plat::detail {
namespace {

using Clock = std::chrono::steady_clock;

// SDL queues some events from its own threads and puts some work off to a
// later pump (a focus change comes 200 ms after the server's word), with no
// descriptor to wake on: an idle wait pumps at least this often.
constexpr int kLongestIdleMs = 100;
// Where no descriptor tells of the display's input: short enough that a key
// is seen at once, long enough to cost little.
constexpr int kNapMs = 10;

#if defined(SDL_VIDEO_DRIVER_X11)
Display* X11Display(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

// True when the connection holds events SDL has not taken yet; sends what we
// asked of the server too. SDL's pump reads the socket until it is dry, but
// the requests it makes after that (a focus change's) can read events into
// Xlib's queue, where the socket no longer announces them.
bool EventsUnseen(Display* display) { return display && XPending(display) > 0; }
int ConnectionOf(Display* display) { return display ? ConnectionNumber(display) : -1; }
#else
struct Display;
Display* X11Display(SDL_Window*) { return nullptr; }
bool EventsUnseen(Display*) { return false; }
int ConnectionOf(Display*) { return -1; }
#endif

// What poll() reports of a descriptor closed, hung up or in error, at once
// and on every call, whatever it was asked: a hung-up socket may report
// POLLIN beside it, with nothing to take.
constexpr short kGone = POLLNVAL | POLLHUP | POLLERR;

thread_local std::uint64_t t_passes = 0;

// Whole milliseconds up to `until`, rounded up so a wait never ends early.
int MsLeft(Clock::time_point until) {
  auto left = std::chrono::duration_cast<std::chrono::microseconds>(until - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

}  // namespace

Woken WaitForEvent(SDL_Window* window, int ms, int requests) {
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms < 0 ? kLongestIdleMs : ms);
  Display* display = X11Display(window);
  // A descriptor of -1 is passed over by poll(): one found gone is set so,
  // and a connection gone leaves the wait napping as without one.
  pollfd watched[] = {{EndSignalWake(), POLLIN, 0}, {requests, POLLIN, 0}, {ConnectionOf(display), POLLIN, 0}};
  const pollfd& request = watched[1];
  const pollfd& connection = watched[2];
  for (;;) {
    ++t_passes;
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return Woken::kEvent;
    if (EndSignalled()) return Woken::kEndSignal;
    if (EventsUnseen(display)) continue;
    int left = MsLeft(until);
    if (left == 0) return Woken::kTimeout;
    if (poll(watched, 3, connection.fd >= 0 ? left : std::min(left, kNapMs)) <= 0) continue;
    if ((request.revents & POLLIN) && !(request.revents & kGone)) return Woken::kRaiseRequest;
    for (pollfd& p : watched) {
      if (p.revents & kGone) p.fd = -1;
    }
    // The display's input, a signal or the time: the next pass tells which.
  }
}

std::uint64_t WaitPasses() { return t_passes; }

}  // namespace plat::detail
