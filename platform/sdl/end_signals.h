// The signals that end a run: SIGTERM (a logout, a kill), SIGINT (Ctrl+C),
// SIGHUP (the terminal or session gone). They only set a flag and wake the
// waits; the box loop and the main loop read it, so the program leaves through
// its normal shutdown as on a window close. A second Ctrl+C while it is
// ending ends it at once, as Ctrl+C does by default.
#pragma once

namespace plat::detail {

// Takes the three signals, except one ignored from the start (nohup, a
// background job), which stays ignored. Before SDL_Init, ask SDL for no
// handlers of its own (SDL_HINT_NO_SIGNAL_HANDLERS).
void CatchEndSignals();
// Gives them back their handlers from before.
void ReleaseEndSignals();
// True once one of them came since CatchEndSignals.
bool EndSignalled();
// A descriptor that turns readable when one comes, on whichever thread takes
// it, for the waits to poll; -1 when none could be made.
int EndSignalWake();

}  // namespace plat::detail
