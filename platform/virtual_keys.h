// Every virtual key by name, for what must know them all: a key script names
// a key as its row does (playtest), and the SDL back end's tests give each
// key of the keyboard the SDL keys that press it.
#pragma once
#include <cstddef>
#include <iterator>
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
  const char* name;  // the first key's; the next keys' count on in its last character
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

namespace detail {

// Rows in rising order of code, no run reaching into the next, and each run
// counting in its name no further than its digits or letters go.
constexpr bool RunsRiseApart(const KeyRun* runs, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const KeyRun& run = runs[i];
    std::size_t length = 0;
    while (run.name[length] != '\0') ++length;
    if (run.count < 1 || length == 0) return false;
    const char last = run.name[length - 1];
    const int room = last == '0' ? 10 : last == 'A' ? 26 : 1;
    if (run.count > room) return false;
    if (i > 0 && runs[i - 1].first + runs[i - 1].count > run.first) return false;
  }
  return true;
}

// No key of one table has a code of the other's.
constexpr bool TablesApart() {
  for (const KeyRun& a : kNamedKeys) {
    for (const KeyRun& b : kCharacterKeys) {
      if (a.first < b.first + b.count && b.first < a.first + a.count) return false;
    }
  }
  return true;
}

}  // namespace detail

static_assert(std::size(kNamedKeys) == kVirtualKeyCount,
              "each virtual key of messages.h needs its row in kNamedKeys, and only they have one");
static_assert(detail::RunsRiseApart(kNamedKeys, std::size(kNamedKeys)),
              "kNamedKeys follows messages.h's order, each key its own code");
static_assert(detail::RunsRiseApart(kCharacterKeys, std::size(kCharacterKeys)),
              "kCharacterKeys rises, each key its own code");
static_assert(detail::TablesApart(), "a character's code is no named key's");

// The name of the key at `place` in a run (0: its first).
inline std::string KeyNameInRun(const KeyRun& run, int place) {
  std::string name = run.name;
  name.back() = static_cast<char>(name.back() + place);
  return name;
}

struct VirtualKey {
  int vk;
  std::string name;
  KeySource source;
};

// Every key of both tables, a run's keys one by one.
inline std::vector<VirtualKey> EveryVirtualKey() {
  std::vector<VirtualKey> keys;
  auto add = [&keys](const KeyRun& run) {
    for (int i = 0; i < run.count; ++i) keys.push_back({run.first + i, KeyNameInRun(run, i), run.source});
  };
  for (const KeyRun& run : kNamedKeys) add(run);
  for (const KeyRun& run : kCharacterKeys) add(run);
  return keys;
}

}  // namespace plat
