/*
 * Turns window messages into the game's shared input and window state. A key press goes to TextKey
 * in text-input mode and to HandleCommandKey otherwise. A key release clears whichever key
 * variable still holds that key. Mouse messages set the position and button flags. Window moves,
 * activation and right double-clicks keep cursor clipping up to date. Close leads to shutdown and
 * window destruction, and destroy posts WM_QUIT. A message that breaks out of the switch falls
 * through to DefWindowProc, while one that returns early skips it.
 */
#include "flow/window_proc.h"

#include "engine/cursor.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/midi.h"
#include "engine/midi_notify.h"
#include "engine/screen.h"
#include "engine/shutdown.h"
#include "game/flow_state.h"

using plat::LParam;
using plat::LResult;
using plat::MCI_NOTIFY_SUCCESSFUL;
using plat::MM_MCINOTIFY;
using plat::SC_SCREENSAVE;
using plat::VK_ESCAPE;
using plat::VK_MENU;
using plat::WM_ACTIVATEAPP;
using plat::WM_CLOSE;
using plat::WM_DESTROY;
using plat::WM_KEYDOWN;
using plat::WM_KEYUP;
using plat::WM_LBUTTONDBLCLK;
using plat::WM_LBUTTONDOWN;
using plat::WM_LBUTTONUP;
using plat::WM_MOUSEMOVE;
using plat::WM_MOVE;
using plat::WM_RBUTTONDBLCLK;
using plat::WM_RBUTTONDOWN;
using plat::WM_RBUTTONUP;
using plat::WM_SETCURSOR;
using plat::WM_SYSCOMMAND;
using plat::WM_SYSKEYDOWN;
using plat::WParam;

namespace {

// Reads the 16 bits at `shift` as a signed value. For example, 0xFFF6 (65526) becomes -10, so a
// window above or left of the screen origin gets a negative coordinate.
int SignedWord(LParam value, int shift) {
  int v = static_cast<int>((static_cast<std::uint32_t>(value) >> shift) & 0xFFFF);
  return v > 32768 ? v - 65536 : v;
}

// Mouse coordinates are taken as they are, from 0 to 65535.
int UnsignedWord(LParam value, int shift) {
  return static_cast<int>((static_cast<std::uint32_t>(value) >> shift) & 0xFFFF);
}

void KeyDown(WParam key) {
  if (TextInputMode) {
    TextKey = static_cast<int>(key);
  } else {
    HandleCommandKey(static_cast<int>(key));
  }
}

}  // namespace

// While the scroll window is shown, the key goes only to ScrollKey, and LastKey and ChoiceKey keep
// their values. Esc, S and T act in both cases.
void HandleCommandKey(int key) {
  if (!ScrollWindowShown) {
    LastKey = key;
    ChoiceKey = key;
  } else {
    ScrollKey = key;
  }
  switch (key) {
    case VK_ESCAPE:
      engSystem::Shutdown();
      break;
    case 'S':
      // S is ignored while the continue prompt is up; otherwise it flips Paused between 0 and 1.
      if (!ContinuePromptUp) Paused = Paused ? 0 : 1;
      break;
    case 'T':
      engSound::StopMidi();
      SetTitleFirstFrameValues();
      SceneNumber = 1;
      // Setting PreviousScene to 0 leaves it different from the new SceneNumber 1.
      PreviousScene = 0;
      break;
    default:
      break;
  }
}

