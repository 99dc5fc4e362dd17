// One whole stage-1 frame, headless, with the generated pictures: clear,
// backdrop, stars, shots, power-up, ship, panel, present and the player step.
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "game/assets.h"
#include "game/new_game_reset.h"
#include "game/score_state.h"
#include "game/stage_reset.h"
#include "platform/headless.h"
#include "stages/boss_reset.h"
#include "stages/stage1/stage1_scene.h"
#include "stages/stage_frame.h"

namespace {

void RunFrame() {
  Lives = 999;  // keep the continue prompt away
  RunStageFrame(kStage1);
  SceneChanged = 0;
}

void BM_Stage1Frame(benchmark::State& state) {
  HeadlessProgram program;
  plat::headless::SetProgramDirectory(SHOOTER_BUILD_DIR);
  LoadGameAssets();
  ResetNewGame();
  ResetStageObjects();
  ResetBosses();
  SceneNumber = PreviousScene = 2;
  SceneChanged = 1;
  FrameSeconds = 1.0f / 60.0f;
  // The first frame starts the stage's music: the synthesiser loads its soundfont.
  if (!Draws(state, BackSurface, RunFrame)) return;
  for (auto _ : state) RunFrame();
}
BENCHMARK(BM_Stage1Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
