// Which function draws each scene number. Only listed scenes consult the frame gate.
#pragma once

using SceneFunction = void (*)();

struct SceneEntry {
  int listed;         // the main loop asks the frame gate for this scene
  SceneFunction run;  // nullptr until the scene exists
  int stage = 0;      // 1 for a stage: a new game may begin there
};

constexpr int kSceneCount = 13;  // scene numbers 0 to 12
extern SceneEntry SceneTable[kSceneCount];

// The spare stages have no scene number in the game; a run that begins at one
// binds it to an unlisted number.
struct SpareStageEntry {
  const char* name;
  SceneFunction run;  // nullptr until the stage exists
};
constexpr int kSpareStageCount = 3;
extern const SpareStageEntry kSpareStages[kSpareStageCount];
