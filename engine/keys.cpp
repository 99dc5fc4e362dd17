/*
 * Turns raw key reads into the four-state machine of keys.h, waits for a chosen key or mouse
 * button across frames, and switches the input modes. PollKey is called per key with the state the
 * caller keeps. WaitKeyChoice keeps its progress in KeyChoicePhase and KeyChoiceCode between
 * calls, so it is called every frame until it returns a code other than 0. ResetInput idles wait
 * slots 1 to 11, ends text input and clears the Alt-key mode.
 */
#include "engine/keys.h"

#include "engine/cursor.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/state.h"
#include "platform/messages.h"

GAME_STATE int KeyChoicePhase = 0;
GAME_STATE int KeyChoiceCode = 0;

namespace engSystem {

void PollKey(int virtualKey, int* state) {
  // Bit 0x80 of the platform key state marks the key as down.
  bool down = (plat::GetKeyState(virtualKey) & 0x80) != 0;
  if (down) {
    *state = (*state == KEY_UP) ? KEY_PRESSED : KEY_HELD;
  } else {
    *state = (*state == KEY_PRESSED || *state == KEY_HELD) ? KEY_RELEASED : KEY_UP;
  }
  // While a transition runs, a scroll window is shown or text is typed, the key reads as up, so a
  // key still held afterwards comes back as PRESSED rather than HELD.
  if (TransitionState.counter != 0 || ScrollWindowShown || TextInputMode) *state = KEY_UP;
}

int WaitKeyChoice(const int* codes) {
  // Phase 1 starts only once no key and no mouse button is held, so a press that was already down
  // when the wait began cannot be chosen.
  if (KeyChoicePhase == 0 && LastKey == 0 && MouseButtonHeld == 0) KeyChoicePhase = 1;
  if (KeyChoicePhase == 1) {
    for (const int* c = codes; *c != 0; ++c) {
      if (*c == ChoiceKey || *c == MouseButtonPressed) {
        KeyChoiceCode = *c;
        KeyChoicePhase = 2;
        break;
      }
    }
  }
  // Phase 2 waits for the release: a change of the pressed code drops the phase to 0, and the code
  // is returned once that key or button is let go, with ChoiceKey and MouseButtonPressed cleared
  // so the same press is not taken twice.
  if (KeyChoicePhase == 2) {
    bool button = KeyChoiceCode == 1 || KeyChoiceCode == 2;
    if (button ? (MouseButtonPressed != KeyChoiceCode) : (ChoiceKey != KeyChoiceCode)) KeyChoicePhase = 0;
    bool released = button ? (MouseButtonHeld == 0) : (LastKey == 0);
    if (released) {
      KeyChoicePhase = 0;
      ChoiceKey = 0;
      MouseButtonPressed = 0;
      return KeyChoiceCode;
    }
  }
  return 0;
}

int ResetInput() {
  for (int slot = 1; slot <= 11; ++slot) {
    WaitSlots[slot] = kWaitIdle;
    WaitSlotArmed[slot] = 0;
  }
  EndTextInput();
  SetAltKeyMode(0);
  if (FullScreen) ClipCursorToClient();
  return 1;
}

void BeginTextInput() { TextInputMode = 1; }

void EndTextInput() {
  TextInputMode = 0;
  LastKey = 0;
}

void SetAltKeyMode(int mode) { AltKeyMode = mode; }

void WatchKeyReleases(int virtualKey) {
  WatchedKey = virtualKey;
  WatchedKeyReleases = 0;
}

int KeyReleaseCount() { return WatchedKeyReleases; }

}  // namespace engSystem
