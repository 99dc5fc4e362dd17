// Where no window manager of the newer kind (EWMH) runs, SDL gives each
// window it shows the input focus itself, to revert to no window at all when
// that window goes. A box answered would leave the game with no keyboard: no
// manager gives the focus again, or one (twm) gives it only as the pointer
// next crosses into a window. As the system's modal box gives activation back
// to its owner, ours gives the owner the focus as it closes.
#pragma once
#include <SDL.h>

namespace plat::detail {

// Before `box` closes: when the display server says `box` holds the keyboard
// focus, `owner` takes it (a manager that gives it back itself picks the same
// window). Nothing when another window holds it (the user has gone to another
// program), nor where no X server gives the focus (Wayland's compositor gives
// it back itself).
void GiveFocusBack(SDL_Window* box, SDL_Window* owner);

}  // namespace plat::detail
