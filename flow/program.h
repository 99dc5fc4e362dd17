// Program start-up and the main loop.
#pragma once

// The game's window title, also the single-instance lock's name.
constexpr const char* kWindowTitle = "ZEB KORVANE TELVIRO VUNE VERSION2";

// Start-up, then the loop until WM_QUIT; returns 0 in every case.
int WinMain(int showCommand);
// The start-up steps up to the loop; 0 when the program must end at once.
int StartProgram(int showCommand);
// One pass of the loop; 1 once WM_QUIT was taken.
int MainLoopPass();
// Runs passes until WM_QUIT; returns 0.
int RunMainLoop();

// Scene frames (passes whose gate accepted a frame) since start-up.
extern long long SceneFramesRun;
// Called after every scene frame; the headless driver's window on the run.
using SceneFrameObserver = void (*)();
extern SceneFrameObserver AfterSceneFrame;
// Called before an idle pass that will run a scene frame; true when it posted
// messages, which are then dispatched before the frame runs.
using FrameInputHook = bool (*)();
extern FrameInputHook BeforeSceneFrame;
