// The asset loader, run once at start-up.
#pragma once

#include "game/asset_handles.h"
#include "game/score_state.h"

// Creates the display, loads every picture and sound of the asset table, sets
// the hi-score and enters the title scene.
void LoadGameAssets();
// Starts reading the table's pictures on a thread, for LoadGameAssets to take
// once the window is open.
void PrefetchGameAssets();
