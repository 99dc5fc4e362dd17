// The homing missiles: 15 per target slot of the four missile-lockable kinds,
// and the salvo counter of each slot. MissileRecord is shared with the lasers.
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

constexpr int kMissileTargets = 3;
constexpr int kMissilesPerTarget = 15;

extern MissileRecord CrosserLeftMissiles[kMissileTargets][kMissilesPerTarget];
extern MissileRecord CrosserRightMissiles[kMissileTargets][kMissilesPerTarget];
extern MissileRecord SweeperLeftMissiles[kMissileTargets][kMissilesPerTarget];
extern MissileRecord SweeperRightMissiles[kMissileTargets][kMissilesPerTarget];

extern int CrosserLeftSalvoCounters[kMissileTargets];
extern int CrosserRightSalvoCounters[kMissileTargets];
extern int SweeperLeftSalvoCounters[kMissileTargets];
extern int SweeperRightSalvoCounters[kMissileTargets];

// The stage reset: every missile cleared and parked, and every salvo counter 0.
void ParkMissiles();
