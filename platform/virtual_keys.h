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

// The virtual keys of messages.h, from the same rows.
inline constexpr KeyRun kNamedKeys[] = {
#define VIRTUAL_KEY(constant, code, name, count, source) {constant, name, count, KeySource::source},
#include "platform/virtual_key_list.h"
#undef VIRTUAL_KEY
};

// The digits and letters, whose codes are their own characters.
inline constexpr KeyRun kCharacterKeys[] = {
    {'0', "0", 10},
    {'A', "A", 26},
};

// The name of the key at `place` in a run (0: its first); "" for a place
// outside the run, which no key has.
std::string KeyNameInRun(const KeyRun& run, int place);

struct VirtualKey {
  int vk;
  std::string name;
  KeySource source;
};

// Every key of both tables, a run's keys one by one.
std::vector<VirtualKey> EveryVirtualKey();

}  // namespace plat
