// What the SDL back end shows, read back from its window under an X server of
// the test's own: a back surface of known colours (pure red, green, blue and
// white, and every level of each channel) is presented and the window read
// from the X server (SDL_RenderReadPixels would read the back buffer after a
// swap, which OpenGL leaves undefined). The renderer SDL picks there (OpenGL, over Mesa)
// takes no 16-bit texture, so the back end widens the pixels into a 32-bit one
// itself; SDL's software renderer takes the RGB565 texture as it is. Each in
// the windowed program's view and in the full-screen program's, whose field
// stands at x 180 of 800 x 600, scaled to the desktop (and on a wide desktop
// pillarboxed, centred between black columns). Every colour must read
// back as RGB565 widens it (where SDL widens an RGB565 texture itself, within
// its rounding).
#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
#include "platform/surface.h"
#include "tests/progress_wait.h"
#include "widened.h"
#include "x_window.h"

namespace {

enum class Renderer { kPicked, kSoftware };
enum class View { kWindowed, kFullScreen };

struct Case {
  Renderer renderer;
  View view;
  OwnDisplay::Desktop desktop = OwnDisplay::Desktop::kUsual;
};

std::string CaseName(const Case& c) {
  return std::string(c.renderer == Renderer::kPicked ? "PickedRenderer" : "SoftwareRenderer") +
         (c.view == View::kWindowed ? "Windowed" : "FullScreen") +
         (c.desktop == OwnDisplay::Desktop::kWide ? "Wide" : "");
}
// gtest's name for the case in its list.
void PrintTo(const Case& c, std::ostream* out) { *out << CaseName(c); }

// The back surface each program presents and where its field lies in it, as
// engine/layout.h names them for the programs.
struct Layout {
  int width, height, fieldLeft;
};

Layout LayoutOf(View view) {
  return view == View::kWindowed ? Layout{FieldWidth, FieldHeight, 0}
                                 : Layout{FullScreenWidth, FullScreenHeight, FullScreenFieldLeft};
}

// Black but for patches in the field: the pure colours in a row, then a ramp
// of every level of red, of green and of blue.
std::vector<std::uint16_t> Pattern(const Layout& layout) {
  std::vector<std::uint16_t> pixels(static_cast<size_t>(layout.width) * layout.height, 0);
  auto fill = [&](int x, int y, int w, int h, int colour) {
    for (int row = y; row < y + h; ++row) {
      for (int column = x; column < x + w; ++column) {
        pixels[static_cast<size_t>(row) * layout.width + layout.fieldLeft + column] =
            static_cast<std::uint16_t>(colour);
      }
    }
  };
  const int pure[] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
  for (int i = 0; i < 4; ++i) fill(10 + i * 100, 10, 80, 40, pure[i]);
  const struct { int levels, shift; } ramps[] = {{32, 11}, {64, 5}, {32, 0}};
  for (int r = 0; r < 3; ++r) {
    const int width = 416 / ramps[r].levels;
    for (int level = 0; level < ramps[r].levels; ++level) {
      fill(12 + level * width, 70 + r * 60, width, 40, level << ramps[r].shift);
    }
  }
  return pixels;
}

// Whether each channel of `read` lies within `slack` of `expected`'s.
bool Near(std::uint32_t read, std::uint32_t expected, int slack) {
  for (int shift : {16, 8, 0}) {
    const int difference = static_cast<int>((read >> shift) & 255) - static_cast<int>((expected >> shift) & 255);
    if (difference > slack || difference < -slack) return false;
  }
  return true;
}

// The program's side tells the test what it drew with, once it has presented.
enum class Texture { kRgb565, kWidened };  // the renderer takes RGB565, or the back end widens the pixels
struct Drawn {
  char renderer[32];
  Texture texture;
};

plat::LResult PlainProc(plat::WindowHandle w, std::uint32_t m, plat::WParam wp, plat::LParam lp) {
  return plat::DefWindowProc(w, m, wp, lp);
}

int KeepShownWindow(void* window, SDL_Event* e) {
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SHOWN) {
    *static_cast<SDL_Window**>(window) = SDL_GetWindowFromID(e->window.windowID);
  }
  return 1;
}

