// The power-up item and the shot power it gives.
#pragma once

struct PowerUpRecord {
  float x, y;       // top-left corner of the 60 x 60 picture
  float fallSpeed;  // pixels per second downward
  int active;
  int collected;
};

extern PowerUpRecord PowerUp;
extern int ShotPower;
extern int PowerUpCount;  // items released since the last death
