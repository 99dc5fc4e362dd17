// Waiting for events without SDL_WaitEventTimeout. SDL's X11 driver ends that
// wait with an XSendEvent to the newest window, sent on a second connection to
// the server: when that window is a message box closed at once by the key
// that woke it, its destruction can reach a busy server first, and the X
// error (BadWindow) ends the program. Pumping between short naps never asks
// SDL for a wake-up, so no box's window is ever the target of one.
#pragma once

namespace plat::detail {

// Returns once an event is pending or an end signal came (true), or after
// `ms` (false).
bool WaitForEvent(int ms);

}  // namespace plat::detail
