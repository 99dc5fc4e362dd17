#include <benchmark/benchmark.h>

#include "engine/state.h"
#include "platform/cpu_lanes.h"

int main(int argc, char** argv) {
  // Taken before any benchmark runs: each one starts from these values.
  SaveProgramStartState();
  benchmark::Initialize(&argc, argv);
  // The lane path the effects take (SHOOTER_LANES may narrow it).
  benchmark::AddCustomContext("lane_path", LanePathName(ProgramLanePath()));
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
