// State of the player's ship that other parts of the game read and write.
#pragma once

extern float PlayerX, PlayerY;    // top-left corner of the ship, play-field pixels
extern float PlayerVX, PlayerVY;  // velocity of this frame, pixels per second
extern int PlayerAlive;           // cleared by enemy shots on contact
extern int PlayerInvulnerable;    // 1 while a respawned or continued ship cannot die

// The launch animation of one ship type.
struct ShipLaunchRecord {
  float x, y;
  int frameCounter;
  int done;
};
constexpr int kShipLaunchCount = 2;
extern ShipLaunchRecord ShipLaunchState[kShipLaunchCount];

extern int ShipBankFrame;       // cell 0..6 of the ship picture; 3 is level
extern int ShipBankStep;        // -1, 0 or +1, added to the cell on every move
extern int InvulnerableFrames;  // frames of invulnerability so far

constexpr int kInvulnerableFrames = 249;
constexpr int kShipLevelCell = 3;
