/*
 * Implements the X side of the tests in two processes. In the program's process, SDL event watches
 * write X window ids or key codes to a file descriptor as windows show, gain or lose focus, or
 * take keys, and error handlers decide whether an X error ends the process. In the test's process,
 * XUserClient opens its own connection and holds an error handler that ignores errors until it is
 * destroyed, then puts back the one before. XKeyboard and XMouse use that connection to move focus
 * and fake keys, motion and buttons through XTEST, and read the cursor through XFixes.
 */
#include "x_input.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include <unistd.h>

namespace {

// The X window of SDL's window `id`; 0 when it has none.
std::uint64_t XWindowOf(Uint32 id) {
  // SDL_GetWindowWMInfo fills `info` only when its version field names the SDL the caller was
  // built against, so SDL_VERSION must come first.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  SDL_Window* window = SDL_GetWindowFromID(id);
  // A window under another video driver reports a subsystem other than X11 and yields 0.
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

int ReportShown(void* fd, SDL_Event* e) {
  if (e->type != SDL_WINDOWEVENT || e->window.event != SDL_WINDOWEVENT_SHOWN) return 1;
  const std::uint64_t id = XWindowOf(e->window.windowID);
  // The id goes out as one fixed 8-byte record; a window with no X window writes nothing.
  if (id) (void)!write(*static_cast<int*>(fd), &id, sizeof id);
  return 1;
}

int ReportFocused(void* fd, SDL_Event* e) {
  if (e->type != SDL_WINDOWEVENT) return 1;
  // Focus lost writes 0, so the reader's last record tells whether SDL thinks any window has the
  // keyboard.
  const bool gained = e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
  if (!gained && e->window.event != SDL_WINDOWEVENT_FOCUS_LOST) return 1;
  const std::uint64_t id = gained ? XWindowOf(e->window.windowID) : 0;
  (void)!write(*static_cast<int*>(fd), &id, sizeof id);
  return 1;
}

int ReportKeyDown(void* fd, SDL_Event* e) {
  if (e->type != SDL_KEYDOWN) return 1;
  // A fixed 4-byte record, so the reader can split the stream without a length.
  const std::int32_t key = e->key.keysym.sym;
  (void)!write(*static_cast<int*>(fd), &key, sizeof key);
  return 1;
}

// The user's client may meet a window that is going already. The handler is
// the process's: the program under test runs in another one.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

int EndAtOnce(Display*, XErrorEvent*) { _exit(1); }

}  // namespace

// SDL keeps the pointer and reads the int on every event, so that int must outlive the watch.
void ReportShownWindows(int* fd) { SDL_AddEventWatch(ReportShown, fd); }

void ReportFocusedWindows(int* fd) { SDL_AddEventWatch(ReportFocused, fd); }

void ReportKeysDown(int* fd) { SDL_AddEventWatch(ReportKeyDown, fd); }

void EndOnXErrorAtOnce() { XSetErrorHandler(EndAtOnce); }

void MakeFailedRequest(FailedRequest request) {
  // Hidden means never mapped, so focusing it gets BadMatch from the server.
  SDL_Window* window = SDL_CreateWindow("failed request", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  if (request == FailedRequest::kFocusOnUnmapped) {
    XSetInputFocus(display, info.info.x11.window, RevertToNone, CurrentTime);
  } else {
    // None (0) names no window, so the server answers BadWindow.
    XRaiseWindow(display, None);
  }
  // XSync waits for the server's reply, so the error reaches the installed handler here, before
  // the window goes; with EndAtOnce the process exits inside this call.
  XSync(display, False);  // the error comes back
  SDL_DestroyWindow(window);
}

using ErrorHandler = int (*)(Display*, XErrorEvent*);

// A null handler puts back Xlib's default, which prints the error and exits.
void UseXlibsErrorHandler() { XSetErrorHandler(nullptr); }

bool XErrorsIgnored() {
  // Xlib has no getter: setting returns the previous handler, so the default goes in for a moment
  // and the old one is put back.
  const ErrorHandler now = XSetErrorHandler(nullptr);
  XSetErrorHandler(now);
  return now == IgnoreError;
}

XUserClient::XUserClient(const std::string& display) {
  before_ = reinterpret_cast<void*>(XSetErrorHandler(IgnoreError));
  display_ = XOpenDisplay(display.c_str());
}

XUserClient::~XUserClient() {
  // The connection closes before the old handler returns, so errors met while closing still reach
  // IgnoreError.
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
  // A program forked later must meet X's own handler, which ends it on an error.
  XSetErrorHandler(reinterpret_cast<ErrorHandler>(before_));
}

void XUserClient::DesktopSize(int& width, int& height) const {
  Display* display = static_cast<Display*>(display_);
  width = DisplayWidth(display, DefaultScreen(display));
  height = DisplayHeight(display, DefaultScreen(display));
}

void XKeyboard::PressReturn(std::uint64_t window) {
  Display* display = static_cast<Display*>(display_);
  Window target = static_cast<Window>(window);
  // RevertToParent: if the window goes, the focus falls to its parent instead of to none.
  XSetInputFocus(display, target, RevertToParent, CurrentTime);
  XKeyEvent key{};
  key.type = KeyPress;
  key.display = display;
  key.window = target;
  key.root = DefaultRootWindow(display);
  key.time = CurrentTime;
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(display, XK_Return);
  // Propagation is on and the mask is KeyPress, so the event reaches clients selecting key presses
  // on the target; XFlush sends without waiting, unlike GiveFocus.
  XSendEvent(display, target, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
  XFlush(display);
}

namespace {

void GiveFocus(void* connection, Window window, int revert) {
  Display* display = static_cast<Display*>(connection);
  XSetInputFocus(display, window, revert, CurrentTime);
  // XSync returns only after the server has made the change, so actions through other clients come
  // after it.
  XSync(display, False);
}

}  // namespace

void XKeyboard::Focus(std::uint64_t window) { GiveFocus(display_, static_cast<Window>(window), RevertToParent); }

// RevertToNone: once the window is no longer viewable, the focus becomes None, which Focused
// reports as 0.
void XKeyboard::FocusAsShown(std::uint64_t window) { GiveFocus(display_, static_cast<Window>(window), RevertToNone); }

void XKeyboard::FocusDesktop() { GiveFocus(display_, static_cast<Window>(Desktop()), RevertToParent); }

std::uint64_t XKeyboard::Focused() const {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(static_cast<Display*>(display_), &focus, &revert);
  // PointerRoot (1) and None (0) come back as they are, not as windows.
  return focus;
}

std::uint64_t XKeyboard::Desktop() const { return DefaultRootWindow(static_cast<Display*>(display_)); }

void XKeyboard::Press(Key key, bool down) {
  // Indexed by Key's value, so a new Key needs its keysym at the same position here.
  static const KeySym kSyms[] = {XK_Return, XK_Escape, XK_space, XK_Shift_L};  // in Key's order
  Display* display = static_cast<Display*>(display_);
  // XTEST takes keycodes, so the keysym is looked up in the server's current keymap.
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, kSyms[static_cast<int>(key)]), down ? True : False, CurrentTime);
  XSync(display, False);
}

XMouse::XMouse(const std::string& display) : XUserClient(display) {
  int event = 0, error = 0, major = 0, minor = 0;
  xtest_ = display_ && XTestQueryExtension(static_cast<Display*>(display_), &event, &error, &major, &minor);
  // XFixes answers a client once it has said which version it speaks.
  xfixes_ = display_ && XFixesQueryExtension(static_cast<Display*>(display_), &event, &error) &&
            XFixesQueryVersion(static_cast<Display*>(display_), &major, &minor) && major >= 1;
}

bool XMouse::WindowOrigin(std::uint64_t window, int& x, int& y) const {
  Display* display = static_cast<Display*>(display_);
  Window child = None;
  // The window's (0, 0) translated into root coordinates is its top left on the desktop.
  return XTranslateCoordinates(display, static_cast<Window>(window), DefaultRootWindow(display), 0, 0, &x, &y,
                               &child) != 0;
}

void XMouse::MoveTo(int x, int y) {
  Display* display = static_cast<Display*>(display_);
  // Only queued in Xlib's buffer; nothing reaches the server until Send.
  XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
}

void XMouse::Button(MouseButton button, bool down) {
  // Button1 is the left button and Button3 the right one.
  XTestFakeButtonEvent(static_cast<Display*>(display_), button == MouseButton::kLeft ? Button1 : Button3,
                       down ? True : False, CurrentTime);
}

// XSync flushes the queued requests and waits for a reply, so the server has made their events on
// return.
void XMouse::Send() { XSync(static_cast<Display*>(display_), False); }

bool XMouse::PointerShown() const {
  XFixesCursorImage* image = XFixesGetCursorImage(static_cast<Display*>(display_));
  if (!image) return false;
  bool shown = false;
  // Pixels are ARGB in unsigned longs with alpha in bits 24 to 31; 0x00FFFFFF counts as clear,
  // 0x80000000 as shown, and the loop stops at the first shown one.
  for (int i = 0; i < image->width * image->height && !shown; ++i) shown = (image->pixels[i] >> 24 & 0xFF) != 0;
  // The image and its pixels are one allocation, freed by this one XFree.
  XFree(image);
  return shown;
}
