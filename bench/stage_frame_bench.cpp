// One whole stage-1 frame, headless, with the generated pictures: clear,
// backdrop, stars, shots, power-up, ship, panel, present and the player step.
#include <benchmark/benchmark.h>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "game/assets.h"
#include "game/boss_reset.h"
#include "game/new_game_reset.h"
#include "game/score_state.h"
#include "game/stage_reset.h"
#include "platform/headless.h"
#include "platform/plat.h"
#include "stages/stage1/stage1_scene.h"

namespace {

void BM_Stage1Frame(benchmark::State& state) {
  plat::Init(plat::BackendKind::Headless);
  plat::headless::SetProgramDirectory(SHOOTER_BUILD_DIR);
  FrameTimerStart();
  LoadGameAssets();
  ResetNewGame();
  ResetStageObjects();
  ResetBosses();
  SceneNumber = PreviousScene = 2;
  SceneChanged = 1;
  FrameSeconds = 1.0f / 60.0f;
  for (auto _ : state) {
    Lives = 999;  // keep the continue prompt away
    RunStage1Scene();
    SceneChanged = 0;
  }
  plat::Quit();
}
BENCHMARK(BM_Stage1Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
