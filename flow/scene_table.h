// Which function draws each scene number. Only listed scenes consult the frame gate.
#pragma once

using SceneFunction = void (*)();

struct StageRow;

struct SceneEntry {
  int listed;             // the main loop asks the frame gate for this scene
  SceneFunction run;      // nullptr until the scene exists
  const StageRow* stage;  // the stage's row, for the scenes that are stages
};

constexpr int kSceneCount = 13;  // scene numbers 0 to 12
extern SceneEntry SceneTable[kSceneCount];

// The spare stages have no scene number in the game; a run that begins at one
// binds it to an unlisted number.
struct SpareStageEntry {
  const char* name;
  SceneFunction run;      // nullptr until the stage exists
  const StageRow* stage;  // its row
};
constexpr int kSpareStageCount = 3;
extern const SpareStageEntry kSpareStages[kSpareStageCount];

// Binds spare stage `spare` to the first scene number the game leaves unused,
// for one run (a playtest or a benchmark that begins there); returns that
// number, or -1 when none is left.
int BindSpareStage(int spare);
