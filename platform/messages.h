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

// Virtual keys: the rows of platform/virtual_key_list.h, which names each
// one; a key is added there. '0'..'9' and 'A'..'Z' are their ASCII codes.
#define VIRTUAL_KEY(constant, code, name, count, source) constexpr int constant = code;
#include "platform/virtual_key_list.h"
#undef VIRTUAL_KEY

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
