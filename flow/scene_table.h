// What draws each scene number: a stage by its row, which the one stage-frame
// runner runs, any other scene by its function. Only listed scenes consult the
// frame gate.
#pragma once

using SceneFunction = void (*)();

struct StageRow;

struct SceneEntry {
  int listed;             // the main loop asks the frame gate for this scene
  SceneFunction run;      // a scene that is not a stage; nullptr for a stage or until the scene exists
  const StageRow* stage;  // a stage's row; nullptr for the other scenes
};
constexpr SceneEntry kNoScene = {0, nullptr, nullptr};
constexpr SceneEntry Scene(SceneFunction run) { return {1, run, nullptr}; }
constexpr SceneEntry StageScene(const StageRow& stage) { return {1, nullptr, &stage}; }

// One frame of the entry's scene: its stage row through the stage-frame
// runner, or its function.
void RunScene(const SceneEntry& entry);

constexpr int kSceneCount = 13;  // scene numbers 0 to 12
extern SceneEntry SceneTable[kSceneCount];

// The spare stages have no scene number in the game; a run that begins at one
// binds it to an unlisted number.
struct SpareStageEntry {
  const char* name;
  const StageRow* stage;  // its row; nullptr until the stage exists
};
constexpr int kSpareStageCount = 3;
extern const SpareStageEntry kSpareStages[kSpareStageCount];

// Binds spare stage `spare` to the first scene number the game leaves unused,
// for one run (a playtest or a benchmark that begins there); returns that
// number, or -1 when none is left.
int BindSpareStage(int spare);
