#include <benchmark/benchmark.h>

#include "engine/state.h"

int main(int argc, char** argv) {
  // Taken before any benchmark runs: each one starts from these values.
  SaveProgramStartState();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
