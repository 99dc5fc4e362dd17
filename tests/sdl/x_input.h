// The X side of the tests under their own X server, kept out of the test
// files (X's macros meet gtest's names).
#pragma once
#include <cstdint>
#include <string>

// The program's side: from now on, each SDL window's X window id is written to
// `fd` as the window shows.
void ReportShownWindows(int* fd);
// The program's side: from now on, the X window id of each window SDL gives
// the keyboard is written to `fd` as it does, and 0 as SDL takes the keyboard
// from one: the last id written is SDL's say.
void ReportFocusedWindows(int* fd);
// The program's side: from now on, the SDL key code (std::int32_t) of each
// key SDL reads going down is written to `fd` as SDL queues it.
void ReportKeysDown(int* fd);

// The program's side: a request that fails on its own X connection, through a
// window of its own that is never shown.
enum class FailedRequest {
  kFocusOnUnmapped,  // BadMatch, as when a window manager has yet to map a frame
  kRaiseOfNone,      // BadWindow
};
void MakeFailedRequest(FailedRequest request);
// The program's side, before SDL starts: an X error that reaches the handler
// from before ends the process with 1 as Xlib's own does, but at once, without
// the exit handlers (the leak check of a sanitizer build among them).
void EndOnXErrorAtOnce();

// In a child of the test's, before it starts SDL or a program: an X error
// ends it as Xlib's own handler ends a program, whatever handler the test had
// (a user's client, below, ignores errors).
void UseXlibsErrorHandler();
// Whether this process ignores X errors, as it does while a user's client lives.
bool XErrorsIgnored();

// The user's side: a client of its own on the display. Its X errors are
// ignored while it lives: what it acts on may be going already.
class XUserClient {
 public:
  explicit XUserClient(const std::string& display);
  ~XUserClient();
  XUserClient(const XUserClient&) = delete;
  XUserClient& operator=(const XUserClient&) = delete;

  bool Open() const { return display_ != nullptr; }
  void DesktopSize(int& width, int& height) const;

 protected:
  void* display_ = nullptr;

 private:
  void* before_ = nullptr;  // the process's X error handler before ours
};

enum class Key { kReturn, kEscape, kSpace, kShift };

// The user's side: a client of its own that presses keys.
class XKeyboard : public XUserClient {
 public:
  using XUserClient::XUserClient;
  // Focus on `window` and Return pressed there, as xdotool's `key --window`.
  void PressReturn(std::uint64_t window);
  // The server's keyboard focus given to `window`, as a click there gives it.
  void Focus(std::uint64_t window);
  // Given as SDL gives it to each window it shows where no EWMH manager runs:
  // once `window` goes, no window has it.
  void FocusAsShown(std::uint64_t window);
  // Given to the desktop (the root window), as a user going to another
  // program takes it from ours: keys go to the window under the pointer.
  void FocusDesktop();
  // The window that holds the server's focus: Desktop(), 0 for none, 1 for
  // the one under the pointer (PointerRoot).
  std::uint64_t Focused() const;
  std::uint64_t Desktop() const;
  // `key` pressed or released through the server's XTEST extension, as a real
  // keyboard's: the server sends it to the window holding its focus. The
  // server has made the event when this returns, so what the user does next,
  // through any client, comes after it.
  void Press(Key key, bool down);
};

enum class MouseButton { kLeft, kRight };

// The user's side: a mouse moved and pressed through the server's XTEST
// extension, as a real one is: the pointer moves, and the server sends the
// crossing, motion and button events to the window under it. What the pointer
// shows is read through XFixes.
class XMouse : public XUserClient {
 public:
  explicit XMouse(const std::string& display);

  // Connected, and the server has XTEST and XFixes.
  bool Open() const { return XUserClient::Open() && xtest_ && xfixes_; }
  // Where `window`'s top left pixel lies on the desktop; false when it is gone.
  bool WindowOrigin(std::uint64_t window, int& x, int& y) const;
  // Held until Send, which sends them together, as a quick hand's, and
  // returns once the server has made their events.
  void MoveTo(int x, int y);
  void Button(MouseButton button, bool down);
  void Send();
  // Whether the server shows the pointer where it is now: its image has a
  // pixel that is not wholly clear (a hidden one, SDL's among them, has none).
  bool PointerShown() const;

 private:
  bool xtest_ = false;
  bool xfixes_ = false;
};
