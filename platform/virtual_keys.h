// Every virtual key by name, for what must know them all: a key script names
// a key as its row does (playtest), and the SDL back end's tests give each
// key of the keyboard the SDL keys that press it.
#pragma once
#include <string>
#include <vector>

#include "platform/messages.h"

namespace plat {

// The mouse's buttons have virtual keys (GetKeyState reads them), but no key
// of the keyboard gives them: their messages are the mouse's own.
enum class KeySource { kKeyboard, kMouse };

// Keys whose codes and names count up together: "Num0" at VK_NUMPAD0 for ten
// keys is Num0..Num9 at VK_NUMPAD0..VK_NUMPAD0 + 9.
struct KeyRun {
  int first;         // the first key's code
  const char* name;  // the first key's; each next key's counts on in the last character
  int count = 1;
  KeySource source = KeySource::kKeyboard;
};

// The virtual keys of messages.h, a row each in its order.
inline constexpr KeyRun kNamedKeys[] = {
    {VK_LBUTTON, "LeftButton", 1, KeySource::kMouse},
    {VK_RBUTTON, "RightButton", 1, KeySource::kMouse},
    {VK_BACK, "Backspace"},
    {VK_TAB, "Tab"},
    {VK_RETURN, "Enter"},
    {VK_SHIFT, "Shift"},
    {VK_CONTROL, "Ctrl"},
    {VK_MENU, "Alt"},
    {VK_PAUSE, "Pause"},
    {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"},
    {VK_PRIOR, "PageUp"},
    {VK_NEXT, "PageDown"},
    {VK_END, "End"},
    {VK_HOME, "Home"},
    {VK_LEFT, "Left"},
    {VK_UP, "Up"},
    {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},
    {VK_INSERT, "Insert"},
    {VK_DELETE, "Delete"},
    {VK_NUMPAD0, "Num0", 10},  // the keypad's digits
    {VK_F1, "F1"},
    {VK_F2, "F2"},
    {VK_F3, "F3"},
    {VK_F4, "F4"},
    {VK_F5, "F5"},
    {VK_F6, "F6"},
    {VK_F7, "F7"},
    {VK_F8, "F8"},
    {VK_F9, "F9"},
    {VK_F10, "F10"},
    {VK_F11, "F11"},
    {VK_F12, "F12"},
};

// The digits and letters, whose codes are their own characters.
inline constexpr KeyRun kCharacterKeys[] = {
    {'0', "0", 10},
    {'A', "A", 26},
};

// The name of the key at `place` in a run (0: its first).
std::string KeyNameInRun(const KeyRun& run, int place);

struct VirtualKey {
  int vk;
  std::string name;
  KeySource source;
};

// Every key of both tables, a run's keys one by one.
std::vector<VirtualKey> EveryVirtualKey();

}  // namespace plat
