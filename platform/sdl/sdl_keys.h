#pragma once
#include <SDL.h>

namespace plat::detail {
// The virtual-key code of an SDL key, or 0 for keys the game never sees.
int VirtualKeyFromSdl(const SDL_Keysym& key);
}  // namespace plat::detail