// The program's side: the window as the program opens it and the pattern
// presented; what it drew with is written to `told`, and the window stays
// until `held` closes. 0, or where it stopped.
enum Stopped { kShown = 0, kNoStart = 2, kNoWindow, kNoRenderer };

int Present(const Case& c, const std::vector<std::uint16_t>& pattern, int told, int held) {
  if (c.renderer == Renderer::kSoftware) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
  } else {
    unsetenv("SDL_RENDER_DRIVER");
  }
  if (!plat::Init(plat::BackendKind::Sdl)) return kNoStart;
  SDL_Window* shown = nullptr;
  SDL_AddEventWatch(KeepShownWindow, &shown);
  const Layout layout = LayoutOf(c.view);
  plat::WindowHandle window =
      plat::CreateMainWindow(ProgramWindowDesc("presented screen", c.view == View::kFullScreen, PlainProc));
  if (!window) return kNoWindow;
  plat::ShowWindow(window, true);
  SDL_Renderer* renderer = shown ? SDL_GetRenderer(shown) : nullptr;
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return kNoRenderer;
  Drawn drawn{};
  std::snprintf(drawn.renderer, sizeof drawn.renderer, "%s", info.name);
  const bool takes565 = std::count(info.texture_formats, info.texture_formats + info.num_texture_formats,
                                   static_cast<Uint32>(SDL_PIXELFORMAT_RGB565)) > 0;
  drawn.texture = takes565 ? Texture::kRgb565 : Texture::kWidened;
  plat::Surface* back = plat::CreateSurface(layout.width, layout.height);
  std::copy(pattern.begin(), pattern.end(), back->pixels);
  // Twice: the window holds the frame whether presenting swaps buffers or copies one.
  for (int i = 0; i < 2; ++i) plat::Present(*back, plat::PresentRect{0, 0, layout.width, layout.height});
  plat::DestroySurface(back);
  (void)!write(told, &drawn, sizeof drawn);
  char c1;
  while (read(held, &c1, 1) > 0) {}
  plat::Quit();
  return kShown;
}

const char* WhereItStopped(int status) {
  switch (status) {
    case kShown:
      return "shown";
    case kNoStart:
      return "the SDL back end did not start";
    case kNoWindow:
      return "no window";
    case kNoRenderer:
      return "no renderer found for the window";
    default:
      return "ended by an error";
  }
}

// Where the window's picture differs from the pattern's widened colours: the
// count, and the first few places.
struct Differences {
  int count = 0;
  std::string some;
};

Differences Compare(const ShownPicture& shown, const Layout& layout, const std::vector<std::uint16_t>& pattern,
                    int slack) {
  const Letterbox box(layout.width, layout.height, shown.width, shown.height);
  // Each pixel that is one colour with its eight neighbours, at its centre
  // (an edge between colours may fall on either side once scaled).
  auto at = [&](int x, int y) { return pattern[static_cast<size_t>(y) * layout.width + x]; };
  Differences d;
  for (int y = 1; y + 1 < layout.height; ++y) {
    for (int x = 1; x + 1 < layout.width; ++x) {
      const std::uint16_t colour = at(x, y);
      bool plain = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) plain = plain && at(x + dx, y + dy) == colour;
      if (!plain) continue;
      const std::uint32_t read = shown.At(box.X(x), box.Y(y));
      if (Near(read, Widened(colour), slack)) continue;
      if (++d.count <= 8) {
        char line[120];
        std::snprintf(line, sizeof line, "  (%d, %d) of the surface, %04X: shown as #%06X, not #%06X\n", x, y, colour,
                      read, Widened(colour));
        d.some += line;
      }
    }
  }
  return d;
}

class PresentedScreen : public ::testing::TestWithParam<Case> {};

