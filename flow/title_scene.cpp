/*
 * Runs the title screen frame by frame and starts a new game when Enter is pressed. StartNewGame
 * puts the play values back to those of a fresh game, runs the three resets and starts the
 * transition into the given scene. It then calls the AfterNewGame hook, which stays null unless
 * someone sets it.
 */
#include "flow/title_scene.h"

#include "engine/blits.h"
#include "engine/end_frame.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/state.h"
#include "game/asset_handles.h"
#include "game/flow_state.h"
#include "game/new_game_reset.h"
#include "game/play_mode.h"
#include "game/stage_reset.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "stages/boss_reset.h"

namespace {

constexpr int kStage1Scene = 2;
constexpr int kStartTransitionType = 3;
constexpr int kStartTransitionSteps = 26;

}  // namespace

GAME_STATE NewGameObserver AfterNewGame = nullptr;

void RunTitleScene() {
  // The title's first-frame values are set only on the frame the scene changes to the title.
  if (SceneChanged) SetTitleFirstFrameValues();
  engDraw::ClearScreen();
  engDraw::Put(FieldLeft, 60, ImgTitlec, 0, 0, 440, 480);
  engDraw::SetVsyncWait(1);
  engDraw::EndFrame();
  plat::Sleep(20);
  if (LastKey == plat::VK_RETURN) StartNewGame(kStage1Scene);
}

void StartNewGame(int scene) {
  ShipType = 1;
  // The resets run before the play values below are written, so those writes are the ones that
  // stand.
  ResetNewGame();
  ResetStageObjects();
  ResetBosses();
  PlayLevel = 1;
  Difficulty = 1;
  ExtraAttacks = 0;
  BackdropMode = 0;
  engDraw::StartSceneTransition(kStartTransitionType, kStartTransitionSteps, scene);
  // LastKey is cleared so the Enter that started the game is not seen by the scene that follows.
  LastKey = 0;
  // The hook runs last, so it sees every value set above.
  if (AfterNewGame) AfterNewGame();
}
