// The X side of the tests under their own X server, kept out of the test
// files (X's macros meet gtest's names).
#pragma once
#include <cstdint>
#include <string>

// The program's side: from now on, each SDL window's X window id is written to
// `fd` as the window shows.
void ReportShownWindows(int* fd);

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

// The user's side: a client of its own that presses keys.
class XKeyboard {
 public:
  explicit XKeyboard(const std::string& display);
  ~XKeyboard();
  XKeyboard(const XKeyboard&) = delete;
  XKeyboard& operator=(const XKeyboard&) = delete;

  bool Open() const { return display_ != nullptr; }
  // Focus on `window` and Return pressed there, as xdotool's `key --window`.
  void PressReturn(std::uint64_t window);

 private:
  void* display_ = nullptr;
  void* before_ = nullptr;  // the process's X error handler before ours
};
