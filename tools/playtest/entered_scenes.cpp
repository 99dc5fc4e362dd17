/*
 * Decides which scene numbers a run can stop at: a listed scene that runs the title, holds a
 * stage, or is the next scene of any stage row. EnteredSceneNames lists them for messages.
 */
#include "tools/playtest/entered_scenes.h"

#include "flow/scene_table.h"
#include "flow/title_scene.h"
#include "stages/stage_row.h"

namespace {

// Checks every scene row's stage, listed or not, and every spare stage.
bool OpenedByADefeat(int scene) {
  for (const SceneEntry& entry : SceneTable) {
    if (entry.stage && entry.stage->nextScene == scene) return true;
  }
  for (const SpareStageEntry& spare : kSpareStages) {
    if (spare.stage && spare.stage->nextScene == scene) return true;
  }
  return false;
}

}  // namespace

bool PlayEnters(int scene) {
  // Out-of-range or unlisted numbers are refused before SceneTable is indexed.
  if (scene < 0 || scene >= kSceneCount || !SceneTable[scene].listed) return false;
  // The program starts on the title and every game ends there.
  return SceneTable[scene].run == RunTitleScene || SceneTable[scene].stage || OpenedByADefeat(scene);
}

std::string EnteredSceneNames() {
  std::string names;
  for (int scene = 0; scene < kSceneCount; ++scene) {
    // A separator goes before each name but the first: accepted scenes 1 and 2 give "1, 2".
    if (PlayEnters(scene)) names += (names.empty() ? "" : ", ") + std::to_string(scene);
  }
  return names;
}
