// The slot records of the enemy and boss shot groups. A free slot is parked
// far below the field (x -500, y 2550), outside every blit and player box;
// a curve shot, whose position is whole pixels, at x -500, y 500.
#pragma once

// A group that holds a set of shots per ship of its owner: a shot column's
// five, a per-ship line of an aimed stream, a whip's segments.
constexpr int kColumnShots = 5;
constexpr int kLineShots = 5;
constexpr int kWhipSegments = 7;

// A shot moved by a velocity: drop shots, shot columns, quad and spread drops,
// twin, split, trio, heavy and slant drops, arc volleys, small spreads.
struct DropShotRecord {
  int frame;  // animation cell of an animated group
  int timer;  // cycle timer of the groups with a Schedule
  float x, y;
  float vx;   // sideways, pixels per second
  float vy;   // downward, pixels per second
  int spare;  // written 0 by the resets, read by nothing
  int active;
};

// A shot flying along a heading: aimed shots, streams, fans, rings, spin
// streams, the gun volley and the aimed beams.
struct AimedShotRecord {
  int frame;
  int timer;
  float x, y;
  float aimDx, aimDy;    // aim point minus arming point
  float spawnX, spawnY;  // where the shot was armed
  float heading;         // radians; 0 right, pi/2 down
  float speed;           // pixels per second
  float bendClock;       // bending streams only
  int active;
};

// One segment of a whip.
struct CurlShotRecord {
  int frame;  // set by the resets only; the whips do not animate
  float x, y;
  float driftX, driftY;  // pixels per second
  float heading;
  float speed;
  float curlClock;  // +20 per second, held above the curl limit once reached
  int active;
};

// One shot of a curving stream. Its position is whole pixels: the stream walks
// it along a step table.
struct CurveShotRecord {
  int x, y;
  float phaseClock;  // 0 while free
  int active;
};

// The stage-4 boss's arm strike: a strip flashed for three frames under one arm.
struct ArmStrikeState {
  int frame;  // Draw calls since the strike started
  float x, y;
  int active;
};
