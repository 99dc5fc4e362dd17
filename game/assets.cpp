#include "game/assets.h"

#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/screen.h"
#include "engine/state.h"

GAME_STATE int HiScore = 0;

// The picture and sound loads join here as they are built.
void LoadGameAssets() {
  if (kFullScreenBuild) {
    engDraw::Screen(800, 600, 2);
  } else {
    engDraw::Screen(FieldWidth, FieldHeight, 2);
  }
  engDraw::SetViewRect(FieldLeft, 0, FieldLeft + FieldWidth, FieldHeight);
  HiScore = 500;
  SceneNumber = 1;
}
