// Waiting for events without SDL_WaitEventTimeout. SDL's X11 driver ends that
// wait with an XSendEvent to the newest window, sent on a second connection to
// the server: when that window is a message box closed at once by the key
// that woke it, its destruction can reach a busy server first, and the X
// error (BadWindow) ends the program. Our wait asks SDL for no wake-up: it
// sleeps in poll() on the display connection itself, beside the end signals'
// pipe and the lock's socket, so no box's window is ever the target of one.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace plat::detail {

// What ended a wait.
enum class Woken { kTimeout, kEvent, kEndSignal, kRaiseRequest };

// Returns once SDL holds an event, an end signal came, or a raise request
// waits on `requests` (the lock's listening socket; -1: none), else after `ms`
// (negative: as long as an idle wait may). `window` is any window of ours: on
// X11 its display connection is what the wait watches. Without one, or on
// another video driver, the wait pumps between short naps.
// The caller keeps `requests` open until the wait returns. A descriptor the
// wait finds closed, hung up or in error is watched no more in that wait, as
// if it had not been given: it would wake every poll() at once.
Woken WaitForEvent(SDL_Window* window, int ms, int requests);

// The passes the calling thread's waits have made (each pumps SDL's events
// and sleeps in poll() at most once), for tests that a wait sleeps.
std::uint64_t WaitPasses();

}  // namespace plat::detail
