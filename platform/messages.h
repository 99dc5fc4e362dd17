// Window messages, virtual keys and the message queue, with the numeric values
// the engine tests (a key code is the same number the game compares against).
#pragma once
#include <cstdint>

namespace plat {

using WindowHandle = int;  // 0: none; the main window is 1
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;
using WindowProc = LResult (*)(WindowHandle, std::uint32_t, WParam, LParam);

struct Msg {
  WindowHandle window = 0;
  std::uint32_t message = 0;
  WParam wParam = 0;
  LParam lParam = 0;
};

constexpr std::uint32_t WM_NULL = 0x0000;
constexpr std::uint32_t WM_DESTROY = 0x0002;
constexpr std::uint32_t WM_MOVE = 0x0003;
constexpr std::uint32_t WM_CLOSE = 0x0010;
constexpr std::uint32_t WM_QUIT = 0x0012;
constexpr std::uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr std::uint32_t WM_SETCURSOR = 0x0020;
constexpr std::uint32_t WM_KEYDOWN = 0x0100;
constexpr std::uint32_t WM_KEYUP = 0x0101;
constexpr std::uint32_t WM_CHAR = 0x0102;
constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;
constexpr std::uint32_t WM_SYSKEYUP = 0x0105;
constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr std::uint32_t MM_MCINOTIFY = 0x03B9;

constexpr WParam SC_CLOSE = 0xF060;
constexpr WParam SC_SCREENSAVE = 0xF140;
constexpr WParam MCI_NOTIFY_SUCCESSFUL = 1;

// Virtual keys, a line each and nothing between them: the build counts the
// lines against kNamedKeys (platform/virtual_keys.h), which names each one.
// '0'..'9' and 'A'..'Z' are their ASCII codes.
constexpr int kFirstVirtualKeyLine = __LINE__ + 1;
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_PAUSE = 0x13;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_NUMPAD0 = 0x60;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_F6 = 0x75;
constexpr int VK_F7 = 0x76;
constexpr int VK_F8 = 0x77;
constexpr int VK_F9 = 0x78;
constexpr int VK_F10 = 0x79;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;
constexpr int kVirtualKeyCount = __LINE__ - kFirstVirtualKeyLine;

// Key-message lParam: bit 29 marks a key pressed with Alt held.
constexpr LParam KEY_ALT_DOWN_BIT = LParam(1) << 29;

// The window procedure of the main window receives every dispatched message.
// Creates the main window; returns 1, or 0 when no window could be made.
struct WindowDesc {
  const char* title = "";
  int clientWidth = 0;  // windowed client size
  int clientHeight = 0;
  bool fullScreen = false;  // desktop-sized, logical size fullWidth x fullHeight
  int fullWidth = 0;
  int fullHeight = 0;
  WindowProc proc = nullptr;
};
WindowHandle CreateMainWindow(const WindowDesc& desc);
// Sends WM_DESTROY to the procedure, then removes the window.
void DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);
void ShowWindow(WindowHandle window, bool show);
void RaiseWindow(WindowHandle window);

// The queue. PeekMessage pumps the back end's events first; false when empty.
bool PeekMessage(Msg& out);
// Blocks until a message waits (headless: returns at once).
void WaitMessage();
void PostMessage(WindowHandle window, std::uint32_t message, WParam w, LParam l);
void PostQuitMessage(int code);
LResult SendMessage(WindowHandle window, std::uint32_t message, WParam w, LParam l);
void TranslateMessage(const Msg& msg);
// Updates the key state for key and button messages, then calls the procedure.
LResult DispatchMessage(const Msg& msg);
LResult DefWindowProc(WindowHandle window, std::uint32_t message, WParam w, LParam l);

// Key state as of the last dispatched key message: bit 0x8000 (and 0x80) when down.
std::int16_t GetKeyState(int vk);

// Cursor, in screen coordinates.
void GetCursorPos(int& x, int& y);
// Returns the new display count (shown while >= 0), as the original call did.
int ShowCursor(bool show);
void HideCursorNow();  // SetCursor(no cursor)
struct Rect {
  int left, top, right, bottom;
};
void ClipCursor(const Rect* rect);  // nullptr releases
void SetCursorPos(int x, int y);

// Message boxes. Texts are UTF-8. Headless: one line on stderr, recorded, never blocks.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
int MessageBox(WindowHandle owner, const char* text, const char* caption, unsigned type);
void MessageBeep();

}  // namespace plat

namespace plat {
// The main loop calls this at the end of every idle pass. The SDL back end may
// sleep up to maxSleepMs or until an event arrives; with 0, the frame is due in
// dueUs microseconds and it naps until then. The headless back end moves its
// clock by one millisecond.
void EndIdlePass(int maxSleepMs, int dueUs = 0);
}  // namespace plat
