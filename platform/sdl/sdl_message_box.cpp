/*
 * Shows a modal box in its own SDL window. The text is split into lines, converted to CP932 and
 * measured with a 16-pixel gothic font to size the window and place the buttons. Each paint goes
 * into an RGB565 surface through the GDI-like calls and is streamed to a software-rendered
 * texture. A loop polls events and redraws only when the selection changes or its own window
 * reports something. It forwards foreign and input events to the owner and settles a result from
 * keys, clicks, a close or an end signal. It then frees every resource it made.
 */
#include "platform/sdl/sdl_message_box.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/font/font_internal.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/sdl/end_signals.h"
#include "platform/sdl/event_wait.h"
#include "platform/sdl/focus_back.h"
#include "platform/surface.h"

namespace plat::detail {
namespace {

constexpr int kLineHeight = 20;
constexpr int kMargin = 20;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 28;

struct Button {
  SDL_Rect rect;
  int result;
  const char* label;
};

// Splits on '\n', drops each '\r' and converts each line. A trailing newline adds no empty last
// line: "a\nb\n" gives "a" and "b". An empty or null text still gives one empty line, because the
// skip needs an earlier line.
std::vector<std::string> Cp932Lines(const char* utf8) {
  std::vector<std::string> lines;
  std::string text(utf8 ? utf8 : "");
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    // The buffer is twice the line's bytes plus slack; if conversion fails, the raw bytes are
    // copied in instead.
    std::vector<char> cp932(line.size() * 2 + 4);
    if (!font::Utf8ToCp932(line.c_str(), cp932.data(), cp932.size())) {
      std::snprintf(cp932.data(), cp932.size(), "%s", line.c_str());  // unconvertible: shown as it is
    }
    if (!(end == text.size() && line.empty() && !lines.empty())) lines.emplace_back(cp932.data());
    start = end + 1;
  }
  return lines;
}

// Repaints everything on each call: the background, then the lines kLineHeight apart from the top
// margin, then each button filled with its label centred. The selected button gets a 2-pixel pen.
void DrawBox(Dc& dc, const std::vector<std::string>& lines, const std::vector<Button>& buttons, int selected) {
  Surface* s = dc.surface;
  std::fill(s->pixels, s->pixels + static_cast<size_t>(s->pitch) * s->height, ColorRefTo565(Rgb(40, 44, 52)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Rgb(240, 240, 240));
  for (size_t i = 0; i < lines.size(); ++i) {
    TextOutA(dc, kMargin, kMargin + static_cast<int>(i) * kLineHeight, lines[i].c_str(),
             static_cast<int>(lines[i].size()));
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    const SDL_Rect& r = buttons[i].rect;
    SelectPen(dc, Pen{i == static_cast<size_t>(selected) ? 2 : 1, Rgb(200, 200, 200)});
    SelectBrush(dc, Brush{BS_SOLID, Rgb(70, 76, 88), 0});
    Rectangle(dc, r.x, r.y, r.x + r.w, r.y + r.h);
    // Centring example: a 96-wide button with a 40-pixel label starts the text 28 pixels in.
    Size size = GetTextExtentPoint32A(dc, buttons[i].label, static_cast<int>(std::strlen(buttons[i].label)));
    TextOutA(dc, r.x + (r.w - size.cx) / 2, r.y + (r.h - size.cy) / 2, buttons[i].label,
             static_cast<int>(std::strlen(buttons[i].label)));
  }
}

}  // namespace

int ShowDrawnMessageBox(const char* text, const char* caption, bool question, const BoxOwner& owner) {
  LogFont lf{};
  lf.lfHeight = 16;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  std::snprintf(lf.lfFaceName, sizeof(lf.lfFaceName), "%s", kStandardGothicFace);
  Font* font = CreateFontIndirect(lf);
  // -1 is returned here before anything else exists, the same value a failed window gives.
  if (!font) return -1;

  std::vector<std::string> lines = Cp932Lines(text);
  // An empty probe surface gives a DC to measure text before the real surface's size is known.
  Surface probe{};
  Dc measure = GetDC(&probe);
  SelectFont(measure, font);
  // The width starts at 320, widens to the longest line plus both margins, and is capped at 1000.
  // A 500-pixel line gives 540.
  int width = 320;
  for (const std::string& line : lines) {
    width =
        std::max(width, GetTextExtentPoint32A(measure, line.c_str(), static_cast<int>(line.size())).cx + 2 * kMargin);
  }
  width = std::min(width, 1000);
  // Three margins (above the text, between text and buttons, below the buttons), the lines and one
  // button row. Two lines give 60 + 40 + 28 = 128, and the buttons' top is then 80.
  int height = kMargin * 3 + static_cast<int>(lines.size()) * kLineHeight + kButtonHeight;

  std::vector<Button> buttons;
  int top = height - kMargin - kButtonHeight;
  if (question) {
    // Two buttons 16 pixels apart, centred: at width 320, Yes starts at 56 and No at 168.
    buttons.push_back({{width / 2 - kButtonWidth - 8, top, kButtonWidth, kButtonHeight}, IDYES, "Yes (Y)"});
    buttons.push_back({{width / 2 + 8, top, kButtonWidth, kButtonHeight}, IDNO, "No (N)"});
  } else {
    buttons.push_back({{(width - kButtonWidth) / 2, top, kButtonWidth, kButtonHeight}, IDOK, "OK"});
  }
  // Escape, a close of the window, SDL_QUIT and an end signal all settle on this value.
  int cancel = question ? IDNO : IDOK;

  SDL_Window* window = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_ALWAYS_ON_TOP);
  // Each object is made only if the one before it exists, so the cleanup below can test each
  // pointer alone.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height)
               : nullptr;
  Surface* surface = CreateSurface(width, height);
  if (!texture || !surface) {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    DestroySurface(surface);
    DeleteFont(font);
    return -1;
  }
  if (owner.window) SDL_SetWindowModalFor(window, owner.window);
  // -1 means no request channel when the owner has no callback to answer requests.
  const int requests = owner.takeRequests ? owner.requests : -1;
  Uint32 id = SDL_GetWindowID(window);
  Dc dc = GetDC(surface);
  SelectFont(dc, font);

