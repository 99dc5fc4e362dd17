/*
 * Draws the ship select and level select screens and reacts to the key recorded last. Each frame
 * clears the screen and puts a 440×480 picture at the field, then ends the frame. On the ship
 * select, F5 or F6 loads a ship picture into ImgMyme1, sets ShipType and starts a transition to
 * the level select. On the level select, F1 or F2 resets stage objects, bosses and new-game state,
 * sets PlayLevel and transitions into stage 1. Other keys set test options there.
 */
#include "flow/select_scenes.h"

#include "engine/blits.h"
#include "engine/end_frame.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/object_table.h"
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
constexpr int kLevelSelectScene = 11;

// The picture fills the field below the panel; the frame ends with the
// select scenes' 20 ms rest.
void DrawSelectFrame(int picture) {
  engDraw::ClearScreen();
  engDraw::Put(FieldLeft, 60, picture, 0, 0, 440, 480);
  engDraw::SetVsyncWait(1);
  engDraw::EndFrame();
  plat::Sleep(20);
}

// The ship pictures are looked for beside the program, not under IMAGE/.
void ChooseShip(const char* picture, int shipType) {
  // The choice replaces the handle that the start-up load gave ImgMyme1 with whatever this load
  // returns.
  ImgMyme1 = engDraw::LoadObject(picture, 1);
  ShipType = shipType;
  engDraw::StartSceneTransition(1, 26, kLevelSelectScene);
}

void StartAtLevel(int level) {
  ResetStageObjects();
  ResetBosses();
  ResetNewGame();
  PlayLevel = level;
  engDraw::StartSceneTransition(3, 26, kStage1Scene);
}

}  // namespace

void RunShipSelectScene() {
  DrawSelectFrame(ImgLevel0);
  if (LastKey == plat::VK_F5) ChooseShip("MYME1.BMP", 1);
  if (LastKey == plat::VK_F6) ChooseShip("MYME2.BMP", 2);
}

void RunLevelSelectScene() {
  // On the frame the scene is entered, the ship reverts to MYME1.BMP and type 1.
  if (SceneChanged) {
    ImgMyme1 = engDraw::LoadObject("MYME1.BMP", 1);
    ShipType = 1;
  }
  DrawSelectFrame(ImgLevel1);
  // F1 and F2 both enter stage 1's scene; only PlayLevel (1 or 3) differs.
  if (LastKey == plat::VK_F1) StartAtLevel(1);
  if (LastKey == plat::VK_F2) StartAtLevel(3);
  // None of these options is switched back off in this scene, except that M and K replace each
  // other. Each clears LastKey so the key is used once.
  switch (LastKey) {
    case plat::VK_SPACE:
      BackdropMode = 1;
      LastKey = 0;
      break;
    case 'M':
      MouseControl = 1;
      KeyboardControl = 0;
      LastKey = 0;
      break;
    case 'K':
      MouseControl = 0;
      KeyboardControl = 1;
      LastKey = 0;
      break;
    case 'O':
      NoDeathOption = 1;
      LastKey = 0;
      break;
    default:
      break;
  }
}
