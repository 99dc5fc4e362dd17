// The SDL back end: a real window, real input, real presentation.
#include <SDL.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/instance_lock.h"
#include "platform/pixel_expand.h"
#include "platform/sdl/end_signals.h"
#include "platform/sdl/event_wait.h"
#include "platform/sdl/held_input.h"
#include "platform/sdl/kept_driver.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_message_box.h"
#include "platform/sdl/sdl_start.h"
#include "platform/sdl/start_report.h"
#include "platform/sdl/x11_focus_errors.h"

namespace plat::detail {
namespace {

// SDL falls back to a video driver that shows nothing where there is no
// display; only a user who asked for it by SDL_VIDEODRIVER wants that.
bool UnseenVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
  std::string asked = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
  for (char& c : asked) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return asked.find(driver) == std::string::npos;
}

// What a user starting us from a terminal lacks, in their terms.
std::string MissingDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  std::string named;
  if (x11 && *x11) named += std::string("DISPLAY=") + x11;
  if (wayland && *wayland) named += (named.empty() ? "" : " and ") + std::string("WAYLAND_DISPLAY=") + wayland;
  return "cannot open " + named;
}

class SdlBackend final : public Backend {
 public:
  bool Start() override {
    ResetQueue();
    // The nap before a frame should end when asked, not up to 50 us later.
    prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL);
    // Message boxes draw our UTF-8 texts only under a UTF-8 character locale,
    // and SDL takes the locale from the environment when it shows one.
    const char* ctype = std::setlocale(LC_CTYPE, "");
    if (!ctype || !std::strstr(ctype, "UTF-8")) {
      setenv("LC_CTYPE", "C.UTF-8", 1);
      unsetenv("LC_ALL");
      std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Ours instead: SDL's turn a signal into SDL_QUIT, which a box would take as its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (StartSdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      std::fprintf(stderr, "%s: cannot start the display (%s): %s\n", program_invocation_short_name,
                   MissingDisplay().c_str(), SDL_GetError());
      return false;
    }
    if (UnseenVideoDriver()) {
      std::fprintf(stderr,
                   "%s: no display to show the game on: %s. Start it in a desktop session, "
                   "or name a video driver in SDL_VIDEODRIVER.\n",
                   program_invocation_short_name, MissingDisplay().c_str());
      SDL_Quit();
      return false;
    }
    SDL_StopTextInput();
    PassFailedFocusRequests();
    CatchEndSignals();
    return true;
  }

  void Stop() override {
    CloseWindow();
    audio_.Close();
    ResetAudio();
    lock_.Release();
    StopPassingFailedFocusRequests();
    SDL_Quit();
    ReleaseEndSignals();
  }

  bool OpenWindow(const WindowDesc& desc, int& x, int& y) override {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int w = desc.clientWidth, h = desc.clientHeight;
    int windowW = w, windowH = h;
    if (desc.fullScreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
      w = desc.fullWidth;
      h = desc.fullHeight;
      // Made as large as the desktop: where nothing honours the full-screen
      // request (an X server without a window manager) the window keeps the
      // size it was made with, and SDL would scale for a size it never got.
      SDL_DisplayMode desktop;
      if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        windowW = desktop.w;
        windowH = desktop.h;
      } else {
        windowW = w;
        windowH = h;
      }
    }
    const KeptDriver driver;
    window_ = SDL_CreateWindow(desc.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH, flags);
    if (!window_) {
      std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      return false;
    }
    driver.Keep();
    SDL_RenderSetLogicalSize(renderer_, w, h);
    MakeTexture(w, h);
    logicalW_ = w;
    logicalH_ = h;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    SDL_GetWindowPosition(window_, &x, &y);
    return true;
  }

  // A renderer that takes no 16-bit textures (OpenGL) would have SDL widen
  // every pixel through a table each frame, and a software GL reorder them
  // again: we widen them ourselves, in the order it keeps.
  void MakeTexture(int w, int h) {
    SDL_RendererInfo info{};
    bool takes565 = true, rgba = false, bgra = false;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
      takes565 = false;
      for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        takes565 = takes565 || info.texture_formats[i] == SDL_PIXELFORMAT_RGB565;
        rgba = rgba || info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888;
        bgra = bgra || info.texture_formats[i] == SDL_PIXELFORMAT_ARGB8888;
      }
    }
    widened_ = !takes565 && (rgba || bgra);
    wideOrder_ = rgba ? WideOrder::kRgba : WideOrder::kBgra;
    if (widened_) {
      Uint32 format = rgba ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
      texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
      if (texture_) return;
      widened_ = false;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, w, h);
  }

  void CloseWindow() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

  void ShowWindow(bool show) override {
    if (!window_) return;
    if (show) {
      SDL_ShowWindow(window_);
      SDL_RaiseWindow(window_);
    } else {
      SDL_HideWindow(window_);
    }
  }

  void RaiseWindow() override {
    if (!window_) return;
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
  }

  void PumpEvents() override {
    // A signal to end closes the window as its close box does.
    if (EndSignalled() && !closeAsked_) PostClose();
    // Pumped already while the frame came due.
    if (pumpedForFrame_) {
      pumpedForFrame_ = false;
      return;
    }
    // Between waits (a busy game may never wait): a second copy's raise
    // request can wait a tenth of a second; a system call on every pass of
    // the loop cannot.
    Uint64 now = SDL_GetTicks64();
    if (now - lastSignalCheckMs_ >= kSignalCheckMs) {
      lastSignalCheckMs_ = now;
      TakeRaiseRequests();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
  }

  void WaitEvents(int timeoutMs) override {
    // Not SDL_WaitEventTimeout (see event_wait.h): its wake-up targets this
    // window too, which goes when the close or Esc that woke it is read.
    if (WaitForEvent(window_, timeoutMs, lock_.RequestSocket()) == Woken::kRaiseRequest) TakeRaiseRequests();
  }

  void IdlePass(int maxSleepMs, int dueUs) override {
    if (maxSleepMs > 0) {
      WaitEvents(maxSleepMs);
    } else if (maxSleepMs == 0 && dueUs > 0) {
      // The last millisecond before a frame: one nap, not pass after pass
      // asking the display server for events. A nap can end a few hundred
      // microseconds late, and each late frame starts the next period late:
      // the nap stops short and the clock is watched to the moment. The
      // events are fetched before it, not on the frame's own time.
      using Clock = std::chrono::steady_clock;
      const Clock::time_point due = Clock::now() + std::chrono::microseconds(std::min(dueUs, kLongestNapUs));
      if (dueUs > kWatchedUs) std::this_thread::sleep_until(due - std::chrono::microseconds(kWatchedUs));
      PumpEvents();
      pumpedForFrame_ = true;
      while (Clock::now() < due) {
      }
    }
  }

  std::int64_t MicroTime() override {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void Sleep(std::uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  std::time_t CalendarTime() override { return std::time(nullptr); }

  int MessageBox(const char* text, const char* caption, unsigned type) override {
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    bool question = (type & 0xF) == MB_YESNO;
    // The program is ending: no box holds it up, and a question gets No.
    if (EndSignalled()) return question ? IDNO : IDOK;
    // The game's window takes no input while the box is up (see HeldInput).
    held_.SetBoxUp(true);
    int answer = ShowDrawnMessageBox(text, caption, question,
                                     {window_, ForwardToGame, lock_.RequestSocket(), TakeRaiseRequestsFor, this});
    held_.SetBoxUp(false);
    if (answer > 0) return answer;
    // No window for our own box: the system's plain one.
    Uint32 flags = (type & 0xF0) == MB_ICONEXCLAMATION ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    SDL_MessageBoxButtonData yesNo[2] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"},
    };
    SDL_MessageBoxButtonData ok[1] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"}};
    SDL_MessageBoxData data{flags, window_, caption, text, question ? 2 : 1, question ? yesNo : ok, nullptr};
    int pressed = question ? IDNO : IDOK;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) return question ? IDNO : IDOK;
    return pressed;
  }

  static void ForwardToGame(const SDL_Event& e, void* self) { static_cast<SdlBackend*>(self)->Translate(e); }
  static bool TakeRaiseRequestsFor(void* self) { return static_cast<SdlBackend*>(self)->TakeRaiseRequests(); }

  void GetCursorPos(int& x, int& y) override { SDL_GetGlobalMouseState(&x, &y); }
  void SetCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
  void ClipCursor(const Rect* rect) override {
    if (window_) SDL_SetWindowGrab(window_, rect ? SDL_TRUE : SDL_FALSE);
  }
  void SetCursorPos(int x, int y) override { SDL_WarpMouseGlobal(x, y); }

  void Present(const Surface& back, const PresentRect& src) override {
    if (!presented_) {
      presented_ = true;
      ReportStartUp();  // SHOOTER_STATS=1 only
    }
    // Once a frame: the frame's sound changes go to the audio thread.
    audio_.HandOver();
    if (!renderer_ || !texture_ || !back.pixels) return;
    int left = std::max(0, src.left), top = std::max(0, src.top);
    int right = std::min({back.width, src.right, left + logicalW_});
    int bottom = std::min({back.height, src.bottom, top + logicalH_});
    if (right > left && bottom > top) {
      SDL_Rect area{0, 0, right - left, bottom - top};
      const std::uint16_t* rows = back.pixels + static_cast<size_t>(top) * back.pitch + left;
      void* pixels = nullptr;
      int pitch = 0;
      if (!widened_) {
        SDL_UpdateTexture(texture_, &area, rows, back.pitch * 2);
      } else if (SDL_LockTexture(texture_, &area, &pixels, &pitch) == 0) {
        for (int r = 0; r < area.h; ++r) {
          ExpandRow565(reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(pixels) + static_cast<size_t>(r) * pitch),
                       rows + static_cast<size_t>(r) * back.pitch, area.w, wideOrder_);
        }
        SDL_UnlockTexture(texture_);
      }
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, texture_, &area, &area);
    }
    SDL_RenderPresent(renderer_);
  }

  void SetVsync(bool on) override {
    if (renderer_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
  }

  void WaitVerticalBlank() override {
    // SDL offers no separate vertical-blank wait; presenting with vsync does it.
  }

  bool OpenAudioDevice() override { return audio_.Open(); }
  void CloseAudioDevice() override { audio_.Close(); }
  void ChangeAudio(std::uint64_t serial, std::function<void()> change) override {
    audio_.Change(serial, std::move(change));
  }
  // The view is brought up to date when the changes are handed over.
  void SyncAudioView() override {}
  void PollAudio() override { audio_.Poll(); }
  void PrepareSynth() override { audio_.PrepareSynth(); }
  void WaitForSound(int buffer, std::int64_t lengthUs) override { audio_.WaitForSound(buffer, lengthUs); }
  void RecordMciCommand(const char*) override {}

  bool ReadJoystick(int stick, JoyState& state) override { return joysticks_.Read(stick, state); }
  void JoysticksChanged() override { joysticks_.Forget(); }

  bool AcquireInstanceLock(const char* name) override { return lock_.Acquire(name, EndSignalled); }
  void ReleaseInstanceLock() override { lock_.Release(); }

  std::string ProgramPath() override { return ExecutablePath(); }
  std::tm LocalTime(std::time_t t) override {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
  }
  // Our surfaces are RGB565 whatever the desktop shows.
  int DesktopDepth() override { return 16; }

 private:
  // True when a second copy asked for the game, which comes up.
  bool TakeRaiseRequests() {
    if (!lock_.TakeRaiseRequests()) return false;
    RaiseWindow();
    return true;
  }

  void PostMove() {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    Msg m;
    m.window = 1;
    m.message = WM_MOVE;
    m.lParam = static_cast<LParam>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) | (x & 0xFFFF));
    Enqueue(m);
  }

  static LParam MouseLParam(int x, int y) {
    return static_cast<LParam>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) | (x & 0xFFFF));
  }

  void PostMouse(std::uint32_t message, int x, int y) {
    Msg m;
    m.window = 1;
    m.message = message;
    m.lParam = MouseLParam(x, y);
    Enqueue(m);
  }

  void Translate(const SDL_Event& e) {
    if (!held_.ForGame(e)) return;
    switch (e.type) {
      case SDL_QUIT:
        // The close box already asked; a signal or session end asks here.
        if (!closeAsked_) PostClose();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            if (!closeAsked_) PostClose();
            break;
          case SDL_WINDOWEVENT_MOVED:
            PostMove();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            PostActivate(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            PostActivate(false);
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        int vk = VirtualKeyFromSdl(e.key.keysym);
        if (vk == 0) break;
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0 || (SDL_GetModState() & KMOD_ALT) != 0;
        EnqueueKey(vk, e.type == SDL_KEYDOWN, alt && vk != VK_MENU);
        break;
      }
      case SDL_MOUSEMOTION:
        // Entering the window comes as a move too.
        EnqueuePointerMove(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        bool twice = down && e.button.clicks == 2;
        if (e.button.button == SDL_BUTTON_LEFT) {
          PostMouse(down ? (twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP, e.button.x, e.button.y);
        } else if (e.button.button == SDL_BUTTON_RIGHT) {
          PostMouse(down ? (twice ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP, e.button.x, e.button.y);
        }
        break;
      }
      default:
        break;
    }
  }

  void PostClose() {
    closeAsked_ = true;
    Msg m;
    m.window = 1;
    m.message = WM_CLOSE;
    Enqueue(m);
  }

  void PostActivate(bool active) {
    Msg m;
    m.window = 1;
    m.message = WM_ACTIVATEAPP;
    m.wParam = active ? 1 : 0;
    Enqueue(m);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool widened_ = false;
  WideOrder wideOrder_ = WideOrder::kRgba;
  int logicalW_ = 0, logicalH_ = 0;
  bool closeAsked_ = false;
  bool presented_ = false;
  static constexpr int kSignalCheckMs = 100;
  static constexpr int kLongestNapUs = 2000;
  static constexpr int kWatchedUs = 300;
  bool pumpedForFrame_ = false;
  Uint64 lastSignalCheckMs_ = 0;
  SdlAudio audio_;
  SdlJoysticks joysticks_;
  InstanceLock lock_;
  HeldInput held_;
};

}  // namespace

Backend* MakeSdlBackend() { return new SdlBackend(); }

}  // namespace plat::detail
