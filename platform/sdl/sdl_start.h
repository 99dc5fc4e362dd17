// Internal: SDL's own start-up, out of the sanitized build's leak check.
#pragma once
#include <SDL.h>

namespace plat::detail {

// SDL_InitSubSystem(flags), 0 when they run. What is allocated on this thread
// meanwhile is never reported as a leak: only library code runs there, so no
// leak of ours can hide in it. libdbus loses a buffer when SDL, given a
// display, looks for a session bus and finds none.
int StartSdl(Uint32 flags);

}  // namespace plat::detail
