#include "game/assets.h"

#include "engine/globals.h"
#include "engine/state.h"

GAME_STATE int HiScore = 0;

// The display and the picture and sound loads join here as they are built.
void LoadGameAssets() {
  HiScore = 500;
  SceneNumber = 1;
}
