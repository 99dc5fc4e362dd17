// The state of one boss, shared by every boss of every stage, and what every
// boss shows besides its body: the copy of its picture that rises through the
// field before it enters, and the explosions of its defeat.
#pragma once

struct BossState {
  int fireCycle;
  int fireFrame;      // cell of the burning-spot animation
  int attackCounter;  // advanced and wrapped by the stage script
  float x, y;         // top-left of the boss picture, play-field pixels
  int spare1, spare2;
  float moveClock;
  float hitPoints;  // lowered by the player's weapons; 0 or less starts the defeat
  float defeatClock;
  int hitGuard;  // only ever 0; a non-zero guard hides the boss from every weapon
  int hitSeen;   // set by the draw when it finds the hit flag; nothing reads it
  int hitFlag;   // set by the boss's mark operation, cleared by its draw
};

// Where the boss reset leaves a boss: off the field, with its start hit points.
constexpr float kParkedBossX = -500;
constexpr float kParkedBossY = 2550;
constexpr BossState ParkedBoss(float startHitPoints) {
  return {0, 0, 0, kParkedBossX, kParkedBossY, 0, 0, 0, startHitPoints, 0, 0, 0, 0};
}

// The mark operations of the bosses: set the hit flag and nothing else.
inline void MarkBossHit(BossState& boss) { boss.hitFlag = 1; }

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
