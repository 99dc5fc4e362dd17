/*
 * Parses the playtest tool's command line into PlaytestOptions. Each option is one OptionRow in
 * kOptionRows, holding its name, value label, help, numeric range or choice list and a take
 * function that stores the value. ParsePlaytestArgs finds each argument's row, reads its value,
 * refuses repeats of non-repeatable rows, checks numeric ranges and calls take. Once all arguments
 * are in, it checks OnlyWith pairings, requires a stopping condition, checks the asset folder and
 * the input and output files, and sets where the summary goes.
 */
#include "tools/playtest/command_line.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>

#include "flow/scene_table.h"
#include "tools/playtest/asset_folder.h"
#include "tools/playtest/entered_scenes.h"
#include "tools/playtest/output_files.h"
#include "tools/playtest/said.h"

namespace {

// Accepts only a base-10 number that fills the whole text: "12" passes, while "12x", "" and a
// value past long long's range fail.
bool ParseWhole(const char* text, long long& value) {
  if (!text || !*text) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text, &end, 10);
  return errno == 0 && end && *end == 0;
}

// "2, 3, 5, 6, 8, spareA, spareB, spareC": where --start may begin.
std::string StageNames() {
  std::string names;
  // Lists only the scenes flagged as stages, then every spare stage name.
  for (int scene = 0; scene < kSceneCount; ++scene) {
    if (SceneTable[scene].stage) names += std::to_string(scene) + ", ";
  }
  for (const SpareStageEntry& spare : kSpareStages) names += std::string(spare.name) + ", ";
  // Drops the trailing ", "; on an empty string the substr call returns it unchanged.
  return names.substr(0, names.size() - 2);
}

bool TakeStart(const char* value, long long, PlaytestOptions& o, std::string& error) {
  const std::string where = value, echoed = Echoed(where);
  // Spare names are tried before the number, so a spare that exists in name but has no stage yet
  // gets its own message rather than the generic one.
  for (int i = 0; i < kSpareStageCount; ++i) {
    if (where != kSpareStages[i].name) continue;
    if (!kSpareStages[i].stage) {
      error = "--start " + echoed + ": that spare stage does not exist yet";
      return false;
    }
    o.startSpare = i;
    return true;
  }
  long long n = 0;
  // The range checks come before SceneTable[n], so the table is never indexed out of bounds.
  if (!ParseWhole(value, n) || n < 0 || n >= kSceneCount || !SceneTable[n].stage) {
    error = "--start " + echoed + ": no stage that exists yet; give one of " + StageNames();
    return false;
  }
  o.startScene = static_cast<int>(n);
  return true;
}

// Waiting for a scene play never enters is a mistake, however long the run.
bool TakeUntilScene(const char* value, long long, PlaytestOptions& o, std::string& error) {
  long long n = 0;
  // The range is checked before PlayEnters sees the number.
  if (!ParseWhole(value, n) || n < 0 || n >= kSceneCount || !PlayEnters(static_cast<int>(n))) {
    error = "--until-scene " + Echoed(value) + ": play never enters that scene; give one of " + EnteredSceneNames();
    return false;
  }
  o.untilScene = static_cast<int>(n);
  return true;
}

bool TakeKeys(const char* value, long long, PlaytestOptions& o, std::string& error) {
  std::string text, why;
  // The whole script is read and merged into o.keys during parsing; its path is kept for the file
  // checks at the end.
  if (!ReadKeyScript(value, text, error)) return false;
  if (!ParseKeyScript(text, o.keys, why)) {
    error = EchoedPath(value) + ": " + why;
    return false;
  }
  o.keyScripts.emplace_back(value);
  return true;
}

bool TakeShot(const char* value, long long, PlaytestOptions& o, std::string& error) {
  const std::string v = value;
  const size_t colon = v.find(':');
  long long n = 0;
  // FRAME must be a whole number in range and FILE non-empty: "30:a.bmp" passes, "30:" and "a.bmp"
  // fail.
  if (colon == std::string::npos || !ParseWhole(v.substr(0, colon).c_str(), n) || n < 1 || n > kMaxScriptFrame ||
      colon + 1 >= v.size()) {
    error = "--shot needs FRAME:FILE with FRAME from 1 to " + std::to_string(kMaxScriptFrame);
    return false;
  }
  o.shots.emplace_back(n, v.substr(colon + 1));
  return true;
}

