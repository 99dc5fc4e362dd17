// The title (scene 1): where every game starts.
#pragma once

void RunTitleScene();
// What Enter on the title does: new-game values and resets, then the
// transition into `scene` (stage 1 from the title).
void StartNewGame(int scene);
// Called at the end of every StartNewGame; the headless driver holds its
// play mode there.
using NewGameObserver = void (*)();
extern NewGameObserver AfterNewGame;
