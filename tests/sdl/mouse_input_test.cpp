// The mouse through the SDL back end, as a player's arrives: under an X server
// of the test's own, the pointer is moved and its buttons pressed through the
// server (XTEST), and the window procedure must receive each gesture as its
// messages, at the point in the program's own screen: the window's pixel in
// the windowed program; in the full-screen one, whose window is as large as
// the desktop, the 800 x 600 screen's, which SDL shows scaled and letterboxed
// (pillarboxed on a wide desktop) and maps the desktop's points back to. SDL
// counts a double-click itself, from the presses' times and places.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "display_child.h"
#include "engine/layout.h"
#include "letterbox.h"
#include "own_display.h"
#include "plain_window.h"
#include "platform/messages.h"
#include "platform/plat.h"
#include "tests/progress_wait.h"
#include "x_input.h"

namespace {

using plat::WM_LBUTTONDBLCLK;
using plat::WM_LBUTTONDOWN;
using plat::WM_LBUTTONUP;
using plat::WM_MOUSEMOVE;
using plat::WM_RBUTTONDBLCLK;
using plat::WM_RBUTTONDOWN;
using plat::WM_RBUTTONUP;

enum class View { kWindowed, kFullScreen };

struct Case {
  View view;
  OwnDisplay::Desktop desktop;
};

std::string CaseName(const Case& c) {
  return std::string(c.view == View::kWindowed ? "Windowed" : "FullScreen") +
         (c.desktop == OwnDisplay::Desktop::kWide ? "Wide" : "");
}
// gtest's name for the case in its list.
void PrintTo(const Case& c, std::ostream* out) { *out << CaseName(c); }

struct Point {
  int x, y;
};

// The screen each program draws: the windowed build's field, and the
// full-screen build's logical size.
Point ScreenOf(View view) {
  return view == View::kWindowed ? Point{FieldWidth, FieldHeight} : Point{FullScreenWidth, FullScreenHeight};
}

struct Step {
  MouseButton button;
  bool down;
};

// A gesture at a point of the screen: the pointer moves there (a
// WM_MOUSEMOVE at the point), then its buttons go down and up. Each message
// carries the point.
struct Gesture {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::uint32_t> messages;  // after the move's
};

constexpr Step kLeftDown{MouseButton::kLeft, true}, kLeftUp{MouseButton::kLeft, false};
constexpr Step kRightDown{MouseButton::kRight, true}, kRightUp{MouseButton::kRight, false};

// The motion last: a message a click sends beyond its own comes before its move.
const Gesture kGestures[] = {
    {"left click", {kLeftDown, kLeftUp}, {WM_LBUTTONDOWN, WM_LBUTTONUP}},
    {"right click", {kRightDown, kRightUp}, {WM_RBUTTONDOWN, WM_RBUTTONUP}},
    {"left double-click",
     {kLeftDown, kLeftUp, kLeftDown, kLeftUp},
     {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
    {"right double-click",
     {kRightDown, kRightUp, kRightDown, kRightUp},
     {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP}},
    {"motion", {}, {}},
};
constexpr int kGestureCount = sizeof kGestures / sizeof kGestures[0];

// Gesture `i`'s point: along the screen's diagonal, each far enough from the
// last that no click counts toward another gesture's double-click.
Point PointOf(int i, Point screen) {
  return {screen.x * (2 * i + 1) / (2 * kGestureCount), screen.y * (2 * i + 1) / (2 * kGestureCount)};
}

// Where the player points on the desktop to point at `p` of the screen: the
// screen scaled to the size it is shown at, its aspect kept, centred, in the
// window at `origin`; near the middle of the patch the screen's pixel covers,
// as SDL maps a pointer back.
Point DesktopPoint(Point p, Point screen, Point shown, Point origin) {
  const Letterbox box(screen.x, screen.y, shown.x, shown.y);
  return {origin.x + box.PointerX(p.x), origin.y + box.PointerY(p.y)};
}

// A mouse message as the window procedure received it: lParam's low and high words.
struct Heard {
  std::uint32_t message;
  int x, y;
  bool operator==(const Heard& o) const { return message == o.message && x == o.x && y == o.y; }
};

std::string Describe(const std::vector<Heard>& heard) {
  static const struct {
    std::uint32_t message;
    const char* name;
  } kNames[] = {{WM_MOUSEMOVE, "WM_MOUSEMOVE"},        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
                {WM_LBUTTONUP, "WM_LBUTTONUP"},        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
                {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},    {WM_RBUTTONUP, "WM_RBUTTONUP"},
                {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"}};
  std::string said;
  for (const Heard& h : heard) {
    std::string name = "message " + std::to_string(h.message);
    for (const auto& n : kNames)
      if (n.message == h.message) name = n.name;
    said += (said.empty() ? "" : ", ") + name + " (" + std::to_string(h.x) + ", " + std::to_string(h.y) + ")";
  }
  return said.empty() ? "nothing" : said;
}

// The program's side: each mouse message its window procedure receives,
// written to the test as it comes.
int g_heard = -1;

plat::LResult Proc(plat::WindowHandle w, std::uint32_t m, plat::WParam wp, plat::LParam lp) {
  if (m >= WM_MOUSEMOVE && m <= WM_RBUTTONDBLCLK) {
    const Heard h{m, static_cast<int>(lp & 0xFFFF), static_cast<int>((lp >> 16) & 0xFFFF)};
    (void)!write(g_heard, &h, sizeof h);
  }
  return plat::DefWindowProc(w, m, wp, lp);
}

// The window as the program opens it and its loop, until a signal closes it.
// The window's X id goes to `shown` as it shows.
int RunWindow(View view, int shown, int heard) {
  g_heard = heard;
  if (!plat::Init(plat::BackendKind::Sdl)) return 2;
  plat::WindowHandle window = plat::CreateMainWindow(ProgramWindowDesc("mouse input", view == View::kFullScreen, Proc));
  if (!window) return 3;
  ReportShownWindows(&shown);
  plat::ShowWindow(window, true);
  while (plat::IsWindow(window)) {
    plat::WaitMessage();
    for (plat::Msg m; plat::PeekMessage(m);) plat::DispatchMessage(m);
  }
  plat::Quit();
  return 0;
}

// Reads `size` bytes from `fd`, waiting up to `ms` for them.
bool ReadWithin(int fd, void* data, size_t size, int ms) {
  pollfd ready{fd, POLLIN, 0};
  return poll(&ready, 1, ms) == 1 && read(fd, data, size) == static_cast<ssize_t>(size);
}

class MouseThroughX : public ::testing::TestWithParam<Case> {};

TEST_P(MouseThroughX, EachGestureArrivesAsItsMessagesAtItsPointOfTheScreen) {
  const View view = GetParam().view;
  OwnDisplay server;
  ASSERT_EQ(server.Start(OwnDisplay::Manager::kNone, OwnDisplay::Load::kShared, GetParam().desktop), "");
  int shown[2], heard[2];
  ASSERT_EQ(pipe(shown), 0);
  ASSERT_EQ(pipe(heard), 0);
  DisplayChild program(&server, [&] {
    close(shown[0]);
    close(heard[0]);
    return RunWindow(view, shown[1], heard[1]);
  });
  close(shown[1]);
  close(heard[1]);
  ASSERT_GT(program.Pid(), 0);
  XMouse mouse(server.Name());
  ASSERT_TRUE(mouse.Open()) << "no XTEST or XFixes on the test's X server";
  std::uint64_t window = 0;
  ProgressWait showing("its window shown", program.Watched());
  if (!showing.Until([&](int ms) { return ReadWithin(shown[0], &window, sizeof window, ms); })) {
    program.FailIfEnded("the program");
    FAIL() << showing.Failure();
  }
  Point origin{}, desktop{};
  ASSERT_TRUE(mouse.WindowOrigin(window, origin.x, origin.y));
  mouse.DesktopSize(desktop.x, desktop.y);
  const Point screen = ScreenOf(view);
  // The full-screen window is as large as the desktop; the windowed one, the screen.
  const Point shownAt = view == View::kWindowed ? screen : desktop;
  for (int i = 0; i < kGestureCount; ++i) {
    const Gesture& g = kGestures[i];
    const Point p = PointOf(i, screen), on = DesktopPoint(p, screen, shownAt, origin);
    mouse.MoveTo(on.x, on.y);
    for (const Step& s : g.steps) mouse.Button(s.button, s.down);
    mouse.Send();
    std::vector<Heard> expected{{WM_MOUSEMOVE, p.x, p.y}};
    for (std::uint32_t m : g.messages) expected.push_back({m, p.x, p.y});
    // Before the first gesture's own, the move of the pointer's entering the
    // window as it showed; a move to where the pointer is tells nothing.
    std::vector<Heard> got, before;
    ProgressWait hearing("its messages", program.Watched());
    hearing.Until([&](int ms) {
      Heard h{};
      if (!ReadWithin(heard[0], &h, sizeof h, ms)) return false;
      if (i == 0 && before.empty() && got.empty() && h.message == WM_MOUSEMOVE && !(h == expected[0])) {
        before.push_back(h);
      } else if (got.empty() || h.message != WM_MOUSEMOVE || !(h == got.back())) {
        got.push_back(h);
      }
      return got.size() >= expected.size();
    });
    EXPECT_EQ(Describe(got), Describe(expected))
        << g.name << " at (" << p.x << ", " << p.y << ") of the " << screen.x << " x " << screen.y
        << " screen, desktop point (" << on.x << ", " << on.y << ") of " << desktop.x << " x " << desktop.y
        << ", the window at (" << origin.x << ", " << origin.y << "); before it: " << Describe(before) << "\n"
        << hearing.Failure();
    if (!(got == expected)) break;  // what comes next belongs to no gesture
  }
  const int status = program.Stop();
  close(shown[0]);
  close(heard[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program" << program.Ending(status);
}

INSTANTIATE_TEST_SUITE_P(Views, MouseThroughX,
                         ::testing::Values(Case{View::kWindowed, OwnDisplay::Desktop::kUsual},
                                           Case{View::kFullScreen, OwnDisplay::Desktop::kUsual},
                                           Case{View::kFullScreen, OwnDisplay::Desktop::kWide}),
                         [](const ::testing::TestParamInfo<Case>& info) { return CaseName(info.param); });

}  // namespace
