// The stage-4 boss's arm strike: a strip flashed for three frames under one arm.
#pragma once

struct ArmStrikeState {
  int frame;  // Draw calls since the strike started
  float x, y;
  int active;
};
