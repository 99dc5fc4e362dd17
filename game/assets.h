// The asset table and its loader, run once at start-up.
#pragma once

extern int HiScore;

// Creates the display, loads every picture and sound, sets the hi-score and
// enters the title scene.
void LoadGameAssets();
