// The user's side of a test's own X server: a program's window as the server
// shows it, read through a connection of the test's own (X's macros kept out
// of the test files).
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "x_input.h"

// A picture as the server holds it, 0xRRGGBB, top row first.
struct ShownPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

class XScreen : public XUserClient {
 public:
  using XUserClient::XUserClient;

  // A window of process `pid` that is mapped, found by its _NET_WM_PID
  // anywhere below the root (a window manager's frame may hold it), other
  // than `besides`; 0 when none.
  std::uint64_t ShownWindowOf(pid_t pid, std::uint64_t besides = 0);
  // Each window of process `pid`, for a failure's message: its title, whether
  // it is mapped, and whether it has the keyboard's focus.
  std::string WindowsOf(pid_t pid);
  // Its title: _NET_WM_NAME, else WM_NAME.
  std::string Title(std::uint64_t window);
  // What the server shows in it; empty when it cannot be read (gone, or not
  // wholly on the screen).
  ShownPicture Picture(std::uint64_t window);
  // Whether a window manager has taken the screen: a client redirects the
  // root's children to itself.
  bool Managed();
};