bool TakeAssets(const char* value, long long, PlaytestOptions& o, std::string& error) {
  struct stat st {};
  // The folder must exist when parsed; whether it holds the game's files is checked after every
  // option is in.
  if (stat(value, &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = "--assets " + EchoedPath(value) + ": no such folder";
    return false;
  }
  o.assetsDir = value;
  return true;
}

// A number option's row: where its checked number goes.
template <typename Field, Field PlaytestOptions::*field>
bool TakeNumber(const char*, long long n, PlaytestOptions& o, std::string&) {
  // n has already passed the row's range in ParsePlaytestArgs, so for the ranges in the table the
  // cast keeps its value.
  o.*field = static_cast<Field>(n);
  return true;
}

// A switch's row.
template <bool PlaytestOptions::*field>
bool TakeSwitch(const char*, long long, PlaytestOptions& o, std::string&) {
  o.*field = true;
  return true;
}

bool TakeTrace(const char* value, long long, PlaytestOptions& o, std::string&) {
  o.tracePath = value;
  return true;
}

}  // namespace

// An option is one more row; its range and its help are written here only.
const OptionRow kOptionRows[] = {
    Option("--frames", "N", "stop after N scene frames", TakeNumber<long long, &PlaytestOptions::frames>)
        .Numbers(1, kMaxScriptFrame),
    Option("--until-scene", "S", "stop on the frame the scene becomes S, one play enters", TakeUntilScene)
        .Choices(EnteredSceneNames),
    Option("--keys", "FILE",
           "key script (below): a file, a pipe or /dev/null, read whole before the run;\n"
           "several are merged by frame, a frame's events in the order given",
           TakeKeys)
        .Repeatable(),
    Option("--trace", "FILE", "a tab-separated row for each scene frame", TakeTrace),
    Option("--trace-every", "N", "a trace row every N frames and the last frame's",
           TakeNumber<long long, &PlaytestOptions::traceEvery>)
        .Numbers(1, 1000000)
        .OnlyWith("--trace"),
    Option("--shot", "FRAME:FILE", "the frame presented at FRAME as a 24-bit BMP", TakeShot).Repeatable(),
    Option("--assets", "DIR", "the folder holding IMAGE/, SOUND/, MIDI/ (default: the program's own)", TakeAssets),
    // The game seeds from the clock's 32 bits.
    Option("--seed", "N", "the calendar time the game seeds from, by default 1",
           TakeNumber<long long, &PlaytestOptions::seed>)
        .Numbers(0, 0xFFFFFFFFLL),
    Option("--start", "WHERE", "begin a new game at a stage", TakeStart).Choices(StageNames),
    Option("--level", "N", "the play level from every new game on", TakeNumber<int, &PlaytestOptions::playLevel>)
        .Numbers(1, 3),
    Option("--difficulty", "N", "the difficulty from every new game on", TakeNumber<int, &PlaytestOptions::difficulty>)
        .Numbers(1, 2),
    Option("--extra", "N", "extra attacks from every new game on", TakeNumber<int, &PlaytestOptions::extraAttacks>)
        .Numbers(0, 1),
    Switch("--timing", "print the CPU time a scene frame took (mean, p99, max)", TakeSwitch<&PlaytestOptions::timing>),
    Option("--ship", "N", "tests only: the ship type from every new game on",
           TakeNumber<int, &PlaytestOptions::shipType>)
        .Numbers(1, 2),
    Switch("--lock-on", "tests only: turns the game's unused lock-on on, its lock area kept in front of the ship",
           TakeSwitch<&PlaytestOptions::lockOn>),
    Switch("--help", "print this and exit", TakeSwitch<&PlaytestOptions::help>).Alias("-h"),
};
const std::size_t kOptionRowCount = std::size(kOptionRows);

std::string RangeText(const NumberRange& range) {
  // Two adjacent values read as alternatives: {0, 1} gives "0 or 1", {1, 3} gives "1 to 3".
  return std::to_string(range.low) + (range.high == range.low + 1 ? " or " : " to ") + std::to_string(range.high);
}

