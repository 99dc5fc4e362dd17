// The radial bomb's projectiles: eight rings of ten.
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
