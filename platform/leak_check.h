// Internal: what the sanitized builds' leak check at the end leaves to the
// libraries. SHOOTER_LEAK_CHECKED is defined where it runs.
#pragma once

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

// While it lives, what this thread allocates is never reported as a leak.
// Only around a library's own start-up, called with nothing of ours to keep:
// no leak of ours can hide in it. Paused rather than listed by a frame: the
// libraries are built without frame pointers, where the fast unwinder stops
// before any frame that could name them, and full stacks deadlock once Mesa's
// JIT registers its code (libgcc's unwinder allocates under the lock it then
// takes again).
class UncheckedStart {
 public:
  UncheckedStart() {}
  UncheckedStart(const UncheckedStart&) = delete;
  UncheckedStart& operator=(const UncheckedStart&) = delete;

 private:
#ifdef SHOOTER_LEAK_CHECKED
  __lsan::ScopedDisabler paused_;
#endif
};

}  // namespace plat::detail
