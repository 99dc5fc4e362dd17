#include "flow/scene_table.h"

#include "engine/state.h"
#include "flow/ending_scene.h"
#include "flow/select_scenes.h"
#include "flow/title_scene.h"
#include "stages/spare/spare_a_scene.h"
#include "stages/spare/spare_b_scene.h"
#include "stages/spare/spare_c_scene.h"
#include "stages/stage1/stage1_scene.h"
#include "stages/stage2/stage2_scene.h"
#include "stages/stage3/stage3_scene.h"
#include "stages/stage4/stage4_scene.h"
#include "stages/stage5/stage5_scene.h"

// 1 title, 2 stage 1, 3 stage 2, 5 stage 3, 6 stage 4, 8 stage 5, 10 ending,
// 11 level select, 12 ship select; 0, 4, 7 and 9 select nothing.
GAME_STATE SceneEntry SceneTable[kSceneCount] = {
    {0, nullptr, nullptr},              // 0
    {1, RunTitleScene, nullptr},        // 1
    {1, RunStage1Scene, &kStage1},      // 2
    {1, RunStage2Scene, &kStage2},      // 3
    {0, nullptr, nullptr},              // 4
    {1, RunStage3Scene, &kStage3},      // 5
    {1, RunStage4Scene, &kStage4},      // 6
    {0, nullptr, nullptr},              // 7
    {1, RunStage5Scene, &kStage5},      // 8
    {0, nullptr, nullptr},              // 9
    {1, RunEndingScene, nullptr},       // 10
    {1, RunLevelSelectScene, nullptr},  // 11
    {1, RunShipSelectScene, nullptr},   // 12
};

const SpareStageEntry kSpareStages[kSpareStageCount] = {
    {"spareA", RunSpareStageA, &kSpareStageA},
    {"spareB", RunSpareStageB, &kSpareStageB},
    {"spareC", RunSpareStageC, &kSpareStageC},
};

int BindSpareStage(int spare) {
  for (int scene = 0; scene < kSceneCount; ++scene) {
    SceneEntry& entry = SceneTable[scene];
    if (entry.listed || entry.run || entry.stage) continue;
    entry = SceneEntry{1, kSpareStages[spare].run, kSpareStages[spare].stage};
    return scene;
  }
  return -1;
}
