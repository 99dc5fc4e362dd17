// playtest's command line: what a run is asked, and the one table of options
// that the parser and --help both read, so a range is written once.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tools/playtest/key_script.h"

struct PlaytestOptions {
  long long frames = -1;                // stop after this many scene frames; -1: after kRunBoundFrames
  int untilScene = -1;                  // or when the scene number changes to this
  std::vector<KeyEvent> keys;           // every --keys script's events, merged by frame
  std::vector<std::string> keyScripts;  // their paths, which no output may name
  std::string tracePath;
  long long traceEvery = 1;                              // a row every this many frames, and the last frame's
  std::vector<std::pair<long long, std::string>> shots;  // frame, file
  std::string assetsDir;                                 // empty: the program's folder
  long long seed = 1;
  bool timing = false;
  int startScene = -1;  // --start: the stage's scene number
  int startSpare = -1;  // or the spare stage's index
  // The play mode held from every new game on; -1 leaves the game's own.
  int playLevel = -1;
  int difficulty = -1;
  int extraAttacks = -1;
  // For tests: the ship type held from every new game on (-1: the game's own),
  // and the lock-on the game never opens, opened with its lock area kept in
  // front of the ship after every frame.
  int shipType = -1;
  bool lockOn = false;
  bool help = false;             // --help: print the usage, run nothing
  bool summaryToStderr = false;  // an output is standard output: the summary lines go to stderr
};

// Parses the command line; false with a message in `error` for a bad argument or file.
bool ParsePlaytestArgs(int argc, char** argv, PlaytestOptions& options, std::string& error);

// The whole numbers an option takes; empty (high below low) for one that
// takes no number.
struct NumberRange {
  long long low = 0;
  long long high = -1;
  bool IsEmpty() const { return high < low; }
};

// "1 to 3", or "1 or 2" for two numbers: as --help and the errors say a range.
std::string RangeText(const NumberRange& range);

// An option given twice is refused unless its row says it may be repeated.
enum class Repeat { kOnce, kRepeatable };

// Takes an option's value (`number` when the row has a range); false with a message.
using TakeOption = bool (*)(const char* value, long long number, PlaytestOptions& options, std::string& error);

struct OptionRow {
  const char* name = nullptr;   // "--level"
  const char* value = nullptr;  // the value as --help names it ("N", "FILE"); null for a switch
  const char* help = nullptr;
  TakeOption take = nullptr;
  const char* alias = nullptr;         // "-h"
  NumberRange range;                   // a number's, checked before `take`
  std::string (*choices)() = nullptr;  // the values a named choice takes, as a list ("1, 2, 3")
  Repeat repeat = Repeat::kOnce;
  const char* onlyWith = nullptr;  // another option without which this one means nothing

  constexpr OptionRow Numbers(long long low, long long high) const {
    OptionRow row = *this;
    row.range = {low, high};
    return row;
  }
  constexpr OptionRow Choices(std::string (*list)()) const {
    OptionRow row = *this;
    row.choices = list;
    return row;
  }
  constexpr OptionRow Repeatable() const {
    OptionRow row = *this;
    row.repeat = Repeat::kRepeatable;
    return row;
  }
  constexpr OptionRow OnlyWith(const char* other) const {
    OptionRow row = *this;
    row.onlyWith = other;
    return row;
  }
  constexpr OptionRow Alias(const char* other) const {
    OptionRow row = *this;
    row.alias = other;
    return row;
  }
};

// An option that takes a value, and a switch, which takes none.
constexpr OptionRow Option(const char* name, const char* value, const char* help, TakeOption take) {
  OptionRow row;
  row.name = name;
  row.value = value;
  row.help = help;
  row.take = take;
  return row;
}
constexpr OptionRow Switch(const char* name, const char* help, TakeOption take) {
  return Option(name, nullptr, help, take);
}

extern const OptionRow kOptionRows[];
extern const std::size_t kOptionRowCount;
