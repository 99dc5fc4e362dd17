// The headless driver: runs the real main loop on the headless back end.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/playtest/key_script.h"

// A run without --frames stops here: an hour of play at 60 frames a second,
// past the longest whole game (every boss left to its forced end, some
// 193,000 frames from the title back to it).
constexpr long long kRunBoundFrames = 216000;

struct PlaytestOptions {
  long long frames = -1;  // stop after this many scene frames; -1: after kRunBoundFrames
  int untilScene = -1;    // or when the scene number changes to this
  std::vector<KeyEvent> keys;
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

struct PlaytestResult {
  long long frames = 0;
  int scene = 0;
  int score = 0;
  long long refusedBlits = 0;
  // Refused blits from pictures no load fills, which are expected: name, count.
  std::vector<std::pair<std::string, long long>> unloadedRefusals;
  std::vector<std::string> music;  // the pieces opened, in order (file names)
  double meanMs = 0, p99Ms = 0, maxMs = 0;
  std::string error;        // set when the run could not be made
  std::string outputError;  // a trace or frame that could not be written in full
  std::string unreached;    // the run ended before its --until-scene: where it stood
};

PlaytestResult RunPlaytest(const PlaytestOptions& options);
