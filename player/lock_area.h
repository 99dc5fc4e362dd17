// Top-left corner of the lock-on area; nothing in the game moves it from the
// value the stage reset gives it.
#pragma once

struct LockAreaPoint {
  int x, y;
};

extern LockAreaPoint LockAreaOrigin;
