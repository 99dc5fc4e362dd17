// Where no window manager of the newer kind (EWMH) runs, SDL hands the input
// focus to each window it shows, once the window is mapped. Under a
// reparenting manager of the older kind (twm), the window can be mapped while
// the manager's frame around it is not yet: the request fails with BadMatch,
// and Xlib's default handler ends the program for it. That error alone is let
// pass; the manager gives the focus its own way.
#pragma once

namespace plat::detail {

// After SDL_Init; every other X error goes on to the handler before.
void PassFailedFocusRequests();
// Before SDL_Quit, which puts back the handler from before SDL.
void StopPassingFailedFocusRequests();

}  // namespace plat::detail
