// The player's three shot pools, their arming and the fire sequencers.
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

// Arm the records of one triplet that are free (a in fan 0, b in fan 1, c in fan 2).
void FireShotA(int a, int b, int c);
void FireShotB(int a, int b, int c);
// Arm the records of one special burst that are free.
void FireBurstShots(int a, int b, int c, int d);
// One call per held fire key: a triplet every fourth call.
void RepeatShotA();
void RepeatShotB();
// One call per frame while the special weapon runs: a burst every third call.
void RunSpecialWeapon();
// Starts the special weapon unless it runs; the fire keys rest meanwhile.
void StartSpecialWeapon();
void DrawPlayerShots();
