// The radial bomb: eight rings of ten projectiles and the bomb's frame count.
#pragma once

struct BombShotRecord {
  int x, y;   // whole pixels; a free record lies at x -500, y 500
  int speed;  // pixels per frame
  int active;
  float aimDx, aimDy;
  float heading;  // radians; 0 right, pi/2 down
};

constexpr int kBombShots = 80;
extern BombShotRecord BombShotPool[kBombShots];
extern int BombActive;   // nothing in the game sets it to 1
extern int BombCounter;  // frames of the running bomb, 0 when idle
