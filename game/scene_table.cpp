#include "game/scene_table.h"

#include "engine/state.h"
#include "game/ending_scene.h"
#include "game/select_scenes.h"
#include "game/title_scene.h"
#include "stages/stage1/stage1_scene.h"

// 1 title, 2 stage 1, 3 stage 2, 5 stage 3, 6 stage 4, 8 stage 5, 10 ending,
// 11 level select, 12 ship select; 0, 4, 7 and 9 select nothing.
GAME_STATE SceneEntry SceneTable[kSceneCount] = {
    {0, nullptr},  // 0
    {1, RunTitleScene},  // 1
    {1, RunStage1Scene, 1},  // 2
    {1, nullptr, 1},  // 3 RunStage2Scene
    {0, nullptr},  // 4
    {1, nullptr, 1},  // 5 RunStage3Scene
    {1, nullptr, 1},  // 6 RunStage4Scene
    {0, nullptr},  // 7
    {1, nullptr, 1},  // 8 RunStage5Scene
    {0, nullptr},  // 9
    {1, RunEndingScene},  // 10
    {1, RunLevelSelectScene},  // 11
    {1, RunShipSelectScene},  // 12
};

const SpareStageEntry kSpareStages[kSpareStageCount] = {
    {"spareA", nullptr},
    {"spareB", nullptr},
    {"spareC", nullptr},
};
