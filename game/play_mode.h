// The play mode chosen when a game starts.
#pragma once

extern int PlayLevel;     // 1 from the title; the level select may set 3
extern int Difficulty;    // 1 or 2 let AddScore count points
extern int ExtraAttacks;  // 0 or 1 let AddScore count points
