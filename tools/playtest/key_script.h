// Key scripts of the headless driver: "FRAME down|up|tap KEY" a line, '#' comments.
#pragma once
#include <string>
#include <vector>

struct KeyEvent {
  long long frame;  // injected before this scene frame's pass
  int vk;
  bool down;
};

// The last frame a script may name (some 190 days of play); a tap's up lands one after it.
constexpr long long kMaxScriptFrame = 1000000000;

// Far beyond any script written by hand or by a test.
constexpr long long kMaxScriptBytes = 1024 * 1024;

// Reads a script whole before the run, from a regular file or a pipe
// (`--keys <(...)`, read until its writer closes it) of at most
// kMaxScriptBytes, or /dev/null as an empty one; false, saying why in
// `error`, for anything else, and for a pipe nothing was written to (a named
// pipe with no writer ends at once).
bool ReadKeyScript(const char* path, std::string& text, std::string& error);
// Virtual key of a script key name, or 0.
int KeyByName(const std::string& name);
// The names KeyByName takes, in one line, a run of them as its first and
// last: "Backspace Tab ... Num0..Num9 F1 ...".
std::string ScriptKeyNames();
// Parses a whole script, after a UTF-8 byte-order mark if it begins with one;
// a tap becomes a down at its frame and an up at the next. Appends to
// `events`, which end sorted by frame, a frame's events in the order given.
// On a bad line returns false and says why in `error`, naming the word refused.
bool ParseKeyScript(const std::string& text, std::vector<KeyEvent>& events, std::string& error);
