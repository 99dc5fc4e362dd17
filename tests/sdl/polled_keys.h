// The virtual keys the game reads, found in its sources (engine/, game/,
// player/, enemies/, stages/, flow/), so that a key it starts to read cannot
// go without a row in the key tests. What counts as reading a key, on a line
// with its comment cut off:
// - a name `VK_…` of platform/messages.h, anywhere (plat::VK_UP, a `using`);
// - a character literal of a letter or digit ('C', '7') on a line that names
//   a key (a word with "Key" in it: PollKey, LastKey, kContinueKey, …) or that
//   is a `case` label (the switches on the key pressed).
#pragma once
#include <map>
#include <string>
#include <vector>

struct PolledKey {
  int vk;
  std::string name;   // as written: "VK_UP", "'C'"
  std::string where;  // "file:line" of its first reading
};

// Each virtual-key name of platform/messages.h with its value.
std::map<std::string, int> VirtualKeyNames(const std::string& sourceRoot);
// The keys one line reads, by the rule above.
std::vector<PolledKey> KeysReadOn(const std::string& line, const std::map<std::string, int>& names);
// Every key the game's sources read, once each, with where it is first read.
std::vector<PolledKey> PolledKeys(const std::string& sourceRoot);
