/*
 * On the x11 video driver only, installs an Xlib error handler that swallows BadMatch from
 * SetInputFocus and passes every other error to the handler it replaced. The stop call puts that
 * handler back.
 */
#include "platform/sdl/x11_focus_errors.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xproto.h>
#endif

namespace plat::detail {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

XErrorHandler g_before = nullptr;
bool g_passing = false;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadMatch && error->request_code == X_SetInputFocus) return 0;
  return g_before ? g_before(display, error) : 0;
}

}  // namespace

void PassFailedFocusRequests() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // The flag prevents a second install, which would make OnXError its own predecessor and call
  // itself.
  if (g_passing || !driver || std::strcmp(driver, "x11") != 0) return;
  g_before = XSetErrorHandler(OnXError);
  g_passing = true;
}

void StopPassingFailedFocusRequests() {
  if (!g_passing) return;
  XSetErrorHandler(g_before);
  g_passing = false;
}
#else
void PassFailedFocusRequests() {}
void StopPassingFailedFocusRequests() {}
#endif

}  // namespace plat::detail
