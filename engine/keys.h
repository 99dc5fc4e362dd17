// The four-state key machine, the key-choice service and the input modes.
#pragma once

// Key states kept by callers, one per key.
constexpr int KEY_UP = 0;
constexpr int KEY_PRESSED = 1;
constexpr int KEY_RELEASED = 2;
constexpr int KEY_HELD = 3;

namespace engSystem {
void PollKey(int virtualKey, int* state);
// `codes` ends with 0; 1 and 2 stand for the left and right mouse buttons.
int WaitKeyChoice(const int* codes);
int ResetInput();
void BeginTextInput();
void EndTextInput();
void SetAltKeyMode(int mode);
void WatchKeyReleases(int virtualKey);
int KeyReleaseCount();
}  // namespace engSystem

extern int KeyChoicePhase;
extern int KeyChoiceCode;