namespace {

const OptionRow* FindOption(const std::string& name) {
  for (const OptionRow& row : kOptionRows) {
    // An alias finds the same row as its name, so "-h" and "--help" count as one option.
    if (name == row.name || (row.alias && name == row.alias)) return &row;
  }
  return nullptr;
}

using Given = std::vector<std::pair<const OptionRow*, const char*>>;

bool FindGiven(const Given& given, const char* name) {
  for (const auto& taken : given)
    if (std::string(taken.first->name) == name) return true;
  return false;
}

// What an option needs when its value is missing or out of its range.
std::string Needs(const OptionRow& row) {
  // A ranged option names its bounds; any other names its value label and, when it has a choice
  // list, the current choices.
  if (!row.range.IsEmpty()) return std::string(row.name) + " needs a whole number, " + RangeText(row.range);
  std::string needs = std::string(row.name) + " needs " + row.value;
  return row.choices ? needs + "; give one of " + row.choices() : needs;
}

// The trace and the frames, as the command line names them.
std::vector<NamedFile> Outputs(const PlaytestOptions& o) {
  std::vector<NamedFile> files;
  if (!o.tracePath.empty()) files.push_back({"--trace " + EchoedPath(o.tracePath), o.tracePath});
  for (const auto& [frame, path] : o.shots)
    files.push_back({"--shot " + std::to_string(frame) + ":" + EchoedPath(path), path});
  return files;
}

}  // namespace

bool ParsePlaytestArgs(int argc, char** argv, PlaytestOptions& o, std::string& error) {
  // The options taken so far, each with its value: a second one is refused.
  Given given;
  for (int i = 1; i < argc; ++i) {
    const OptionRow* row = FindOption(argv[i]);
    if (!row) {
      error = "unknown argument " + Echoed(argv[i]);
      return false;
    }
    const char* value = nullptr;
    if (row->value) {
      // Takes the next argument as the value whatever it looks like, even one starting with
      // dashes.
      value = i + 1 < argc ? argv[++i] : nullptr;
      // An empty value names nothing, as a missing one.
      if (!value || !*value) {
        error = Needs(*row);
        return false;
      }
    }
    for (const auto& [earlier, earlierValue] : given) {
      // Repeats are found by row, so "--help" then "-h" counts as given twice.
      if (earlier != row || row->repeat == Repeat::kRepeatable) continue;
      error = std::string(row->name) + " is given twice" +
              (value ? " (" + EchoedPath(earlierValue) + ", then " + EchoedPath(value) + ")" : std::string()) +
              "; give it once";
      return false;
    }
    given.emplace_back(row, value);
    long long n = 0;
    // For a ranged row n is parsed here; for others n stays 0 and take reads the text value
    // itself.
    if (!row->range.IsEmpty() && !(ParseWhole(value, n) && n >= row->range.low && n <= row->range.high)) {
      error = Needs(*row);
      return false;
    }
    if (!row->take(value, n, o, error)) return false;
    // Help ends parsing at once, skipping every later check, so it works without frames, assets or
    // key scripts.
    if (o.help) return true;
  }
  for (const auto& [row, value] : given) {
    // A row such as --trace-every fails here without --trace, whichever order the two were given
    // in.
    if (!row->onlyWith || FindGiven(given, row->onlyWith)) continue;
    error = std::string(row->name) + " is taken only with " + row->onlyWith;
    return false;
  }
  // Neither stopping condition was set, since both are still below zero.
  if (o.frames < 0 && o.untilScene < 0) {
    error = "give --frames N or --until-scene S";
    return false;
  }
  // Runs only after every option is in, so an --assets given anywhere on the line is the folder
  // checked.
  if (!CheckAssetFolder(o.assetsDir, error)) return false;
  std::vector<NamedFile> inputs;
  for (const std::string& path : o.keyScripts) inputs.push_back({"--keys " + EchoedPath(path), path});
  // The key scripts go in as inputs beside the outputs, each labelled as the command line named
  // it.
  if (!CheckOutputs(inputs, Outputs(o), error)) return false;
  // Computed from the same output list that was just checked.
  o.summaryToStderr = WritesStandardOutput(Outputs(o));
  return true;
}
