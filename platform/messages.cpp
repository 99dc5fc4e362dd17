// The message queue and the main window's dispatch, shared by both back ends.
#include "platform/messages.h"

#include <cstdio>
#include <deque>

#include "platform/backend.h"

namespace plat {
namespace {

struct WindowState {
  bool open = false;
  WindowProc proc = nullptr;
};

WindowState g_window;
std::deque<Msg> g_queue;
bool g_quitPosted = false;
int g_quitCode = 0;
std::uint8_t g_keyDown[256];
int g_cursorCount = 0;  // ShowCursor display count: visible while >= 0

void RecordKey(const Msg& msg) {
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      g_keyDown[msg.wParam & 0xFF] = 1;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      g_keyDown[msg.wParam & 0xFF] = 0;
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      g_keyDown[VK_LBUTTON] = 1;
      break;
    case WM_LBUTTONUP:
      g_keyDown[VK_LBUTTON] = 0;
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      g_keyDown[VK_RBUTTON] = 1;
      break;
    case WM_RBUTTONUP:
      g_keyDown[VK_RBUTTON] = 0;
      break;
    default:
      break;
  }
}

}  // namespace

namespace detail {

void Enqueue(const Msg& msg) { g_queue.push_back(msg); }

void EnqueueKey(int vk, bool down, bool altHeld) {
  bool sys = altHeld || vk == VK_F10 || vk == VK_MENU;
  Msg m;
  m.window = 1;
  m.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  m.wParam = static_cast<WParam>(vk);
  m.lParam = altHeld ? KEY_ALT_DOWN_BIT : 0;
  Enqueue(m);
}

void EnqueuePointerMove(int x, int y) {
  Msg m;
  m.window = 1;
  m.message = WM_SETCURSOR;
  Enqueue(m);
  m.message = WM_MOUSEMOVE;
  m.lParam = static_cast<LParam>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) | (x & 0xFFFF));
  Enqueue(m);
}

void ResetQueue() {
  g_window = WindowState{};
  g_queue.clear();
  g_quitPosted = false;
  g_quitCode = 0;
  for (auto& k : g_keyDown) k = 0;
  g_cursorCount = 0;
}

}  // namespace detail

WindowHandle CreateMainWindow(const WindowDesc& desc) {
  if (g_window.open) return 0;
  // The screen the window shows has a size: SDL would make a window of none a
  // pixel large, with no logical size to scale the screen to.
  const int width = desc.fullScreen ? desc.fullWidth : desc.clientWidth;
  const int height = desc.fullScreen ? desc.fullHeight : desc.clientHeight;
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "cannot open the window: a %s size of %d x %d\n", desc.fullScreen ? "full-screen" : "client",
                 width, height);
    return 0;
  }
  int x = 0, y = 0;
  if (!detail::Current().OpenWindow(desc, x, y)) return 0;
  g_window.open = true;
  g_window.proc = desc.proc;
  // Creation reports the client position, as the system does with WM_MOVE.
  SendMessage(1, WM_MOVE, 0, static_cast<LParam>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) | (x & 0xFFFF)));
  return 1;
}

void DestroyWindow(WindowHandle window) {
  if (window != 1 || !g_window.open) return;
  SendMessage(window, WM_DESTROY, 0, 0);
  g_window.open = false;
  detail::Current().CloseWindow();
}

bool IsWindow(WindowHandle window) { return window == 1 && g_window.open; }

void ShowWindow(WindowHandle window, bool show) {
  if (IsWindow(window)) detail::Current().ShowWindow(show);
}

void RaiseWindow(WindowHandle window) {
  if (IsWindow(window)) detail::Current().RaiseWindow();
}

bool PeekMessage(Msg& out) {
  detail::PollAudioNotifications();
  if (g_queue.empty()) detail::Current().PumpEvents();
  if (g_queue.empty()) {
    if (!g_quitPosted) return false;
    // WM_QUIT comes out only once the queue has drained, as on the original system.
    g_quitPosted = false;
    out = Msg{};
    out.message = WM_QUIT;
    out.wParam = static_cast<WParam>(g_quitCode);
    return true;
  }
  out = g_queue.front();
  g_queue.pop_front();
  return true;
}

void WaitMessage() {
  if (!g_queue.empty() || g_quitPosted) return;
  detail::Current().WaitEvents(-1);
}

void PostMessage(WindowHandle window, std::uint32_t message, WParam w, LParam l) {
  Msg m;
  m.window = window;
  m.message = message;
  m.wParam = w;
  m.lParam = l;
  detail::Enqueue(m);
}

void PostQuitMessage(int code) {
  g_quitPosted = true;
  g_quitCode = code;
}

LResult SendMessage(WindowHandle window, std::uint32_t message, WParam w, LParam l) {
  if (window != 1 || !g_window.open || !g_window.proc) return 0;
  return g_window.proc(window, message, w, l);
}

void TranslateMessage(const Msg&) {}

LResult DispatchMessage(const Msg& msg) {
  RecordKey(msg);
  if (msg.window != 1 || !g_window.open || !g_window.proc) return 0;
  return g_window.proc(msg.window, msg.message, msg.wParam, msg.lParam);
}

LResult DefWindowProc(WindowHandle window, std::uint32_t message, WParam w, LParam) {
  if (message == WM_CLOSE) {
    DestroyWindow(window);
  } else if (message == WM_SYSCOMMAND && (w & 0xFFF0) == SC_CLOSE) {
    PostMessage(window, WM_CLOSE, 0, 0);
  }
  return 0;
}

std::int16_t GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  return g_keyDown[vk] != 0 ? static_cast<std::int16_t>(0xFF80) : 0;
}

void GetCursorPos(int& x, int& y) { detail::Current().GetCursorPos(x, y); }

int ShowCursor(bool show) {
  g_cursorCount += show ? 1 : -1;
  detail::Current().SetCursorVisible(g_cursorCount >= 0);
  return g_cursorCount;
}

void HideCursorNow() { detail::Current().SetCursorVisible(false); }

void ClipCursor(const Rect* rect) { detail::Current().ClipCursor(rect); }

void SetCursorPos(int x, int y) { detail::Current().SetCursorPos(x, y); }

int MessageBox(WindowHandle, const char* text, const char* caption, unsigned type) {
  // Over the box, the box's own cursor, shown unless ShowCursor hid it: a
  // window that hides the pointer as it comes over it hides it there only.
  detail::Current().SetCursorVisible(g_cursorCount >= 0);
  return detail::Current().MessageBox(text ? text : "", caption ? caption : "", type);
}

void MessageBeep() {}

}  // namespace plat

namespace plat {
void EndIdlePass(int maxSleepMs, int dueUs) {
  // Messages waiting: straight on to the next pass.
  if (!g_queue.empty() || g_quitPosted) maxSleepMs = -1;
  detail::Current().IdlePass(maxSleepMs, dueUs);
}
}  // namespace plat
