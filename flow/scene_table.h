// Which function draws each scene number. Only listed scenes consult the frame gate.
#pragma once

using SceneFunction = void (*)();

struct StageRow;

struct SceneEntry {
  int listed;              // the main loop asks the frame gate for this scene
  SceneFunction run;       // nullptr until the scene exists
  const StageRow* stage;   // the stage's row, for the scenes that are stages
};

constexpr int kSceneCount = 13;  // scene numbers 0 to 12
extern SceneEntry SceneTable[kSceneCount];
