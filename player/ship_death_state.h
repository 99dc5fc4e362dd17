// The fragments of the ship's death: five rings of sixteen.
#pragma once

struct ShipFragmentRecord {
  int spare;
  float x, y;  // top-left of the 60 x 60 cell
  float spare1, spare2;
  float aimX, aimY;  // from the spawn point towards the field point (20, 20)
  float spawnX, spawnY;
  float angle;  // radians
  float speed;  // pixels per second
  int active;
  int column, row;  // cell of the explosion picture
  int animCount;
  int deathClock;  // frames of the death sequence
  int respawnCount;
};

constexpr int kRingFragments = 16;
constexpr int kShipFragmentCount = 5 * kRingFragments;
extern ShipFragmentRecord ShipFragments[kShipFragmentCount];

// Every fragment off the field with its fields cleared.
void ParkShipFragments();
