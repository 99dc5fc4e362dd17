// The two programs as a player starts them, each on an X server of the test's
// own, read from the server: the window's title is the game's name, and the
// window shows what playtest draws of the title scene, each RGB565 pixel
// widened as the screen widens it. The windowed program's window is the field,
// pixel for pixel; the full-screen program's covers the display with the
// 800 x 600 screen scaled to it, its aspect kept, centred, black around it
// (on a wide desktop, black columns beside it), and the field and the side
// columns where the full-screen core draws them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "display_child.h"
#include "engine/layout.h"
#include "letterbox.h"
#include "own_display.h"
#include "tests/plain_bmp.h"
#include "tests/progress_wait.h"
#include "tests/sdl/private_runtime.h"
#include "tests/temp_folder.h"
#include "widened.h"
#include "x_window.h"

namespace {

// Written out, not read from kWindowTitle: a test that read the constant would
// pass with the constant itself wrong, and this is the name the player sees.
constexpr char kGameName[] = "ZEB KORVANE TELVIRO VUNE VERSION2";

// How the window shows the screen the program presents.
enum class Shown { kPixelForPixel, kScaledToDisplay };

struct Program {
  const char* name;    // the case's
  const char* file;    // in the build folder, the assets beside it
  const char* driver;  // playtest over the same core
  int width, height;   // the screen it presents
  Shown shown;
  OwnDisplay::Desktop desktop;
};

// No window manager for either: the full-screen program makes its window as
// large as the display itself (sdl_backend.cpp) and SDL gives it the focus it
// waits for, as under a desktop that honours its full-screen request; twm does
// not honour it, and would frame the window partly off the screen, where the
// server keeps no picture to read.
const Program kPrograms[] = {
    {"Windowed", "shooter", "playtest", FieldWidth, FieldHeight, Shown::kPixelForPixel, OwnDisplay::Desktop::kUsual},
    {"FullScreen", "shooter-full", "playtest-full", FullScreenWidth, FullScreenHeight, Shown::kScaledToDisplay,
     OwnDisplay::Desktop::kUsual},
    {"FullScreenWide", "shooter-full", "playtest-full", FullScreenWidth, FullScreenHeight, Shown::kScaledToDisplay,
     OwnDisplay::Desktop::kWide},
};

void PrintTo(const Program& p, std::ostream* out) { *out << p.name; }

// The title scene's frames that playtest draws, RGB565, and which pixels stay
// still between them: where the scene moves, the program's frame and
// playtest's need not meet.
struct Expected {
  int width = 0, height = 0;
  std::vector<std::uint16_t> pixels;
  std::vector<bool> still;
};

std::string TakeExpected(const Program& p, const TempFolder& folder, Expected& expected) {
  const long frames[] = {100, 200};
  std::vector<std::string> argv = {std::string(SHOOTER_BUILD_DIR) + "/" + p.driver, "--frames", "200", "--assets",
                                   SHOOTER_BUILD_DIR};
  for (long frame : frames) {
    argv.push_back("--shot");
    argv.push_back(std::to_string(frame) + ":" + folder / (std::to_string(frame) + ".bmp"));
  }
  DisplayChild driver = DisplayChild::Program(nullptr, argv);
  if (driver.Pid() <= 0) return std::string("cannot start ") + p.driver;
  const int status = driver.Wait();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return p.driver + driver.Ending(status);
  for (long frame : frames) {
    plain_bmp::Picture shot;
    if (!plain_bmp::parseBmp(plain_bmp::readFile(folder / (std::to_string(frame) + ".bmp")), shot))
      return "no frame " + std::to_string(frame) + " from " + p.driver;
    if (shot.width != p.width || shot.height != p.height)
      return p.driver + std::string("'s frame is ") + std::to_string(shot.width) + "x" + std::to_string(shot.height);
    if (expected.pixels.empty()) {
      expected.width = shot.width;
      expected.height = shot.height;
      expected.still.assign(shot.rgb.size(), true);
      for (std::uint32_t rgb : shot.rgb) expected.pixels.push_back(Narrowed(rgb));
    }
    for (size_t i = 0; i < shot.rgb.size(); ++i)
      expected.still[i] = expected.still[i] && Narrowed(shot.rgb[i]) == expected.pixels[i];
  }
  return "";
}

// Where the window's picture differs from the expected one: the count, and
// the first few places. The screen is scaled to the window, its aspect kept,
// centred; each still pixel is read at its centre (SDL scales to the nearest
// pixel), and outside the screen the window is black.
struct Differences {
  int count = 0;
  std::string some;
  void Add(const char* what, int x, int y, std::uint32_t shown, std::uint32_t expected) {
    if (++count > 8) return;
    char line[120];
    std::snprintf(line, sizeof line, "  %s (%d, %d): #%06X, not #%06X\n", what, x, y, shown, expected);
    some += line;
  }
};

Differences Compare(const ShownPicture& shown, const Expected& expected, int& compared) {
  Differences d;
  const Letterbox box(expected.width, expected.height, shown.width, shown.height);
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      if (box.Shows(x, y)) continue;
      if (shown.At(x, y) != 0) d.Add("window, beside the screen", x, y, shown.At(x, y), 0);
    }
  }
  compared = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      const size_t i = static_cast<size_t>(y) * expected.width + x;
      if (!expected.still[i]) continue;
      ++compared;
      const std::uint32_t want = Widened(expected.pixels[i]);
      const std::uint32_t at = shown.At(box.X(x), box.Y(y));
      if (at != want) d.Add("screen", x, y, at, want);
    }
  }
  return d;
}

