/*
 * Defines the engine's shared globals, each starting at zero or empty. The window procedure, the
 * error box, the key machine and the shell read and write them directly, so a change by one is
 * seen by all the others at once.
 */
#include "engine/globals.h"

#include "engine/state.h"

GAME_STATE int SceneNumber = 0;
GAME_STATE int PreviousScene = 0;
GAME_STATE int SceneChanged = 0;
GAME_STATE int PendingScene = 0;

GAME_STATE int LastKey = 0;
GAME_STATE int ChoiceKey = 0;
GAME_STATE int ScrollKey = 0;
GAME_STATE int TextKey = 0;
GAME_STATE int MouseX = 0;
GAME_STATE int MouseY = 0;
GAME_STATE int MouseLeftDown = 0;
GAME_STATE int MouseRightDown = 0;
GAME_STATE int MouseLeftDoubleClick = 0;
GAME_STATE int MouseButtonHeld = 0;
GAME_STATE int MouseButtonPressed = 0;
GAME_STATE int WatchedKey = 0;
GAME_STATE int WatchedKeyReleases = 0;

GAME_STATE plat::WindowHandle WindowHandle = 0;
GAME_STATE int InstanceHandle = 0;
GAME_STATE int FullScreen = 0;
GAME_STATE int WindowFlags = 0;
GAME_STATE int DesiredClientWidth = 0;
GAME_STATE int DesiredClientHeight = 0;
GAME_STATE int ApplicationActive = 0;
GAME_STATE int CursorShown = 0;
GAME_STATE int MessageBoxUp = 0;
GAME_STATE int CursorClipWanted = 0;
GAME_STATE int WindowOriginX = 0;
GAME_STATE int WindowOriginY = 0;
GAME_STATE ScreenRectRecord WindowScreenRect = {0, 0, 0, 0};
GAME_STATE int MutexHandle = 0;
GAME_STATE int ShutdownDone = 0;
GAME_STATE int CloseState = 0;
GAME_STATE int ShutdownRuns = 0;

GAME_STATE int ErrorFlag = 0;
GAME_STATE int TextInputMode = 0;
GAME_STATE int AltKeyMode = 0;
GAME_STATE int CursorClipped = 0;
// Empty means no base folder. ModuleDirectory uses it only when its first byte is non-zero, and
// ReadBaseDirectory fills it.
GAME_STATE char BaseDirectory[PATH_MAX] = {};
// Returned as is by engSystem::CommandLine.
GAME_STATE char CommandLineCopy[256] = {};