LResult MainWindowProc(plat::WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_MOVE:
      WindowOriginX = SignedWord(lParam, 0);
      WindowOriginY = SignedWord(lParam, 16);
      WindowScreenRect = {WindowOriginX, WindowOriginY, WindowOriginX + ScreenWidth, WindowOriginY + ScreenHeight};
      if (CursorClipWanted) engSystem::ClipCursorToClient();
      break;
    case WM_CLOSE:
      // CloseState 0 becomes 1. Shutdown runs only while CloseState is below 2, so a close that
      // arrives at 2 or above only destroys the window.
      if (CloseState == 0) CloseState = 1;
      if (CloseState < 2) engSystem::Shutdown();
      plat::DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      // WM_QUIT is what ends the main loop.
      plat::PostQuitMessage(0);
      return 0;
    case WM_ACTIVATEAPP:
      // A wParam of 0 means the program is losing activation: the cursor is shown once and
      // unclipped. On activation, the frame clock is reset and the clip is restored.
      if (wParam == 0) {
        engSystem::SetActive(0);
        if (CursorShown == 0) {
          plat::ShowCursor(true);
          CursorShown = 1;
        }
        if (CursorClipWanted) engSystem::UnclipCursor();
      } else {
        engSystem::SetActive(1);
        engSystem::ResetFrameClock();
        if (CursorClipWanted) engSystem::ClipCursorToClient();
        engSystem::ActivateHook(1);
      }
      return 0;
    case WM_SETCURSOR:
      // Returning 1 keeps DefWindowProc from setting a cursor in full screen while no message box
      // is up.
      if (FullScreen && MessageBoxUp == 0) {
        plat::HideCursorNow();
        return 1;
      }
      break;
    case WM_KEYDOWN:
      KeyDown(wParam);
      break;
    case WM_SYSKEYDOWN:
      // AltKeyMode 0 swallows every system key, and 2 swallows only Alt itself. A swallowed key
      // also skips DefWindowProc.
      if (AltKeyMode == 0) return 0;
      if (AltKeyMode == 2 && wParam == static_cast<WParam>(VK_MENU)) return 0;
      KeyDown(wParam);
      break;
    case WM_KEYUP:
      // Each variable is cleared only if it still holds the released key, so releasing an older
      // key does not wipe a newer press.
      if (LastKey == static_cast<int>(wParam)) LastKey = 0;
      if (ScrollKey == static_cast<int>(wParam)) ScrollKey = 0;
      if (TextKey == static_cast<int>(wParam)) TextKey = 0;
      if (static_cast<int>(wParam) == WatchedKey) WatchedKeyReleases++;
      break;
    case WM_SYSCOMMAND:
      // The low four bits of the command are masked off before comparing. Returning 0 stops the
      // screen saver from starting.
      if ((wParam & 0xFFF0) == SC_SCREENSAVE) return 0;
      break;
    case WM_MOUSEMOVE:
      MouseX = UnsignedWord(lParam, 0);
      MouseY = UnsignedWord(lParam, 16);
      break;
    case WM_LBUTTONDOWN:
      // Presses are ignored during text input, but releases always clear the down flag.
      // MouseButtonHeld is cleared only by the release of the button that set it.
      if (!TextInputMode) {
        MouseLeftDown = 1;
        MouseButtonHeld = 1;
        MouseButtonPressed = 1;
      }
      break;
    case WM_LBUTTONUP:
      MouseLeftDown = 0;
      if (MouseButtonHeld == 1) MouseButtonHeld = 0;
      break;
    case WM_LBUTTONDBLCLK:
      if (!TextInputMode) MouseLeftDoubleClick = 1;
      return 0;
    case WM_RBUTTONDOWN:
      if (!TextInputMode) {
        MouseRightDown = 1;
        MouseButtonHeld = 2;
        MouseButtonPressed = 2;
      }
      break;
    case WM_RBUTTONUP:
      MouseRightDown = 0;
      if (MouseButtonHeld == 2) MouseButtonHeld = 0;
      break;
    case WM_RBUTTONDBLCLK:
      // When clipping is wanted, a right double-click toggles between clipped and free.
      if (CursorClipWanted) {
        if (engSystem::IsCursorClipped()) engSystem::UnclipCursor();
        else engSystem::ClipCursorToClient();
      }
      return 0;
    case MM_MCINOTIFY:
      // Only successful notifications reach the MIDI handler; others go straight to DefWindowProc.
      if (wParam == MCI_NOTIFY_SUCCESSFUL) HandleMidiNotify();
      break;
    default:
      break;
  }
  return plat::DefWindowProc(window, message, wParam, lParam);
}