TEST_P(PresentedScreen, ShowsTheSurfacesOwnColoursWidened) {
  const Case c = GetParam();
  OwnDisplay server;
  ASSERT_EQ(server.Start(OwnDisplay::Manager::kNone, OwnDisplay::Load::kShared, c.desktop), "");
  const Layout layout = LayoutOf(c.view);
  const std::vector<std::uint16_t> pattern = Pattern(layout);
  int told[2], held[2];
  ASSERT_EQ(pipe(told), 0);
  ASSERT_EQ(pipe(held), 0);
  DisplayChild child(&server, [&] {
    close(told[0]);
    close(held[1]);
    return Present(c, pattern, told[1], held[0]);
  });
  close(told[1]);
  close(held[0]);
  ASSERT_GT(child.Pid(), 0);
  Drawn drawn{};
  bool presented = false;
  ProgressWait presenting("its frame presented", child.Watched());
  presenting.Until([&](int ms) {
    pollfd ready{told[0], POLLIN, 0};
    if (poll(&ready, 1, ms) != 1) return false;
    presented = read(told[0], &drawn, sizeof drawn) == sizeof drawn;
    return true;  // told, or it ended
  });
  close(told[0]);
  // What the X server shows, not what the renderer keeps: read until the
  // frame is there (the server takes it from the program's own connection),
  // for as long as the server has work of the program's.
  ShownPicture shown;
  Differences differences;
  const bool widened = drawn.texture == Texture::kWidened;
  // The back end's own widening reaches the screen as it is. An RGB565
  // texture SDL widens by its own rounding, a level at most one lower in some
  // of its blits (green 63 as 254 unscaled, red 4 as 32 scaled): a channel
  // swapped, or read as another format, is still far off.
  const int slack = widened ? 0 : 1;
  ProgressWait reading("the frame on the server", child.Watched());
  if (presented) {
    XScreen screen(server.Name());
    const std::uint64_t window = screen.Open() ? screen.ShownWindowOf(child.Pid()) : 0;
    reading.Until([&](int) {
      shown = window ? screen.Picture(window) : ShownPicture{};
      if (!shown.rgb.empty()) differences = Compare(shown, layout, pattern, slack);
      return !window || (!shown.rgb.empty() && differences.count == 0);
    });
  }
  close(held[1]);
  const int status = child.Wait("its end once the window was read");
  const char* stopped = WIFEXITED(status) ? WhereItStopped(WEXITSTATUS(status)) : "";
  const std::string ending = child.Ending(status);
  ASSERT_TRUE(presented) << "nothing presented; " << stopped << presenting.Failure() << ending;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kShown) << stopped << ending;
  ASSERT_FALSE(shown.rgb.empty()) << "the window could not be read from the X server" << reading.Failure();
  std::printf("renderer %s, %s texture, window %dx%d\n", drawn.renderer, widened ? "widened 32-bit" : "RGB565",
              shown.width, shown.height);
  // So that the test walks both of the back end's textures. Where Mesa is
  // missing this fails, as the test fails where Xvfb is: scripts/test.sh
  // installs both first, and a skip would hide the texture that went unchecked.
  if (c.renderer == Renderer::kPicked) {
    ASSERT_TRUE(widened) << "SDL picked " << drawn.renderer
                         << ", which takes RGB565: the widened 32-bit texture goes untested "
                            "(Mesa's OpenGL, which SDL picks under Xvfb: scripts/install-deps.sh installs it)";
  } else {
    ASSERT_FALSE(widened) << drawn.renderer << " takes no RGB565 texture";
  }
  if (c.view == View::kWindowed) {
    ASSERT_EQ(shown.width, layout.width) << "the window shows the field pixel for pixel";
    ASSERT_EQ(shown.height, layout.height) << "the window shows the field pixel for pixel";
  }
  EXPECT_EQ(differences.count, 0) << drawn.renderer << " shows " << differences.count
                                  << " pixels in other colours, among them:\n"
                                  << differences.some << reading.Failure();
}

INSTANTIATE_TEST_SUITE_P(Views, PresentedScreen,
                         ::testing::Values(Case{Renderer::kPicked, View::kWindowed},
                                           Case{Renderer::kPicked, View::kFullScreen},
                                           Case{Renderer::kPicked, View::kFullScreen, OwnDisplay::Desktop::kWide},
                                           Case{Renderer::kSoftware, View::kWindowed},
                                           Case{Renderer::kSoftware, View::kFullScreen},
                                           Case{Renderer::kSoftware, View::kFullScreen, OwnDisplay::Desktop::kWide}),
                         [](const ::testing::TestParamInfo<Case>& info) { return CaseName(info.param); });

}  // namespace
