#include "flow/program.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/end_frame.h"
#include "engine/files.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/machine.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/shutdown.h"
#include "engine/shutter.h"
#include "engine/state.h"
#include "flow/scene_table.h"
#include "flow/window_proc.h"
#include "game/assets.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/system.h"

GAME_STATE long long SceneFramesRun = 0;
GAME_STATE SceneFrameObserver AfterSceneFrame = nullptr;
GAME_STATE FrameInputHook BeforeSceneFrame = nullptr;
// 1 once an idle pass was refused by the gate since the last scene frame.
GAME_STATE int RefusedSinceFrame = 0;

namespace {

void KeepCommandLine() {
  const std::string& line = plat::CommandLine();
  size_t n = std::min(line.size(), sizeof(CommandLineCopy) - 1);
  std::memcpy(CommandLineCopy, line.data(), n);
  CommandLineCopy[n] = 0;
}

// Windowed build: hide the cursor over the client area, show it outside.
void UpdateCursorVisibility() {
  if (kFullScreenBuild || MessageBoxUp != 0) return;
  int x = 0, y = 0;
  plat::GetCursorPos(x, y);
  bool inside =
      x >= WindowOriginX && x < WindowOriginX + FieldWidth && y >= WindowOriginY && y < WindowOriginY + FieldHeight;
  if (inside && CursorShown != 0) {
    plat::ShowCursor(false);
    CursorShown = 0;
  } else if (!inside && CursorShown == 0) {
    plat::ShowCursor(true);
    CursorShown = 1;
  }
}

bool ListedScene(int scene) { return scene >= 0 && scene < kSceneCount && SceneTable[scene].listed; }

// The idle pass's own choice, without taking the frame from the gate.
bool SceneFrameDue() { return TransitionState.direction != 1 && ListedScene(SceneNumber) && FramePacerDue() == 1; }

void IdlePass() {
  engSystem::TickFrameClock();
  if (PreviousScene == 0 && SceneNumber != 0) {
    SceneChanged = 1;
    PreviousScene = SceneNumber;
  }
  bool listed = false, accepted = false;
  if (TransitionState.direction == 1) {
    engDraw::EndFrame();
    if (TransitionState.direction == 0) SceneNumber = PendingScene;
  } else if (ListedScene(SceneNumber)) {
    listed = true;
    if (FramePacerReady() == 1) {
      accepted = true;
      RunScene(SceneTable[SceneNumber]);
    }
  }
  if (SceneNumber != PreviousScene) {
    SceneChanged = 1;
    if (ShutterState > 0) {
      ViewRect = SavedViewRect;
      ShutterState = 0;
    }
  } else {
    SceneChanged = 0;
  }
  PreviousScene = SceneNumber;
  MouseLeftDoubleClick = 0;
  UpdateCursorVisibility();

  if (accepted) {
    SceneFramesRun++;
    if (AfterSceneFrame) AfterSceneFrame();
  }
  // Sleep only after a second refused pass, so a scene change is always seen
  // by one pass first, and wake a millisecond before the frame is due.
  int sleepMs = 0, dueUs = 0;
  if (accepted) {
    RefusedSinceFrame = 0;
  } else if (RefusedSinceFrame) {
    dueUs = listed ? FramePacerIdleUs() : 0;
    sleepMs = listed ? dueUs / 1000 - 1 : 1;
  } else {
    RefusedSinceFrame = 1;
  }
  plat::EndIdlePass(sleepMs > 0 ? sleepMs : 0, dueUs);
}

}  // namespace

int StartProgram(int showCommand) {
  const char* title = kWindowTitle;
  engSystem::ResetGlobals();
  if (!engSystem::CheckSingleInstance(title)) return 0;
  KeepCommandLine();
  // Before the read-ahead threads start: the fallback writes the pages.
  WarmProgramState();
  if (!kFullScreenBuild) {
    WindowFlags = 3;
    FullScreen = 0;
    DesiredClientWidth = FieldWidth;
    DesiredClientHeight = FieldHeight;
    CursorClipWanted = 0;
  }
  // The pictures and the font list are read while the window opens.
  PrefetchGameAssets();
  plat::PrepareFonts();
  plat::WindowDesc desc;
  desc.title = title;
  desc.clientWidth = FieldWidth;
  desc.clientHeight = FieldHeight;
  desc.fullScreen = kFullScreenBuild;
  desc.fullWidth = FullScreenWidth;
  desc.fullHeight = FullScreenHeight;
  desc.proc = MainWindowProc;
  WindowHandle = plat::CreateMainWindow(desc);
  if (!WindowHandle) return 0;
  plat::ShowWindow(WindowHandle, (WindowFlags & 4) == 0 && showCommand != 0);
  InstanceHandle = 1;
  SeedRand(static_cast<unsigned>(plat::CalendarTime()));
  engSystem::EnableIme(0);
  LoadGameAssets();
  engSystem::ResetFrameClock();
  engSystem::ActivateHook(0);
  return 1;
}

int MainLoopPass() {
  plat::Msg msg;
  if (plat::PeekMessage(msg)) {
    if (msg.message == plat::WM_QUIT) return 1;
    plat::TranslateMessage(msg);
    plat::DispatchMessage(msg);
    return 0;
  }
  if (ApplicationActive == 0 && (WindowFlags & 2) == 0) {
    plat::WaitMessage();
    return 0;
  }
  if (BeforeSceneFrame && SceneFrameDue() && BeforeSceneFrame()) return 0;
  IdlePass();
  return 0;
}

int RunMainLoop() {
  while (!MainLoopPass()) {}
  return 0;
}

int WinMain(int showCommand) {
  if (!StartProgram(showCommand)) return 0;
  return RunMainLoop();
}
