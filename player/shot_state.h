// The player's three shot pools and the flags of the fire keys and the
// special weapon.
#pragma once

struct PlayerShotRecord {
  int x, y;  // top-left, play-field pixels
  int dx;    // sideways pixels per frame (fans 1 and 2)
  int dy;    // upward pixels per frame
  int active;
};

struct SpecialShotRecord {
  int x, y;
  int spare;
  int speed;  // 20 when armed; nothing reads it
  float pathTime;
  int active;
};

// Three fans of 26: straight up, up-left, up-right. Record k of each fan
// forms triplet k.
constexpr int kShotFan = 26;
constexpr int kShotPoolSize = 3 * kShotFan;
// Four groups of 50: large left, large right, small left, small right.
constexpr int kSpecialGroup = 50;
constexpr int kSpecialShotPoolSize = 4 * kSpecialGroup;

extern PlayerShotRecord ShotPoolA[kShotPoolSize];
extern PlayerShotRecord ShotPoolB[kShotPoolSize];
extern SpecialShotRecord SpecialShotPool[kSpecialShotPoolSize];

extern int FireReadyA, FireReadyB;      // a held key may fire
extern int MuzzleFlashA, MuzzleFlashB;  // draw the flash once
extern int RepeatCounterA, RepeatCounterB;
extern int SpecialWeaponActive;
extern int SpecialWeaponCounter;
