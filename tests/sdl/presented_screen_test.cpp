// What the SDL back end shows, read back from its window under an X server of
// the test's own: a back surface of known colours (pure red, green, blue and
// white, and every level of each channel) is presented and the window read
// with SDL_RenderReadPixels. The renderer SDL picks there (OpenGL, over Mesa)
// takes no 16-bit texture, so the back end widens the pixels into a 32-bit one
// itself; SDL's software renderer takes the RGB565 texture as it is. Each in
// the windowed program's view and in the full-screen program's, whose field
// stands at x 180 of 800 x 600, scaled to the desktop. Every colour must read
// back as RGB565 widens it: each channel's top bits repeated into its low
// bits, so black stays 0 and white is 255 (where SDL widens an RGB565 texture
// itself, within its rounding).
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/layout.h"
#include "own_display.h"
#include "platform/messages.h"
#include "platform/plat.h"
#include "platform/surface.h"

namespace {

enum class Renderer { kPicked, kSoftware };
enum class View { kWindowed, kFullScreen };

struct Case {
  Renderer renderer;
  View view;
};

std::string CaseName(const Case& c) {
  return std::string(c.renderer == Renderer::kPicked ? "PickedRenderer" : "SoftwareRenderer") +
         (c.view == View::kWindowed ? "Windowed" : "FullScreen");
}
// gtest's name for the case in its list.
void PrintTo(const Case& c, std::ostream* out) { *out << CaseName(c); }

// The back surface each program presents and where its field lies in it: the
// full-screen build's logical size (flow/program.cpp) and field (engine/layout.h).
struct Layout {
  int width, height, fieldLeft;
};

Layout LayoutOf(View view) {
  return view == View::kWindowed ? Layout{FieldWidth, FieldHeight, 0} : Layout{800, 600, 180};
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

// An RGB565 pixel as the screen should show it, 0xRRGGBB.
std::uint32_t Widened(std::uint16_t p) {
  const std::uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

// Whether each channel of `read` lies within `slack` of `expected`'s.
bool Near(std::uint32_t read, std::uint32_t expected, int slack) {
  for (int shift : {16, 8, 0}) {
    const int difference = static_cast<int>((read >> shift) & 255) - static_cast<int>((expected >> shift) & 255);
    if (difference > slack || difference < -slack) return false;
  }
  return true;
}

// What the program's side hands back, in memory shared with the test.
constexpr int kMostPixels = 2048 * 2048;
enum class Texture { kRgb565, kWidened };  // the renderer takes RGB565, or the back end widens the pixels
struct ReadBack {
  char renderer[32];
  Texture texture;
  int width, height;                  // the renderer's output
  std::uint32_t pixels[kMostPixels];  // ARGB8888
};

class SharedReadBack {
 public:
  SharedReadBack() {
    void* p = mmap(nullptr, sizeof(ReadBack), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    data_ = p == MAP_FAILED ? nullptr : static_cast<ReadBack*>(p);
  }
  ~SharedReadBack() {
    if (data_) munmap(data_, sizeof(ReadBack));
  }
  SharedReadBack(const SharedReadBack&) = delete;
  SharedReadBack& operator=(const SharedReadBack&) = delete;
  ReadBack* get() const { return data_; }

 private:
  ReadBack* data_;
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

// The program's side: the window as the program opens it, the pattern
// presented, and the window read back. 0, or where it stopped.
enum Stopped { kRead = 0, kNoStart = 2, kNoWindow, kNoRenderer, kTooLarge, kUnread };

int PresentAndReadBack(const Case& c, const std::vector<std::uint16_t>& pattern, ReadBack& out) {
  if (c.renderer == Renderer::kSoftware) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
  } else {
    unsetenv("SDL_RENDER_DRIVER");
  }
  if (!plat::Init(plat::BackendKind::Sdl)) return kNoStart;
  SDL_Window* shown = nullptr;
  SDL_AddEventWatch(KeepShownWindow, &shown);
  const Layout layout = LayoutOf(c.view);
  plat::WindowDesc desc;
  desc.title = "presented screen";
  desc.clientWidth = FieldWidth;
  desc.clientHeight = FieldHeight;
  desc.fullScreen = c.view == View::kFullScreen;
  desc.fullWidth = layout.width;
  desc.fullHeight = layout.height;
  desc.proc = PlainProc;
  plat::WindowHandle window = plat::CreateMainWindow(desc);
  if (!window) return kNoWindow;
  plat::ShowWindow(window, true);
  SDL_Renderer* renderer = shown ? SDL_GetRenderer(shown) : nullptr;
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return kNoRenderer;
  std::snprintf(out.renderer, sizeof out.renderer, "%s", info.name);
  const bool takes565 = std::count(info.texture_formats, info.texture_formats + info.num_texture_formats,
                                   static_cast<Uint32>(SDL_PIXELFORMAT_RGB565)) > 0;
  out.texture = takes565 ? Texture::kRgb565 : Texture::kWidened;
  plat::Surface* back = plat::CreateSurface(layout.width, layout.height);
  std::copy(pattern.begin(), pattern.end(), back->pixels);
  // Twice: the buffer read holds the frame whether presenting swaps buffers or copies one.
  for (int i = 0; i < 2; ++i) plat::Present(*back, plat::PresentRect{0, 0, layout.width, layout.height});
  plat::DestroySurface(back);
  if (SDL_GetRendererOutputSize(renderer, &out.width, &out.height) != 0) return kNoRenderer;
  if (out.width * out.height > kMostPixels) return kTooLarge;
  SDL_Rect all{0, 0, out.width, out.height};
  int read = SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ARGB8888, out.pixels, out.width * 4);
  plat::Quit();
  return read == 0 ? kRead : kUnread;
}

const char* WhereItStopped(int status) {
  switch (status) {
    case kNoStart:
      return "the SDL back end did not start";
    case kNoWindow:
      return "no window";
    case kNoRenderer:
      return "no renderer found for the window";
    case kTooLarge:
      return "the desktop is larger than the test reads";
    case kUnread:
      return "SDL_RenderReadPixels failed";
    default:
      return "ended by an error";
  }
}

class PresentedScreen : public ::testing::TestWithParam<Case> {};

TEST_P(PresentedScreen, ShowsTheSurfacesOwnColoursWidened) {
  if (!OwnDisplay::Installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  OwnDisplay server;
  ASSERT_EQ(server.Start(OwnDisplay::Manager::kNone), "") << "scripts/install-deps.sh installs Xvfb";
  SharedReadBack shared;
  ReadBack* out = shared.get();
  ASSERT_NE(out, nullptr);
  const Case c = GetParam();
  const Layout layout = LayoutOf(c.view);
  const std::vector<std::uint16_t> pattern = Pattern(layout);
  pid_t child = fork();
  if (child == 0) {
    setenv("DISPLAY", server.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    _exit(PresentAndReadBack(c, pattern, *out));
  }
  ASSERT_GT(child, 0);
  int status = ReapWithin(child, 30000);
  ASSERT_TRUE(WIFEXITED(status)) << (WTERMSIG(status) == SIGKILL
                                         ? "still running after 30 s"
                                         : "ended by signal " + std::to_string(WTERMSIG(status)));
  ASSERT_EQ(WEXITSTATUS(status), kRead) << WhereItStopped(WEXITSTATUS(status));
  const bool widened = out->texture == Texture::kWidened;
  std::printf("renderer %s, %s texture, output %dx%d\n", out->renderer, widened ? "widened 32-bit" : "RGB565",
              out->width, out->height);
  // So that the test walks both of the back end's textures.
  if (c.renderer == Renderer::kPicked) {
    ASSERT_TRUE(widened) << "SDL picked " << out->renderer
                         << ", which takes RGB565: the widened 32-bit texture goes untested "
                            "(Mesa's OpenGL, which SDL picks under Xvfb: scripts/install-deps.sh installs it)";
  } else {
    ASSERT_FALSE(widened) << out->renderer << " takes no RGB565 texture";
  }
  if (c.view == View::kWindowed) {
    ASSERT_EQ(out->width, layout.width) << "the window shows the field pixel for pixel";
    ASSERT_EQ(out->height, layout.height) << "the window shows the field pixel for pixel";
  }
  // The back end's own widening reaches the screen as it is. An RGB565
  // texture SDL widens by its own rounding, a level at most one lower in some
  // of its blits (green 63 as 254 unscaled, red 4 as 32 scaled): a channel
  // swapped, or read as another format, is still far off.
  const int slack = widened ? 0 : 1;
  // The surface scaled to the window, its aspect kept, centred.
  const double scale =
      std::min(static_cast<double>(out->width) / layout.width, static_cast<double>(out->height) / layout.height);
  const int left = (out->width - static_cast<int>(layout.width * scale)) / 2;
  const int top = (out->height - static_cast<int>(layout.height * scale)) / 2;
  // Each pixel that is one colour with its eight neighbours, at its centre
  // (an edge between colours may fall on either side once scaled).
  auto at = [&](int x, int y) { return pattern[static_cast<size_t>(y) * layout.width + x]; };
  int wrong = 0;
  std::string shown;
  for (int y = 1; y + 1 < layout.height; ++y) {
    for (int x = 1; x + 1 < layout.width; ++x) {
      const std::uint16_t colour = at(x, y);
      bool plain = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) plain = plain && at(x + dx, y + dy) == colour;
      if (!plain) continue;
      const int ox = left + static_cast<int>((x + 0.5) * scale), oy = top + static_cast<int>((y + 0.5) * scale);
      const std::uint32_t read = out->pixels[static_cast<size_t>(oy) * out->width + ox] & 0xFFFFFF;
      if (Near(read, Widened(colour), slack)) continue;
      if (++wrong <= 8) {
        char line[120];
        std::snprintf(line, sizeof line, "  (%d, %d) of the surface, %04X: shown as #%06X, not #%06X\n", x, y, colour,
                      read, Widened(colour));
        shown += line;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << out->renderer << " shows " << wrong << " pixels in other colours, among them:\n" << shown;
}

INSTANTIATE_TEST_SUITE_P(Views, PresentedScreen,
                         ::testing::Values(Case{Renderer::kPicked, View::kWindowed},
                                           Case{Renderer::kPicked, View::kFullScreen},
                                           Case{Renderer::kSoftware, View::kWindowed},
                                           Case{Renderer::kSoftware, View::kFullScreen}),
                         [](const ::testing::TestParamInfo<Case>& info) { return CaseName(info.param); });

}  // namespace
