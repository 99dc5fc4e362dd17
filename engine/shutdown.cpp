#include "engine/shutdown.h"

#include <string>

#include "engine/cursor.h"
#include "engine/font_list.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/object_table.h"
#include "engine/sound_objects.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/system.h"

namespace engSystem {

void ResetGlobals() {
  WindowHandle = 0;
  MouseX = MouseY = 0;
  MouseLeftDown = MouseRightDown = MouseLeftDoubleClick = 0;
  MouseButtonHeld = MouseButtonPressed = 0;
  LastKey = ChoiceKey = ScrollKey = TextKey = 0;
  WatchedKey = WatchedKeyReleases = 0;
  FrameSeconds = 0.0f;
  MutexHandle = 0;
  ApplicationActive = 0;
  SceneNumber = PendingScene = PreviousScene = SceneChanged = 0;
  LoopClockStamp = plat::TimeGetTime();
  FullScreen = 1;
  WindowFlags = 0;
  CloseState = 0;
  CursorShown = 1;
  CursorClipWanted = 0;
  MessageBoxUp = 0;
}

int CheckSingleInstance(const char* title) {
  std::string name = std::string(title) + ":EngMutex";
  // Refused: the copy that holds it raises its window, or the program was
  // told to end while it waited for that copy's answer.
  if (!plat::AcquireInstanceLock(name.c_str())) return 0;
  MutexHandle = 1;
  return 1;
}

void SetActive(int flag) { ApplicationActive = flag; }

// Left empty on purpose: a place for a game to react to (re)activation.
void ActivateHook(int) {}

int Shutdown() {
  if (ShutdownDone) return 1;
  ShutdownDone = 1;
  ShutdownRuns++;
  ReleaseCursorClip();
  ReleaseFonts();
  SoundRelease();
  engDraw::ReleaseAll();
  if (MutexHandle) {
    plat::ReleaseInstanceLock();
    MutexHandle = 0;
  }
  if (CloseState == 0) plat::PostMessage(WindowHandle, plat::WM_CLOSE, 0, 0);
  CloseState = 2;
  return 1;
}

}  // namespace engSystem
