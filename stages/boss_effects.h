// What every boss shows besides its body: the copy of its picture that rises
// through the field before it enters, and the explosions of its defeat.
#pragma once

struct BossFlyby {
  float x, y;
  float speed;  // rising, pixels per second
};

struct BossExplosionRecord {
  int frame;  // animation cell
  float x, y;
};

constexpr int kBossSmallExplosions = 6;
constexpr int kBossBigExplosions = 8;
