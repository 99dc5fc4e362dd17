#include "platform/sdl/sdl_start.h"

#if defined(__SANITIZE_ADDRESS__)
#define SHOOTER_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SHOOTER_LEAK_CHECKED 1
#endif
#endif
#ifdef SHOOTER_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace plat::detail {

// Paused rather than listed by a frame: libdbus's stack runs through
// libraries built without frame pointers, where the fast unwinder stops
// before any frame that could name it, and full stacks deadlock once Mesa's
// JIT registers its code (libgcc's unwinder allocates under the lock it then
// takes again).
int StartSdl(Uint32 flags) {
#ifdef SHOOTER_LEAK_CHECKED
  __lsan::ScopedDisabler unchecked;
#endif
  return SDL_InitSubSystem(flags);
}

}  // namespace plat::detail
