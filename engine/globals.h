// Engine globals of the program shell: scene state, input, window state.
#pragma once
#include <climits>
#include <cstdint>

#include "platform/messages.h"

// Scene state.
extern int SceneNumber;
extern int PreviousScene;
extern int SceneChanged;
extern int PendingScene;

// Input, written by the window procedure and the command keys.
extern int LastKey;
extern int ChoiceKey;
extern int ScrollKey;
extern int TextKey;
extern int MouseX;
extern int MouseY;
extern int MouseLeftDown;
extern int MouseRightDown;
extern int MouseLeftDoubleClick;
extern int MouseButtonHeld;
extern int MouseButtonPressed;
extern int WatchedKey;
extern int WatchedKeyReleases;

// Window and engine state.
extern plat::WindowHandle WindowHandle;
extern int InstanceHandle;
extern int FullScreen;
extern int WindowFlags;  // 1 keep z order, 2 run while inactive, 4 create hidden
extern int DesiredClientWidth;
extern int DesiredClientHeight;
extern int ApplicationActive;
extern int CursorShown;
extern int MessageBoxUp;
extern int CursorClipWanted;
extern int WindowOriginX;
extern int WindowOriginY;
struct ScreenRectRecord {
  int left, top, right, bottom;
};
extern ScreenRectRecord WindowScreenRect;
extern int MutexHandle;  // 1 while the single-instance lock is held
extern int ShutdownDone;
extern int CloseState;    // 0 open, 1 closing by WM_CLOSE, 2 engine released
extern int ShutdownRuns;  // times the shutdown released the engine (at most once)

// Services of the error box and key machine.
extern int ErrorFlag;
extern int TextInputMode;
extern int AltKeyMode;
extern int CursorClipped;
extern char BaseDirectory[PATH_MAX];
extern char CommandLineCopy[256];
