/*
 * Starts SDL subsystems while an UncheckedStart object is alive.
 */
#include "platform/sdl/sdl_start.h"

#include "platform/leak_check.h"

namespace plat::detail {

int StartSdl(Uint32 flags) {
  UncheckedStart unchecked;
  return SDL_InitSubSystem(flags);
}

}  // namespace plat::detail