  int selected = 0, result = 0;
  bool redraw = true;
  // A result of 0 means the box is still open.
  while (result == 0) {
    if (redraw) {
      DrawBox(dc, lines, buttons, selected);
      // The texture's pitch is in bytes: two per RGB565 pixel.
      SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch * 2);
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
      redraw = false;
    }
    // A signal to end the program closes the box as its cancel would.
    if (EndSignalled()) {
      result = cancel;
      continue;
    }
    // Not SDL_WaitEventTimeout: its wake-up is sent to this window, which goes
    // as soon as the key that woke it is read (see event_wait.h).
    SDL_Event e;
    // The loop blocks only once the queue is empty, then loops back to poll again.
    if (!SDL_PollEvent(&e)) {
      // A second copy asking for the game: the box it must answer first comes up with it.
      if (WaitForEvent(window, -1, requests) == Woken::kRaiseRequest && owner.takeRequests(owner.user)) {
        SDL_RaiseWindow(window);
      }
      continue;
    }
    Uint32 eventWindow = 0;
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Ours whatever window SDL names: it may say the game's holds the
        // keyboard while the server gives it to us, or the other way round.
        if (owner.forward) owner.forward(e, owner.user);
        if (e.type == SDL_KEYDOWN) {
          const SDL_Keycode k = e.key.keysym.sym;
          // Enter and Space take the selected button; Y and N work only in a question box.
          if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE) result = buttons[selected].result;
          else if (k == SDLK_ESCAPE) result = cancel;
          else if (question && k == SDLK_y) result = IDYES;
          else if (question && k == SDLK_n) result = IDNO;
          else if (k == SDLK_LEFT || k == SDLK_RIGHT || k == SDLK_TAB) {
            // Left, Right and Tab all step the selection cyclically: with two buttons they toggle,
            // and with one it stays at 0.
            selected = (selected + 1) % static_cast<int>(buttons.size());
            redraw = true;
          }
        }
        continue;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (owner.forward) owner.forward(e, owner.user);
        // Only a left-button release inside this window picks a button; presses are forwarded but
        // do nothing here.
        if (e.button.windowID == id && e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
          SDL_Point p{e.button.x, e.button.y};
          for (const Button& b : buttons) {
            if (SDL_PointInRect(&p, &b.rect)) result = b.result;
          }
        }
        continue;
      case SDL_MOUSEMOTION:
        eventWindow = e.motion.windowID;
        break;
      case SDL_WINDOWEVENT:
        eventWindow = e.window.windowID;
        break;
      case SDL_QUIT:
        // The game's to end as well.
        if (owner.forward) owner.forward(e, owner.user);
        result = cancel;
        continue;
      default:
        break;
    }
    // Motion and window events of other windows, and every event type not named above, go to the
    // owner. Those types leave eventWindow at 0, which never equals a real window's ID.
    if (eventWindow != id) {
      if (owner.forward) owner.forward(e, owner.user);
      continue;
    }
    // Any event of its own window leads to a redraw, and a close request also cancels.
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) result = cancel;
      redraw = true;
    }
  }
  // Focus is handed back while the box window still exists, before it is destroyed.
  GiveFocusBack(window, owner.window);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  DestroySurface(surface);
  DeleteFont(font);
  return result;
}

}  // namespace plat::detail
