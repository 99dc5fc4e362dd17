// One shot of a curving stream. Its position is whole pixels: the stream walks
// it along a step table. A free slot is parked at x -500, y 500.
#pragma once

struct CurveShotRecord {
  int x, y;
  float phaseClock;  // 0 while free
  int active;
};
