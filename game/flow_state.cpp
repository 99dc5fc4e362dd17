/*
 * Defines the game-flow flags as game state, all zero until the title's first frame or the T key
 * sets them through SetTitleFirstFrameValues.
 */
#include "game/flow_state.h"

#include "engine/state.h"

GAME_STATE int Paused = 0;
GAME_STATE int ContinuePromptUp = 0;
GAME_STATE int BackdropMode = 0;
GAME_STATE int MouseControl = 0;
GAME_STATE int KeyboardControl = 0;
GAME_STATE int EffectsFlag = 0;
GAME_STATE int NoDeathOption = 0;
GAME_STATE int ShipType = 0;

void SetTitleFirstFrameValues() {
  BackdropMode = 0;
  MouseControl = 0;
  KeyboardControl = 1;
  EffectsFlag = 1;
  NoDeathOption = 0;
  ShipType = 0;
}
