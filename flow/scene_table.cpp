/*
 * Holds the scene table that the main loop indexes by scene number, and runs one frame of an
 * entry. An entry is either a stage row, which goes to the shared stage-frame runner, or a plain
 * scene function. Entries built with Scene or StageScene are marked listed, while kNoScene entries
 * are not. BindSpareStage writes into the table at run time, so the table is changeable shared
 * state rather than a fixed list.
 */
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
#include "stages/stage_frame.h"

// 1 title, 2 stage 1, 3 stage 2, 5 stage 3, 6 stage 4, 8 stage 5, 10 ending,
// 11 level select, 12 ship select; 0, 4, 7 and 9 select nothing.
GAME_STATE SceneEntry SceneTable[kSceneCount] = {
    kNoScene,                    // 0
    Scene(RunTitleScene),        // 1
    StageScene(kStage1),         // 2
    StageScene(kStage2),         // 3
    kNoScene,                    // 4
    StageScene(kStage3),         // 5
    StageScene(kStage4),         // 6
    kNoScene,                    // 7
    StageScene(kStage5),         // 8
    kNoScene,                    // 9
    Scene(RunEndingScene),       // 10
    Scene(RunLevelSelectScene),  // 11
    Scene(RunShipSelectScene),   // 12
};

// BindSpareStage takes its `spare` argument as an index into this list, so the row order fixes
// which number names which spare stage.
const SpareStageEntry kSpareStages[kSpareStageCount] = {
    {"spareA", &kSpareStageA},
    {"spareB", &kSpareStageB},
    {"spareC", &kSpareStageC},
};

// A stage row wins over a function if both are set. An entry with neither, such as kNoScene, draws
// nothing for that frame.
void RunScene(const SceneEntry& entry) {
  if (entry.stage) {
    RunStageFrame(*entry.stage);
  } else if (entry.run) {
    entry.run();
  }
}

// With the table as initialised, the first call binds to 0, a second to 4 and a third to 7. Each
// binding fills a number that the next search then skips.
int BindSpareStage(int spare) {
  for (int scene = 0; scene < kSceneCount; ++scene) {
    SceneEntry& entry = SceneTable[scene];
    // A number counts as free only when it is unlisted and has no function and no stage row.
    // Numbers 0, 4, 7 and 9 are free at start.
    if (entry.listed || entry.run || entry.stage) continue;
    // StageScene marks the entry listed, so from now on the main loop asks the frame gate for this
    // number like any other stage.
    entry = StageScene(*kSpareStages[spare].stage);
    return scene;
  }
  return -1;
}
