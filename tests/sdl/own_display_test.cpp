// A child on a test's display belongs to that display alone: the caller's
// desktop session (its bus, its Wayland display) does not reach it, as it
// does not reach scripts/test.sh's second SDL phase, nor the test's own way
// with X errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "display_child.h"
#include "own_display.h"
#include "x_input.h"

namespace {

TEST(OwnDisplay, AChildSetUpForItLeavesTheCallersSessionOut) {
  const OwnDisplay display;  // setting a child up needs no server
  const struct {
    const char* name;
    const char* value;
  } session[] = {{"WAYLAND_DISPLAY", "wayland-0"}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"}};
  for (const auto& s : session) {
    // In a child of the test's own: the test keeps its environment.
    DisplayChild child(nullptr, [&] {
      setenv(s.name, s.value, 1);
      display.SetUpChild();
      return std::getenv(s.name) ? 1 : 0;
    });
    ASSERT_GT(child.Pid(), 0);
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << s.name << (WIFEXITED(status) && WEXITSTATUS(status) == 1 ? " is still set" : "") << child.Ending(status);
  }
}

// The user's clients of the test's ignore X errors while they live; a child
// forked meanwhile and set up for the display meets Xlib's own handler, which
// ends a program on an error.
TEST(OwnDisplay, AChildSetUpForItMeetsXlibsOwnErrorHandler) {
  const OwnDisplay display;
  const XUserClient user(":none");  // the handler is set whether or not it connects
  ASSERT_TRUE(XErrorsIgnored());
  DisplayChild child(nullptr, [&] {
    display.SetUpChild();
    return XErrorsIgnored() ? 1 : 0;
  });
  ASSERT_GT(child.Pid(), 0);
  const int status = child.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << (WIFEXITED(status) && WEXITSTATUS(status) == 1 ? "X errors are ignored in it" : "") << child.Ending(status);
}

}  // namespace
