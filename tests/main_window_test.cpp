// The main window is made for a screen of some size, the full-screen one's
// logical size or the windowed one's client size; a request for a screen of
// none is refused, as a window that cannot be made is, and nothing opens.
#include <cstdint>

#include "platform/messages.h"
#include "tests/headless_fixture.h"

namespace {

plat::LResult PlainProc(plat::WindowHandle w, std::uint32_t m, plat::WParam wp, plat::LParam lp) {
  return plat::DefWindowProc(w, m, wp, lp);
}

using MainWindowTest = HeadlessTest;

TEST_F(MainWindowTest, AScreenOfNoSizeIsRefused) {
  const struct {
    const char* name;
    bool fullScreen;
    int clientWidth, clientHeight, fullWidth, fullHeight;
    bool opens;
  } cases[] = {
      {"full screen, no logical size", true, 440, 600, 0, 0, false},
      {"full screen, no logical height", true, 440, 600, 800, 0, false},
      {"windowed, no client width", false, 0, 600, 800, 600, false},
      // The full-screen window takes its size from the desktop, not the client's.
      {"full screen with no client size", true, 0, 0, 800, 600, true},
  };
  for (const auto& c : cases) {
    plat::WindowDesc desc;
    desc.title = c.name;
    desc.fullScreen = c.fullScreen;
    desc.clientWidth = c.clientWidth;
    desc.clientHeight = c.clientHeight;
    desc.fullWidth = c.fullWidth;
    desc.fullHeight = c.fullHeight;
    desc.proc = PlainProc;
    const plat::WindowHandle window = plat::CreateMainWindow(desc);
    EXPECT_EQ(window != 0, c.opens) << c.name;
    EXPECT_EQ(plat::IsWindow(1), c.opens) << c.name;
    if (window) plat::DestroyWindow(window);
  }
}

}  // namespace
