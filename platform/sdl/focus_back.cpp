#include "platform/sdl/focus_back.h"

#include <SDL_syswm.h>

namespace plat::detail {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

bool X11WindowOf(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return true;
}

}  // namespace

void GiveFocusBack(SDL_Window* box, SDL_Window* owner) {
  Display* display = nullptr;
  Window boxWindow = None, ownerWindow = None;
  if (!X11WindowOf(owner, display, ownerWindow) || !X11WindowOf(box, display, boxWindow)) return;
  // The server's say, not SDL's: SDL takes a focus change in a while after
  // the server's word, and may still name the owner.
  Window focus = None;
  int revert = RevertToNone;
  XGetInputFocus(display, &focus, &revert);
  if (focus != boxWindow) return;
  // An owner not viewable (hidden, or its manager's frame not mapped yet)
  // fails with BadMatch, which is let pass (x11_focus_errors.h): the focus
  // then goes as it would have. Should the owner go in turn, the focus goes
  // to the desktop, not to no window.
  XSetInputFocus(display, ownerWindow, RevertToParent, CurrentTime);
  XFlush(display);
}
#else
void GiveFocusBack(SDL_Window*, SDL_Window*) {}
#endif

}  // namespace plat::detail
