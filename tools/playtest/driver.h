// The headless driver: runs the real main loop on the headless back end.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/playtest/asset_folder.h"
#include "tools/playtest/command_line.h"

// A run without --frames stops here: an hour of play at 60 frames a second,
// past the longest whole game (every boss left to its forced end, some
// 193,000 frames from the title back to it).
constexpr long long kRunBoundFrames = 216000;

struct PlaytestResult {
  long long frames = 0;
  int scene = 0;
  int score = 0;
  long long refusedBlits = 0;
  // Refused blits from pictures no load fills, which are expected: name, count.
  std::vector<std::pair<std::string, long long>> unloadedRefusals;
  std::vector<std::string> music;  // the pieces opened, in order (file names)
  GameFilesFound gameFiles;        // in the assets folder, before the run
  double meanMs = 0, p99Ms = 0, maxMs = 0;
  std::string error;        // set when the run could not be made
  std::string outputError;  // a trace or frame that could not be written in full
  std::string unreached;    // the run ended before its --until-scene: where it stood
};

PlaytestResult RunPlaytest(const PlaytestOptions& options);
