// Key scripts of the headless driver: "FRAME down|up|tap KEY" a line, '#' comments.
#pragma once
#include <string>
#include <vector>

struct KeyEvent {
  long long frame;  // injected before this scene frame's pass
  int vk;
  bool down;
};

// Virtual key of a script key name, or 0.
int KeyByName(const std::string& name);
// Parses a whole script; a tap becomes a down at its frame and an up at the next.
// On a bad line returns false and says why in `error`.
bool ParseKeyScript(const std::string& text, std::vector<KeyEvent>& events, std::string& error);
