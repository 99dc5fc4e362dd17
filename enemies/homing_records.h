// The player's homing missiles and lasers fly in records that sit beside
// their targets: the kinds' in enemies/enemy_pools.h, a boss's in its state.
// The stage reset parks them from here.
#pragma once

struct MissileRecord {
  float x, y;
  int active;
  float aimDx, aimDy;        // last steering offsets
  float launchDx, launchDy;  // launch point to target
  float heading;             // radians; 0 right, pi/2 down
  float speed;               // pixels per second (lasers)
  float clock;               // launch clock
};

// A missile kind's salvos: one per target slot, 15 missiles each.
constexpr int kMissileTargets = 3;
constexpr int kMissilesPerTarget = 15;

// The stage reset: every record cleared and parked. A laser keeps its clock,
// which arming sets before it is used; the salvo counters go to 0.
void ParkMissiles();
void ParkEnemyLasers();
void ParkBossLasers();