// What the test saw of the program's window.
struct Seen {
  std::uint64_t window = 0;
  std::string title;
  ShownPicture picture;
  Differences differences;  // from the expected picture, at the last look
  int compared = 0;         // still pixels
  bool met = false;
};

bool Running(pid_t program) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(program), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Watches the program's window on `screen` until it shows the expected
// picture in a window of `width` x `height` (`failure` says why the wait gave
// up). The title scene comes once the assets are loaded, and the frame shows
// once presented; the program plays on meanwhile, and a picture that never
// comes is given up on once it has had the wait's span of its own time.
Seen Watch(XScreen& screen, const DisplayChild& program, const Expected& expected, int width, int height,
           std::string& failure) {
  Seen seen;
  ProgressWait shown("its window shown", program.Watched());
  shown.Until([&](int) {
    seen.window = screen.ShownWindowOf(program.Pid());
    return seen.window != 0 || !Running(program.Pid());
  });
  failure += shown.Failure();
  if (!seen.window) return seen;
  seen.title = screen.Title(seen.window);
  ProgressWait met("playtest's picture in its window", program.Watched());
  met.Until([&](int) {
    seen.picture = screen.Picture(seen.window);
    if (seen.picture.rgb.empty()) return false;
    if (seen.picture.width != width || seen.picture.height != height) return true;
    seen.differences = Compare(seen.picture, expected, seen.compared);
    seen.met = seen.differences.count == 0;
    return seen.met;
  });
  failure += met.Failure();
  return seen;
}

class ProgramWindow : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramWindow, ShowsTheGamesNameAndPlaytestsTitleScene) {
  const Program& p = GetParam();
  PrivateRuntime runtime;  // the lock, and TMPDIR for the folder below
  const TempFolder folder("program-window");
  Expected expected;
  ASSERT_EQ(TakeExpected(p, folder, expected), "");
  const long still = std::count(expected.still.begin(), expected.still.end(), true);
  // So that the comparison says something: the title holds still.
  ASSERT_GT(still, static_cast<long>(expected.still.size()) * 9 / 10) << "of " << expected.still.size();

  OwnDisplay server;
  ASSERT_EQ(server.Start(OwnDisplay::Manager::kNone, OwnDisplay::Load::kShared, p.desktop), "");
  XScreen screen(server.Name());
  ASSERT_TRUE(screen.Open());
  const bool field = p.shown == Shown::kPixelForPixel;
  int width = p.width, height = p.height;
  if (!field) screen.DesktopSize(width, height);
  DisplayChild program = DisplayChild::Program(&server, {std::string(SHOOTER_BUILD_DIR) + "/" + p.file});
  ASSERT_GT(program.Pid(), 0);
  std::string failure;
  const Seen seen = Watch(screen, program, expected, width, height, failure);
  const int status = program.Stop();
  const std::string ending = program.Ending(status);
  ASSERT_NE(seen.window, 0u) << p.file << " showed no window: " << failure << ending;
  EXPECT_EQ(seen.title, kGameName);
  ASSERT_FALSE(seen.picture.rgb.empty()) << "the window could not be read from the X server";
  const char* size = field ? "the field, pixel for pixel" : "the display";
  EXPECT_EQ(seen.picture.width, width) << size;
  EXPECT_EQ(seen.picture.height, height) << size;
  EXPECT_TRUE(seen.met) << seen.picture.width << "x" << seen.picture.height << " window: " << seen.differences.count
                        << " pixels differ from playtest's title scene (of " << seen.compared
                        << " still ones), among them:\n"
                        << seen.differences.some << failure;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << p.file << ending;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramWindow, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

}  // namespace
