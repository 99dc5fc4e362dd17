// playtest: plays the game headless, deterministically, for tests and checks.
#include <cstdio>
#include <string>

#include "platform/cpu_lanes.h"
#include "tools/playtest/driver.h"

int main(int argc, char** argv) {
  PlaytestOptions options;
  std::string error;
  if (!ParsePlaytestArgs(argc, argv, options, error)) {
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    std::fprintf(stderr,
                 "usage: playtest (--frames N | --until-scene S) [--keys FILE] [--trace FILE] [--trace-every N] "
                 "[--shot FRAME:FILE]... [--assets DIR] [--seed N] [--start WHERE] [--level N] [--difficulty N] [--extra N] [--timing]\n");
    return 2;
  }
  PlaytestResult r = RunPlaytest(options);
  if (!r.error.empty()) {
    std::fprintf(stderr, "playtest: %s\n", r.error.c_str());
    return 2;
  }
  if (options.timing) std::printf("timing: mean %.3f ms p99 %.3f ms max %.3f ms\n", r.meanMs, r.p99Ms, r.maxMs);
  std::printf("refused blits: %lld\n", r.refusedBlits);
  for (const auto& [name, count] : r.unloadedRefusals)
    std::printf("refused blits of unloaded %s: %lld\n", name.c_str(), count);
  if (!r.music.empty()) {
    std::printf("music:");
    for (const std::string& piece : r.music) std::printf(" %s", piece.c_str());
    std::printf("\n");
  }
  // The widest path the run's effects and blits really took, from the calls
  // counted on each (SHOOTER_LANES may narrow it), beside the machine's widest.
  const long long avx2 = LanePathCalls(LanePath::kAvx2), wide = LanePathCalls(LanePath::kWide);
  const LanePath took = wide > 0 ? LanePath::kWide : avx2 > 0 ? LanePath::kAvx2 : LanePath::kPlain;
  std::printf("lane path: %s (calls: avx2 %lld, wide %lld; the machine's widest: %s)\n", LanePathName(took), avx2,
              wide, LanePathName(MachineLanePath()));
  std::printf("frames %lld scene %d score %d\n", r.frames, r.scene, r.score);
  if (!r.outputError.empty()) {
    std::fprintf(stderr, "playtest: %s\n", r.outputError.c_str());
    return 1;
  }
  return 0;
}
