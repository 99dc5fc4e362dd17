// One slot of an enemy kind, and the lock sight of a lockable slot or boss
// lock point.
#pragma once

// The plain kinds use the fields up to `dying`; the squadrons add `phase`
// (their path clock), the single ships `phase` as theirs, the hover ships
// their two stream counters and the heavy hover ship `stepCounter` and
// `hitCount`. A kind that does not use a field leaves it 0.
struct EnemyRecord {
  int explosionPass;
  int explosionFrame;
  int animFrame;  // jet-flame cell, explosion cell or entry timer, per kind
  int stepCounter;
  int hitCount;  // contacts taken by the heavy hover ship
  int streamCounter1, streamCounter2;
  float x, y;  // top-left of the sprite, play-field pixels
  float vx, vy;
  float phase;
  int hitGuard;  // only ever 0; a non-zero guard hides the slot from every weapon
  int alive;
  int dying;  // set by the kind's hit operation, cleared when the explosion ends
};

struct LockMarkerRecord {
  int x, y;  // top-left of the 60 x 60 sight
  int locked;
  int spare;
};
