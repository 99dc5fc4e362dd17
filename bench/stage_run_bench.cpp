// Whole stages played headless, one row per stage: a new game begins at the
// stage as the title's Enter would begin it, fire is held and every continue
// is answered with Y, until the stage hands over to the next scene. Reports
// the CPU time of the stage's frames: `Time` is the mean frame (manual time),
// `p99_ms` and `heaviest_ms` the slowest, `frames` how many the stage took.
// Nothing is warmed first: a stage's first frames, its music's start among
// them, are timed as a player meets them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/shutdown.h"
#include "engine/state.h"
#include "flow/program.h"
#include "flow/scene_table.h"
#include "flow/title_scene.h"
#include "platform/headless.h"
#include "platform/plat.h"
#include "stages/stage_row.h"

namespace {

// Where each row begins, as playtest's --start names it: a stage's scene
// number or a spare stage's name.
struct StageRun {
  const char* name;
  const char* where;
};
constexpr StageRun kStageRuns[] = {
    {"Stage1", "2"}, {"Stage2", "3"},      {"Stage3", "5"},      {"Stage4", "6"},
    {"Stage5", "8"}, {"SpareA", "spareA"}, {"SpareB", "spareB"}, {"SpareC", "spareC"},
};

// A stage that has not ended after this many frames is stuck.
constexpr long long kFrameLimit = 40000;

struct Run {
  int scene = -1;  // the stage's scene number
  bool begun = false, keysDown = false;
  double frameStart = 0;
  std::vector<double> frameMs;
};
Run g_run;

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

int SceneOf(const char* where) {
  for (int i = 0; i < kSpareStageCount; ++i) {
    if (std::strcmp(where, kSpareStages[i].name) == 0) return kSpareStages[i].stage ? BindSpareStage(i) : -1;
  }
  int scene = std::atoi(where);
  return scene > 0 && scene < kSceneCount && SceneTable[scene].stage ? scene : -1;
}

// Once the stage runs: C and then Y go down and stay down, so fire is held and
// the last key pressed, which the continue prompt reads, is Y.
bool BeforeFrame() {
  g_run.frameStart = ThreadCpuMs();
  if (!g_run.begun || g_run.keysDown || SceneNumber != g_run.scene) return false;
  plat::headless::PostKey('C', true);
  plat::headless::PostKey('Y', true);
  g_run.keysDown = true;
  return true;
}

void AfterFrame() {
  double ms = ThreadCpuMs() - g_run.frameStart;
  if (g_run.begun && g_run.keysDown) g_run.frameMs.push_back(ms);
  if (!g_run.begun && SceneNumber == 1) {
    StartNewGame(g_run.scene);
    g_run.begun = true;
  }
}

// Plays the stage from program start; false when it could not start or end.
bool PlayStage(const char* where) {
  RestoreProgramStartState();
  g_run = Run{};
  plat::Init(plat::BackendKind::Headless);
  plat::headless::SetCalendarTime(1);
  plat::headless::SetProgramDirectory(SHOOTER_BUILD_DIR);
  FrameTimerStart();
  g_run.scene = SceneOf(where);
  bool ended = false;
  if (g_run.scene >= 0 && StartProgram(1)) {
    BeforeSceneFrame = BeforeFrame;
    AfterSceneFrame = AfterFrame;
    plat::headless::AdvanceMilliseconds(100);  // the first pass finds a frame due
    while (!MainLoopPass() && SceneFramesRun < kFrameLimit) {
      if (g_run.keysDown && SceneNumber != g_run.scene) {
        ended = true;
        break;
      }
    }
    engSystem::Shutdown();
  }
  BeforeSceneFrame = nullptr;
  AfterSceneFrame = nullptr;
  plat::Quit();
  return ended;
}

void BM_StageRun(benchmark::State& state, const char* where) {
  for (auto _ : state) {
    if (!PlayStage(where)) {
      state.SkipWithError("the stage did not start, or did not end within the frame limit");
      return;
    }
    std::vector<double> ms = g_run.frameMs;
    double sum = 0;
    for (double v : ms) sum += v;
    std::sort(ms.begin(), ms.end());
    state.SetIterationTime(sum / static_cast<double>(ms.size()) / 1000.0);
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["heaviest_ms"] = ms.back();
    state.counters["frames"] = static_cast<double>(ms.size());
  }
}

// A whole stage is one iteration.
const bool kRegistered = [] {
  for (const StageRun& run : kStageRuns) {
    benchmark::RegisterBenchmark((std::string("BM_StageRun/") + run.name).c_str(), BM_StageRun, run.where)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
