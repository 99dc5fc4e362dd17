// The gate of the stage scripts' lock-on block, which nothing in the game
// opens, and the top-left corner of the lock-on area, which nothing in the
// game moves from the value the stage reset gives it.
#pragma once

extern int LockOnEnabled;

struct LockAreaPoint {
  int x, y;
};

extern LockAreaPoint LockAreaOrigin;
