#include "platform/sdl/event_wait.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/sdl/end_signals.h"

namespace plat::detail {
namespace {
// Short enough that a key or a signal is seen at once, long enough to cost nothing.
constexpr std::chrono::milliseconds kNap(10);
}  // namespace

bool WaitForEvent(int ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || EndSignalled()) return true;
    Clock::duration left = until - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    std::this_thread::sleep_for(std::min<Clock::duration>(left, kNap));
  }
}

}  // namespace plat::detail
